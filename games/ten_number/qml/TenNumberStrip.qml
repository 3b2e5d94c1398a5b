pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The last ten results, each on a ball in its number's colour over its time.
Panel {
    id: strip

    height: 124

    Caption {
        x: Theme.margin
        y: 10
        text: "Last results"
    }

    Repeater {
        model: 10

        Item {
            id: slot

            required property int index

            x: Theme.gap + index * width
            y: 32
            width: (strip.width - 2 * Theme.gap) / 10

            // The ball is drawn from the number, because the last slot has no box.
            Panel {
                id: ball

                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: width
                radius: width / 2
                tone: number.text ? Theme.parityColors[Number(number.text) % 2] : Theme.well
                border.color: number.text ? Theme.gold : Theme.line
            }

            Placed {
                name: slot.index < 9 ? `history_box_${slot.index}` : ""
                anchors.fill: ball

                MultiplierBadge {
                    name: "bns"
                    anchors.right: parent.right
                    height: 18
                }
            }

            FittedText {
                id: number

                name: `hst_${slot.index}`
                anchors.fill: ball
                font.pixelSize: 38
            }

            FittedText {
                name: `hst_time_${slot.index}`
                x: 2
                y: ball.height + 6
                width: slot.width - 2 * x
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
