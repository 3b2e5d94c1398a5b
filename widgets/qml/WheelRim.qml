import QtQuick

// The housing of a wheel. Rings and a hub go inside it, and lie under its rim, glass and pointer.
Item {
    id: rim

    default property alias parts: bed.data
    // The diameter of the outermost ring.
    readonly property real faceSize: Math.round(width * 0.43) * 2

    width: 440
    height: width

    Item {
        id: bed

        anchors.fill: parent
    }

    Art {
        anchors.fill: parent
        drawing: "wheel_rim"
    }

    Art {
        objectName: "wheel_pointer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.1
        width: Math.round(rim.width * 0.05) * 2
        height: width * 1.2
        drawing: "wheel_pointer"
    }
}
