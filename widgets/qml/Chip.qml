import QtQuick

// A gaming chip in the colour of its value. Give it a width.
Item {
    id: chip

    required property real value
    property alias text: figure.text

    width: 56
    height: width

    Rectangle {
        anchors.fill: parent
        anchors.margins: chip.width * 0.04
        radius: width / 2
        color: Theme.chipColor(chip.value)
    }

    Art {
        anchors.fill: parent
        drawing: "chip"
    }

    Lettering {
        id: figure

        anchors.centerIn: parent
        text: chip.value
        color: Theme.textOnLight
        font.bold: true
        font.pixelSize: Math.max(1, chip.width * Math.min(0.38, 1 / Math.max(1, text.length)))
    }
}
