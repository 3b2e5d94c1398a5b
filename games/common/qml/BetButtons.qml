import QtQuick
import Zelvane

// A game's bet buttons, each in the same place in the footer of every game. A game leaves out the
// names of those that it lacks.
Item {
    id: buttons

    // A button of the game's own, such as Triple or Remove.
    property string extraName
    property string extraText
    property string doubleName
    property string previousName
    property string previousText: "Previous"
    property string clearName
    property string infoName
    property string buyName

    component Slot: Loader {
        id: slot

        required property string name
        required property string text
        property color tone: Theme.slate
        property int fontSize: Theme.fontBody

        width: 110
        height: 54
        active: name !== ""

        sourceComponent: PushButton {
            name: slot.name
            text: slot.text
            tone: slot.tone
            fontSize: slot.fontSize
        }
    }

    x: Theme.designWidth - Theme.margin - row.width
    y: Theme.designHeight - 60

    Row {
        id: row

        spacing: Theme.gap

        Slot { name: buttons.extraName; text: buttons.extraText }
        Slot { name: buttons.doubleName; text: "Double" }
        Slot { name: buttons.previousName; text: buttons.previousText }
        Slot { name: buttons.clearName; text: "Clear"; tone: Theme.stop }
        Slot { name: buttons.infoName; text: "Info" }

        Slot {
            name: buttons.buyName
            width: 170
            visible: active
            text: "BUY"
            tone: Theme.gold
            fontSize: Theme.fontTitle
        }
    }
}
