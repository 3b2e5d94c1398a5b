import QtQuick
import Zelvane

// The hundred doubles of a three-digit game, with their random picks.
Item {
    id: board

    property alias pickPrefix: picks.prefix

    DigitSheet {
        y: 2
        width: 616
        height: 550
    }

    RandomPicks {
        id: picks

        x: board.width - width
        y: 6
        width: 66
        prefix: ""
        counts: [5, 10, 15, 20, 25, 50, 75]
        buttonHeight: 64.5
    }
}
