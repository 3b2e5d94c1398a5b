import QtQuick

// The look of a key: a domed cap on a dark edge, which sinks when pressed and greys when dead.
Item {
    id: face

    property string text
    // A drawing, shown before the text or alone.
    property string icon
    property color tone: Theme.slate
    property bool live: true
    property bool down: false
    property int fontSize: Theme.fontBody
    readonly property color paint: live ? tone : Theme.panelLight

    Plate {
        y: cap.y
        width: face.width
        height: face.height - y
        color: Qt.darker(face.paint, 2.2)
    }

    Plate {
        id: cap

        y: face.down ? 2 : 0
        width: face.width
        height: face.height - 3
        border.color: Qt.lighter(face.paint, face.live ? 1.55 : 1.2)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(face.paint, face.down ? 0.8 : 1.22) }
            GradientStop { position: 0.48; color: face.paint }
            GradientStop { position: 1; color: Qt.darker(face.paint, 1.4) }
        }

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap
            opacity: face.live ? 1 : 0.4

            Art {
                anchors.verticalCenter: parent.verticalCenter
                width: drawing ? 22 : 0
                height: width
                drawing: face.icon
            }

            Lettering {
                anchors.verticalCenter: parent.verticalCenter
                text: face.text
                color: face.paint.hslLightness > 0.55 ? Theme.textOnLight : Theme.text
                font.pixelSize: face.fontSize
                font.bold: true
            }
        }
    }
}
