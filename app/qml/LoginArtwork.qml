import QtQuick
import Zelvane

// The house's wheel rising between two hands of cards. An on-screen keyboard may cover it.
Item {
    width: Theme.designWidth
    height: 330

    CardFan {
        x: 318
        y: 96
        rotation: -14
        cardWidth: 130
        cards: [Deck.card(3, Deck.jack), Deck.card(2, Deck.queen), Deck.card(1, Deck.king)]
    }

    CardFan {
        x: 1048
        y: 96
        rotation: 14
        cardWidth: 130
        cards: [Deck.card(0, Deck.king), Deck.card(1, Deck.ace), Deck.redJoker]
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: width
        drawing: "emblem"
    }

    Chip { x: 330; y: 238; width: 84; value: 100 }
    Chip { x: 406; y: 252; width: 72; value: 5 }
    Chip { x: 952; y: 238; width: 84; value: 500 }
    Chip { x: 888; y: 252; width: 72; value: 50 }
}
