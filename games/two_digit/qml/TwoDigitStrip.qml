pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The last six results, each with its time, its two single digits and its multiplier.
Panel {
    id: strip

    readonly property real labelWidth: 70
    readonly property real slotWidth: 67
    // Caption, name of the texts, top, height and type size of each line.
    readonly property var lines: [
        ["Time", "time_hst_", 4, 17, 12],
        ["Double", "double_hst_", 20, 28, 26],
        ["Andar", "Asingle_hst_", 47, 16, 14],
        ["Bahar", "Bsingle_hst_", 63, 16, 14],
        ["Bonus", "bonus_hst_", 79, 16, 14]
    ]

    width: 478
    height: 100

    Repeater {
        model: 6

        Divider {
            required property int index

            x: strip.labelWidth + index * strip.slotWidth
            y: Theme.gap
            height: strip.height - 2 * y
        }
    }

    Repeater {
        model: strip.lines

        Item {
            id: line

            required property var modelData

            y: modelData[2]
            height: modelData[3]

            Caption {
                x: Theme.gap + 1
                height: line.height
                text: line.modelData[0]
                font.pixelSize: 11
            }

            Repeater {
                model: 6

                FittedText {
                    required property int index

                    name: line.modelData[1] + index
                    x: strip.labelWidth + index * strip.slotWidth + 2
                    width: strip.slotWidth - 3
                    height: line.height
                    ink: line.height > 20 ? Theme.goldLight : Theme.text
                    font.pixelSize: line.modelData[4]
                }
            }
        }
    }
}
