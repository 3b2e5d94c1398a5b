import QtQuick
import Zelvane

// The lobby's panel for changing the password.
Placed {
    id: panel

    readonly property int innerWidth: width - 2 * Theme.margin

    Panel {
        anchors.fill: parent
        border.color: Theme.gold
    }

    Heading {
        x: Theme.margin
        y: Theme.gap
        height: Theme.touch
        text: "Change password"
        font.pixelSize: Theme.fontLarge
    }

    CloseButton {
        name: "passwordClose"
        x: panel.width - width - Theme.margin
        y: Theme.gap
        height: Theme.touch
    }

    Column {
        x: Theme.margin
        y: 58
        spacing: 5

        PlacedInput {
            name: "crntpassword"
            width: panel.innerWidth
            placeholder: "Current password"
            masked: true
            onAccepted: fresh.input.forceActiveFocus()
        }

        PlacedInput {
            id: fresh

            name: "newpassword"
            width: panel.innerWidth
            placeholder: "New password"
            masked: true
            onAccepted: again.input.forceActiveFocus()
        }

        PlacedInput {
            id: again

            name: "confirmpassword"
            width: panel.innerWidth
            placeholder: "Confirm new password"
            masked: true
        }

        Message {
            name: "passwordmessage"
            width: panel.innerWidth
            height: 32
            ink: Theme.goldLight
            font.pixelSize: Theme.fontSmall
        }

        Row {
            spacing: Theme.gap

            PushButton {
                name: "cancelpassword_btn"
                width: (panel.innerWidth - Theme.gap) / 2
                text: "Cancel"
            }

            PushButton {
                name: "changepassword_btn"
                width: (panel.innerWidth - Theme.gap) / 2
                text: "Change"
                tone: Theme.gold
            }
        }
    }
}
