import QtQuick
import Zelvane

// The field and button that claim a ticket by its id, in their place in the footer.
Item {
    id: box

    property alias fieldName: field.name
    property alias buttonName: button.name
    readonly property var keyboard: Qt.inputMethod
    readonly property bool lifted: field.input.activeFocus && keyboard.visible

    x: Theme.besideInfoLine
    // An on-screen keyboard would cover the footer.
    y: lifted ? Theme.headerHeight + Theme.gap : Theme.infoLineTop
    z: lifted ? 1 : 0
    width: 422
    height: Theme.touch

    PlacedInput {
        id: field

        name: ""
        width: button.x - Theme.gap
        height: box.height
        placeholder: "Ticket ID"
        onAccepted: button.model.press()
    }

    PushButton {
        id: button

        x: box.width - width
        width: 110
        height: box.height
        text: "Claim"
        tone: Theme.go
    }
}
