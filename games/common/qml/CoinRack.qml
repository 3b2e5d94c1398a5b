pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A game's coin buttons, in their place in the footer. Each is named `prefix` and its value.
Row {
    id: rack

    required property string prefix
    required property var values

    x: Theme.margin
    y: Theme.designHeight - 65

    Repeater {
        model: rack.values

        CoinButton {
            required property int modelData

            name: rack.prefix + modelData
            value: modelData
        }
    }
}
