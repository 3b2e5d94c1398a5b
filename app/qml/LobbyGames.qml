import QtQuick
import Zelvane

// The seven game buttons. The top right place is left free for the password panel.
Grid {
    columns: 4
    spacing: 16

    GameTile {
        name: "Tavrin_TripleChance"
        title: "Three Digit"
        subtitle: "Singles, doubles and triples, 000 to 999"
        accent: Theme.threeDigitAccent

        DialPicture { number: "738"; accent: Theme.threeDigitAccent }
    }

    GameTile {
        name: "pelmo_TripleChance"
        title: "Live Three Digit"
        subtitle: "The three wheels, drawn live"
        accent: Theme.liveAccent

        DialPicture { number: "259"; accent: Theme.liveAccent }

        Plate {
            x: Theme.margin
            y: Theme.margin
            width: 58
            height: 26
            radius: height / 2
            color: Theme.ivory

            Caption {
                anchors.centerIn: parent
                text: "Live"
                color: Theme.suitRed
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    GameTile {
        name: "Tavrin_DoubleChance"
        title: "Two Digit"
        subtitle: "Two wheels, 00 to 99"
        accent: Theme.twoDigitAccent

        DialPicture { number: "47"; accent: Theme.twoDigitAccent }
    }

    Item {
        width: 320
        height: 312

        Art {
            anchors.centerIn: parent
            width: 260
            height: width
            drawing: "emblem"
        }
    }

    GameTile {
        name: "Tavrin_Spinvale"
        title: "Ten Number"
        subtitle: "One wheel, ten numbers"
        accent: Theme.tenNumberAccent

        DialPicture { number: "8"; accent: Theme.tenNumberAccent }
    }

    GameTile {
        name: "jokercard_icon"
        title: "Twelve Card"
        subtitle: "Jacks, queens and kings"
        accent: Theme.twelveCardAccent

        CardFan {
            x: 160
            y: 38
            cardWidth: 108
            cards: [Deck.card(3, Deck.jack), Deck.card(0, Deck.queen), Deck.card(1, Deck.king)]
        }
    }

    GameTile {
        name: "Tavrin_sixteenCard"
        title: "Sixteen Card"
        subtitle: "Aces, jacks, queens and kings"
        accent: Theme.sixteenCardAccent

        CardFan {
            x: 160
            y: 42
            cardWidth: 102
            spread: 10
            cards: [Deck.card(1, Deck.ace), Deck.card(2, Deck.jack), Deck.card(3, Deck.queen),
                    Deck.card(0, Deck.king)]
        }
    }

    GameTile {
        name: "Tavrin_fiftytwoCard"
        title: "Fifty-Two Card"
        subtitle: "Any card of the full deck"
        accent: Theme.fiftyTwoCardAccent

        CardFan {
            x: 160
            y: 42
            cardWidth: 90
            spread: 7.5
            cards: [Deck.card(3, 1), Deck.card(0, 4), Deck.card(1, 6), Deck.card(2, 8),
                    Deck.card(3, Deck.queen), Deck.card(0, Deck.ace)]
        }
    }
}
