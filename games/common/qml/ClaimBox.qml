import QtQuick
import Zelvane

// The field and button that claim a ticket by its id, in their place in the footer.
Item {
    id: box

    property alias fieldName: field.name
    property alias buttonName: button.name
    readonly property var keyboard: Qt.inputMethod
    readonly property int restY: Theme.footerTop + 5

    x: 752
    // An on-screen keyboard would cover the footer.
    y: field.input.activeFocus && keyboard.visible ? Theme.headerHeight + Theme.gap : restY
    z: y === restY ? 0 : 1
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
