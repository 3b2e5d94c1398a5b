import QtQuick
import Zelvane

// The face of a card, with an index large enough to read across a counter. Give it a width.
// A screen has up to seventy of these, so it is kept to few parts.
Plate {
    id: face

    // A number of the Deck. `Deck.none` leaves an empty place.
    required property int card
    readonly property bool empty: card < 0
    readonly property bool joker: card >= Deck.redJoker
    readonly property bool court: Deck.portrait(card) !== ""
    readonly property string suitDrawing: Deck.suitDrawing(Deck.suit(card))
    readonly property color ink: Deck.ink(card)
    readonly property int inset: Math.round(width * 0.06)

    width: 72
    height: Math.round(width * 1.4)
    radius: width * 0.08
    color: empty ? Theme.well : Theme.ivory
    border.color: empty ? Theme.line : Theme.goldDark

    Lettering {
        x: face.joker ? (face.width - width) / 2 : face.inset
        height: field.y
        text: face.empty ? "" : face.joker ? "JOKER" : Deck.rankLetters[Deck.rank(face.card)]
        color: face.ink
        font.bold: true
        font.pixelSize: Math.max(1, face.width * (face.joker ? 0.25 : 0.39))
    }

    Art {
        x: face.width - face.inset - width
        y: Math.round((field.y + 1 - height) / 2)
        width: Math.round(face.width * 0.32)
        height: width
        drawing: face.suitDrawing
    }

    // A portrait stands on the colour of its suit.
    Rectangle {
        id: field

        x: face.inset
        y: face.height - face.inset - height
        width: face.width - 2 * face.inset
        height: Math.round(width * 1.04)
        visible: face.court
        antialiasing: true
        color: face.ink
    }

    Art {
        anchors.centerIn: field
        width: face.court ? field.width : Math.round(face.width * 0.68)
        height: face.court ? field.height : width
        drawing: Deck.portrait(face.card) || face.suitDrawing
    }
}
