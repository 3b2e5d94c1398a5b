import QtQuick
import Zelvane

// Announces the amount won. It stays up while the next bets are placed, so it belongs over the
// foot of the wheel, clear of the board and the result.
Placed {
    id: popup

    // The placed text that holds the amount.
    property string amountName: "win_txt"

    width: 320
    height: 104
    onVisibleChanged: if (visible) entrance.restart()

    PopIn on scale { id: entrance }

    Art {
        anchors.fill: parent
        drawing: popup.visible ? "win_banner" : ""
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: popup.height * 0.15
        text: "You win"
        color: Theme.goldLight
        font.pixelSize: Theme.fontBody
        font.letterSpacing: 4
    }

    FittedText {
        name: popup.amountName
        x: popup.width * 0.19
        y: popup.height * 0.34
        width: popup.width * 0.62
        height: popup.height * 0.52
        font.pixelSize: height * 0.88
    }
}
