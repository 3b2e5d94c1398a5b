import QtQuick
import Zelvane

// The form lies in the upper half, clear of an on-screen keyboard.
Placed {
    width: Theme.designWidth
    height: Theme.designHeight

    Backdrop {}

    LoginArtwork {
        anchors.bottom: parent.bottom
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 520
        height: 104
        drawing: "wordmark"
    }

    Panel {
        id: form

        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        width: 680
        height: 236

        Grid {
            x: 32
            y: 28
            columns: 2
            columnSpacing: 24
            rowSpacing: Theme.gap

            Caption { text: "User name" }
            Caption { text: "Password" }

            PlacedInput {
                name: "username_txt"
                width: 296
                onAccepted: password.input.forceActiveFocus()
            }

            PlacedInput {
                id: password

                name: "password_txt"
                width: 296
                masked: true
            }
        }

        ToggleSwitch {
            name: "remember_btn"
            x: 32
            anchors.verticalCenter: submit.verticalCenter
            text: "Remember me"
            stateOn: 2
        }

        Spinner {
            name: "loading_img"
            x: submit.x - width - 24
            anchors.verticalCenter: submit.verticalCenter
            turning: !gate.visible
        }

        PushButton {
            id: submit

            name: "submit_btn"
            x: 352
            y: 120
            width: 296
            height: 56
            text: "Log in"
            tone: Theme.gold
            fontSize: Theme.fontLarge
        }

        Message {
            name: "error_txt"
            x: 32
            y: 182
            width: 616
            height: 44
            ink: Theme.textAlert
        }
    }

    VersionGate {
        id: gate

        name: "version_available"
        anchors.fill: form
    }

    CloseButton {
        name: "closeLogin"
        x: parent.width - width - Theme.margin
        y: Theme.margin
    }
}
