pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A board of cards, a suit to a row and a rank to a column, each headed by its group button.
Panel {
    id: board

    // The placed button of each suit, in the Deck's order.
    required property var suitButtons
    // The ranks from left to right, and the placed button of each.
    required property var ranks
    required property var rankButtons
    // One spot. It is given its `index`, which counts along the rows.
    property alias spot: spots.delegate
    readonly property int inset: 6
    readonly property int headSize: 52
    readonly property int cellWidth: (width - 2 * inset - headSize) / ranks.length
    readonly property int cellHeight: (height - 2 * inset - headSize) / 4

    function cardAt(index: int): int {
        return Deck.card(Math.floor(index / ranks.length), ranks[index % ranks.length])
    }

    Repeater {
        model: board.ranks.length

        CardGroupButton {
            required property int index

            name: board.rankButtons[index]
            x: grid.x + index * width
            y: board.inset
            width: board.cellWidth
            height: board.headSize - 2
            text: width > 100 ? `${Deck.rankName(board.ranks[index]).toUpperCase()}S`
                              : Deck.rankLetters[board.ranks[index]]
            fontSize: Theme.fontLarge
        }
    }

    Repeater {
        model: 4

        CardGroupButton {
            required property int index

            name: board.suitButtons[index]
            x: board.inset
            y: grid.y + index * height
            width: board.headSize - 2
            height: board.cellHeight
            suit: index
        }
    }

    Grid {
        id: grid

        x: board.inset + board.headSize
        y: x
        columns: board.ranks.length

        Repeater {
            id: spots

            model: 4 * board.ranks.length
        }
    }
}
