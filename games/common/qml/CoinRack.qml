pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A game's coin buttons, in their place in the footer. Each is named `prefix` and its value.
Row {
    id: rack

    required property string prefix
    required property var values
    // While bets are taken, only remove mode leaves every coin unlit.
    readonly property bool removing: {
        const coins = Array.from(children).filter(child => child instanceof CoinButton)
        return coins.some(coin => coin.armed) && !coins.some(coin => coin.selected)
    }

    x: Theme.margin
    y: Theme.designHeight - 64

    Repeater {
        model: rack.values
    // While bets are taken, only remove mode leaves every coin unlit.
    readonly property bool removing: {
        const coins = Array.from(children).filter(child => child instanceof CoinButton)
        return coins.some(coin => coin.armed) && !coins.some(coin => coin.selected)
    }

        CoinButton {
            required property int modelData

            name: rack.prefix + modelData
            value: modelData
        }
    }
}
