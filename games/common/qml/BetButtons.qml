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
    // In a game that offers one of the two at a time, Double lies over Previous.
    property string doubleOverPreviousName
    property string clearName
    property string infoName
    property string buyName

    x: Theme.designWidth - Theme.margin - row.width
    y: Theme.designHeight - 60

    Row {
        id: row

        spacing: Theme.gap

        ButtonSlot { name: buttons.extraName; text: buttons.extraText }
        ButtonSlot { name: buttons.doubleName; visible: active; text: "Double" }

        ButtonSlot {
            name: buttons.previousName
            text: buttons.previousText

            ButtonSlot { name: buttons.doubleOverPreviousName; z: 1; text: "Double" }
        }

        ButtonSlot { name: buttons.clearName; text: "Clear"; tone: Theme.stop }
        ButtonSlot { name: buttons.infoName; text: "Info" }

        ButtonSlot {
            name: buttons.buyName
            width: 170
            visible: active
            text: "BUY"
            tone: Theme.gold
            fontSize: Theme.fontTitle
        }
    }
}
