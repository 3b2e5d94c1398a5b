import QtQuick
import Zelvane

Placed {
    id: lobby

    width: Theme.designWidth
    height: Theme.designHeight

    Backdrop {}

    Rail {
        height: Theme.headerHeight
        edgeY: height - 2
    }

    Art {
        x: Theme.gap
        y: 13
        width: 270
        height: 54
        drawing: "wordmark"
    }

    Placed {
        name: "text_obj_3"
        x: 310
        y: Theme.margin

        PlacedText {
            name: "player_txt"
            width: 390
            height: close.height
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLarge
        }
    }

    // The corner is where a game's close control stands: a second tap on that must not exit.
    Placed {
        id: balance

        name: "text_obj_4"
        x: games.x + games.width - width
        y: Theme.margin
        width: 320
        height: close.height

        Well {
            anchors.fill: parent
        }

        Caption {
            x: Theme.margin
            height: parent.height
            text: "Balance"
        }

        FittedText {
            name: "balance_txt"
            x: 90
            width: parent.width - x - Theme.margin
            height: parent.height
            horizontalAlignment: Text.AlignRight
            ink: Theme.goldLight
            font.pixelSize: Theme.fontTitle
        }
    }

    PushButton {
        name: "changePwd"
        x: close.x - width - Theme.margin
        y: Theme.margin
        width: 194
        text: "Change password"
    }

    PushButton {
        id: close

        name: "closeLobby"
        x: balance.x - width - Theme.margin
        y: Theme.margin
        width: 84
        text: "Exit"
        tone: Theme.stop
    }

    LobbyGames {
        id: games

        anchors.horizontalCenter: lobby.horizontalCenter
        y: 92
    }

    PasswordPanel {
        name: "changePwd_bg"
        anchors.top: games.top
        anchors.right: games.right
        width: 320
        height: 312
    }

    Message {
        name: "error_txt"
        anchors.top: games.bottom
        anchors.bottom: lobby.bottom
        x: games.x
        width: games.width
        ink: Theme.textAlert
    }
}
