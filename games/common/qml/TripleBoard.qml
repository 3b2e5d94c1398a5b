pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The thousand triples of a three-digit game: ten tabs over the page on show, and random picks.
Item {
    id: board

    property alias pickPrefix: picks.prefix
    property int shownPage: 0

    Repeater {
        model: 10

        PageTab {
            required property int index

            name: `tripple_select_${index}`
            x: 3 + index * width
            width: 68
            height: 47
            onShownChanged: if (shown) board.shownPage = index
        }
    }

    // One item draws whichever of the ten pages is on show.
    Placed {
        id: page

        name: `tripple_window_${board.shownPage}`
        y: 48
        width: 616
        height: 506

        DigitSheet {
            width: page.width
            height: page.height
        }
    }

    RandomPicks {
        id: picks

        x: board.width - width
        y: page.y + 2
        width: 66
        prefix: ""
        counts: [5, 10, 15, 20, 25, 50, 100]
        buttonHeight: 58.5
    }
}
