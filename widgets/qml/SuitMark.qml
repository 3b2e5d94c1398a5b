import Zelvane

// The shape of a suit, in its colour. Give it a width.
Art {
    required property int suit

    height: width
    drawing: Deck.suitDrawing(suit)
}
