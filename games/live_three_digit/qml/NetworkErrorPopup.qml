import QtQuick
import Zelvane

// Tells why the game has stopped. A press anywhere on it leaves the game.
Popup {
    name: "network_error"

    content: Panel {
        id: panel

        width: 640
        height: 260
        border.color: Theme.textAlert

        Message {
            name: "msg"
            anchors.fill: parent
            anchors.margins: 2 * Theme.margin
            anchors.bottomMargin: panel.height - leave.y + Theme.margin
            ink: Theme.textAlert
            font.pixelSize: 40
        }

        ButtonFace {
            id: leave

            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - 2 * Theme.margin
            width: 220
            height: 54
            text: "Back to Lobby"
            tone: Theme.gold
        }
    }
}
