import QtQuick
import Zelvane

// The portrait of a jack, queen, king or joker on the colour of its suit. Give it a width.
Rectangle {
    id: frame

    required property int card
    readonly property string figure: card >= Deck.redJoker ? "joker" : Deck.rankName(card)

    height: Math.round(width * 1.04)
    antialiasing: true
    color: Qt.tint(Deck.ink(card), "#26101c50")

    Art {
        anchors.fill: parent
        drawing: frame.figure && frame.figure !== "ace" ? `court_${frame.figure}` : ""
    }
}
