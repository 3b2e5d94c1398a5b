pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The print on the cloth where the digit boards come in: the digits that each kind must match.
Plate {
    id: guide

    // Whether the bars answer.
    required property bool inviting

    width: 624
    height: 534
    radius: 28
    color: Theme.clothPrint
    border.color: Theme.goldDark
    border.width: 2

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 190
        height: width
        drawing: "emblem"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 232
        spacing: 2 * Theme.margin

        Repeater {
            model: [["Single", "The last digit"], ["Double", "The last two digits"],
                    ["Triple", "All three digits"]]

            Column {
                id: kind

                required property int index
                required property var modelData

                spacing: Theme.gap

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: kind.modelData[0]
                }

                Row {
                    spacing: 6

                    Repeater {
                        model: 3

                        Panel {
                            id: digit

                            required property int index
                            readonly property bool counts: index >= 2 - kind.index

                            width: 52
                            height: 66
                            radius: Theme.radius
                            tone: counts ? Theme.kindColors[kind.index] : Theme.well
                            border.color: counts ? Theme.gold : Theme.line

                            Art {
                                anchors.centerIn: parent
                                width: 36
                                height: width
                                drawing: digit.counts ? "wheel_star" : ""
                            }
                        }
                    }
                }

                Lettering {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: kind.modelData[1]
                }
            }
        }
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 448
        visible: guide.inviting
        text: "Tap a bar to open its board"
        font.pixelSize: Theme.fontBody
        font.letterSpacing: 3
    }
}
