pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// One kind's part of the stakes page: eight rows of number, stake and possible win, with paging.
Well {
    id: list

    // 0 for the singles, 1 for the doubles and 2 for the triples.
    required property int kind
    readonly property string word: Theme.kindNames[kind]
    readonly property real columnWidth: width / 3
    readonly property real rowHeight: 50

    Panel {
        id: head

        width: list.width
        height: 54
        radius: Theme.radius
        tone: Theme.kindColors[list.kind]

        Heading {
            anchors.centerIn: parent
            text: list.word + "s"
            font.capitalization: Font.Capitalize
        }
    }

    Row {
        id: captions

        y: head.height

        Repeater {
            model: ["Number", "Play", "Win"]

            Caption {
                required property string modelData

                width: list.columnWidth
                height: 40
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    Repeater {
        model: 8

        Rectangle {
            id: row

            required property int index

            x: 1
            y: captions.y + captions.height + index * height
            width: list.width - 2 * x
            height: list.rowHeight
            color: index % 2 ? Theme.well : Theme.panel

            Repeater {
                model: [["_no", Theme.goldLight], ["_play", Theme.text], ["_win", Theme.textGood]]

                FittedText {
                    required property int index
                    required property var modelData

                    name: list.word + modelData[0] + row.index
                    x: index * width
                    width: list.columnWidth
                    height: row.height
                    ink: modelData[1]
                    font.pixelSize: Theme.fontLarge
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.height - height - Theme.margin
        spacing: Theme.gap

        PushButton { name: list.word + "_left"; icon: "icon_back" }
        PushButton { name: list.word + "_right"; icon: "icon_forward" }
    }
}
