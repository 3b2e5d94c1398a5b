import QtQuick
import Zelvane

// The face of a card, with an index large enough to read across a counter. Give it a width.
Plate {
    id: face

    // A number of the Deck. Any other leaves an empty place.
    required property int card
    readonly property bool empty: card < 0 || card > Deck.blackJoker
    readonly property bool joker: card >= Deck.redJoker
    readonly property bool court: !empty && (joker || Deck.rank(card) >= Deck.jack)
    readonly property bool suited: !empty && !joker
    readonly property int inset: Math.round(width * 0.06)

    width: 72
    height: Math.round(width * 1.4)
    radius: width * 0.08
    color: empty ? Theme.well : Theme.ivory
    border.color: empty ? Theme.line : Theme.goldDark

    Lettering {
        x: face.joker ? (face.width - width) / 2 : face.inset
        height: figure.y
        text: face.empty ? "" : face.joker ? "JOKER" : Deck.rankLetters[Deck.rank(face.card)]
        color: Deck.ink(face.card)
        font.bold: true
        font.pixelSize: Math.max(1, face.width * (face.joker ? 0.25 : 0.39))
    }

    SuitMark {
        x: face.width - face.inset - width
        y: Math.round((figure.y + 1 - height) / 2)
        width: Math.round(face.width * 0.32)
        visible: face.suited
        suit: face.suited ? Deck.suit(face.card) : 0
    }

    SuitMark {
        anchors.centerIn: figure
        width: Math.round(face.width * 0.68)
        visible: face.suited && !face.court
        suit: face.suited ? Deck.suit(face.card) : 0
    }

    CourtFigure {
        id: figure

        x: face.inset
        y: face.height - face.inset - height
        width: face.width - 2 * face.inset
        visible: face.court
        card: face.card
    }
}
