import QtQuick
import Zelvane

// The drawn card in the middle of a wheel. It turns face up as it appears.
Placed {
    id: centre

    // A number of the Deck, or `Deck.none`.
    required property int card
    readonly property bool drawn: visible && !blank && card !== Deck.none

    anchors.centerIn: parent
    width: 116
    height: face.height
    onDrawnChanged: if (drawn) flip.restart()

    PlayingCard {
        id: face

        width: centre.width
        visible: centre.drawn
        card: centre.card
        transform: Scale {
            origin.x: face.width / 2

            NumberAnimation on xScale {
                id: flip

                running: false
                from: 0
                to: 1
                duration: 300
                easing.type: Easing.OutCubic
            }
        }
    }
}
