pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A game's four bonus animations, named `prefix` and 1 to 4, towards the corners of this item.
Item {
    id: bursts

    required property string prefix

    Repeater {
        model: 4

        BonusBurst {
            required property int index

            name: bursts.prefix + (index + 1)
            x: bursts.width * (index % 2 ? 0.82 : 0.18)
            y: bursts.height * (index < 2 ? 0.28 : 0.78)
        }
    }
}
