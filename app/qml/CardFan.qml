pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A hand of cards spread about the item's origin, which is the top of the middle card.
Item {
    id: fan

    required property list<int> cards
    property int cardWidth: 100
    // Degrees from one card to the next.
    property real spread: 13

    Repeater {
        model: fan.cards.length

        PlayingCard {
            id: held

            required property int index

            x: -width / 2
            width: fan.cardWidth
            card: fan.cards[index]
            transform: Rotation {
                origin: Qt.vector3d(held.width / 2, held.height * 2.6, 0)
                angle: (held.index - (fan.cards.length - 1) / 2) * fan.spread
            }
        }
    }
}
