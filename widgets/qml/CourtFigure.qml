import QtQuick

// The portrait of a jack, queen, king or joker on the colour of its suit. Give it a width.
Rectangle {
    id: frame

    required property int card
    readonly property var courts: ["court_jack", "court_queen", "court_king"]

    height: Math.round(width * 1.04)
    color: Qt.tint(Deck.ink(card), "#26101c50")

    Art {
        anchors.fill: parent
        drawing: frame.card >= Deck.redJoker
                 ? "court_joker" : frame.courts[Deck.rank(frame.card) - Deck.jack] ?? ""
    }
}
