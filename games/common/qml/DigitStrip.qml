pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The last ten results of a three-digit game, under its wheels. Each placed object of a slot is
// named by its prefix and the slot's number.
Panel {
    id: strip

    // The prefixes of the hundreds, the tens and the units.
    required property var digitPrefixes
    // These two stay empty in a game whose strip has neither.
    property string timePrefix
    property string bonusPrefix

    x: 907
    y: 548
    width: 452
    height: 101

    Repeater {
        model: 10

        Well {
            id: slot

            required property int index

            x: 7 + index % 5 * (width + 2)
            y: index < 5 ? 5 : height + 8
            width: 86
            height: 44
            radius: Theme.radius - 2

            Row {
                x: (slot.width - width - (bonus.multiplier > 1 && bonus.visible ? 30 : 0)) / 2

                Repeater {
                    model: strip.digitPrefixes

                    PlacedText {
                        required property string modelData

                        name: modelData + slot.index
                        height: strip.timePrefix ? 30 : slot.height
                        ink: Theme.goldLight
                        font.bold: true
                        font.pixelSize: strip.timePrefix ? 26 : 32
                    }
                }
            }

            MultiplierBadge {
                id: bonus

                name: strip.bonusPrefix && strip.bonusPrefix + slot.index
                x: slot.width - width - 1
                y: 6
                height: 18
            }

            FittedText {
                name: strip.timePrefix && strip.timePrefix + slot.index
                y: 27
                width: slot.width
                height: 16
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
