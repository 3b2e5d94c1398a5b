pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A number game in small: one ring of digits for each digit of `number`, at rest on that number.
WheelRim {
    id: dial

    required property string number
    required property color accent
    readonly property real hubRadius: 30 + 3 * (3 - number.length)
    readonly property real faceRadius: faceSize / 2
    readonly property real ringWidth: (faceRadius - hubRadius) / number.length

    anchors.centerIn: parent
    width: 224

    Repeater {
        model: dial.number.length

        Plate {
            id: ring

            required property int index
            readonly property bool pale: index % 2 === 0

            anchors.centerIn: parent
            width: 2 * (dial.faceRadius - index * dial.ringWidth) + 2
            height: width
            radius: width / 2
            color: pale ? Theme.ivory : dial.accent
            border.color: Theme.gold

            Repeater {
                model: 10

                Item {
                    id: sector

                    required property int index

                    anchors.fill: ring
                    rotation: index * 36

                    Lettering {
                        anchors.horizontalCenter: sector.horizontalCenter
                        y: ring.index === 0 ? 4 : 1
                        height: Math.min(dial.ringWidth, 46)
                        text: (Number(dial.number[ring.index]) + 3 * sector.index) % 10
                        color: ring.pale ? Theme.felt(dial.accent) : Theme.text
                        font.pixelSize: height * 0.72
                        font.bold: true
                    }
                }
            }
        }
    }

    Repeater {
        model: 5

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: 1.5
            height: dial.faceSize
            rotation: 18 + index * 36
            antialiasing: true
            color: Theme.goldDark
        }
    }

    WheelHub {
        width: 2 * dial.hubRadius + 4

        Lettering {
            anchors.centerIn: parent
            text: dial.number
            color: Theme.goldLight
            font.pixelSize: dial.hubRadius * (1.6 - 0.24 * text.length)
            font.bold: true
        }
    }
}
