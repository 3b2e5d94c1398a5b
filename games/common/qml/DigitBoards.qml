pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The three boards of a three-digit game and the bars that bring them in. A board that is in
// begins beside its own bar and ends short of the wheel.
Item {
    id: boards

    required property color accent
    // What each bar shows at its foot.
    required property Component barFigures
    property alias singleName: singles.name
    property alias doubleName: doubles.name
    property alias tripleName: triples.name
    property alias doublePickPrefix: doublePicks.prefix
    property alias triplePickPrefix: triplePicks.prefix
    readonly property real inset: 5

    BoardGuide {
        x: 240
        y: 100
        // It gives way to the first board that comes near.
        opacity: 1 - Math.min(1, Math.max(singles.reach, doubles.reach, triples.reach) / x)
    }

    SlidingBoard {
        id: doubles

        kind: 1
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -412
        panelWidth: 696

        DigitSheet {
            id: doubleSheet

            x: boards.inset
            y: boards.inset + 2
            height: 550
        }

        RandomPicks {
            id: doublePicks

            x: doubleSheet.x + doubleSheet.width + 4
            y: doubleSheet.y + 4
            width: 66
            prefix: ""
            counts: [5, 10, 15, 20, 25, 50, 75]
            buttonHeight: 64.5
        }
    }

    SlidingBoard {
        id: triples

        kind: 2
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -416.65
        panelWidth: 696

        Repeater {
            model: 10

            PageTab {
                required property int index

                name: `tripple_select_${index}`
                x: boards.inset + 3 + index * width
                y: boards.inset
                width: 68
                height: 47
                onShownChanged: if (shown) page.hundreds = index
            }
        }

        // One item draws whichever of the ten pages is on show.
        Placed {
            id: page

            property int hundreds: 0

            name: `tripple_window_${hundreds}`
            x: boards.inset
            y: 53
            width: tripleSheet.width
            height: 506

            DigitSheet {
                id: tripleSheet

                height: page.height
            }
        }

        RandomPicks {
            id: triplePicks

            x: doublePicks.x
            y: page.y + 2
            width: doublePicks.width
            prefix: ""
            counts: [5, 10, 15, 20, 25, 50, 100]
            buttonHeight: 58.5
        }
    }

    SlidingBoard {
        id: singles

        kind: 0
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -145.65
        panelWidth: 302

        Repeater {
            model: 10

            NumberSpot {
                required property int index

                name: `single_${index}`
                x: boards.inset + index % 2 * width
                y: boards.inset + 2 + Math.floor(index / 2) * height
                width: 146
                height: 110
                plain: "spot_single"
            }
        }
    }

    Repeater {
        model: 3

        BetBar {
            required property int index

            x: 6 + index * singles.barPitch
            y: 85
            kind: index
            figures: boards.barFigures
        }
    }
}
