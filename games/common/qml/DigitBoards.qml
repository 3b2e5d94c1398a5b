// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// The three boards of a three-digit game and the bars that bring them in. A board that is in
// begins beside its own bar and ends short of the wheels.
Item {
    id: boards

    required property color accent
    // What each bar shows at its foot.
    required property Component barFigures
    required property string doublePickPrefix
    required property string triplePickPrefix
    property alias singleName: singles.name
    property alias doubleName: doubles.name
    property alias tripleName: triples.name

    BoardGuide {
        x: 240
        y: 100
        inviting: singleBar.armed
        // It gives way to the first board that comes near.
        opacity: 1 - Math.min(1, Math.max(singles.reach, doubles.reach, triples.reach) / x)
        visible: opacity > 0
    }

    SlidingBoard {
        id: doubles

        kind: 1
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -412
        panelWidth: 696
        content: DoubleBoard { pickPrefix: boards.doublePickPrefix }
    }

    SlidingBoard {
        id: triples

        kind: 2
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -416.65
        panelWidth: 696
        content: TripleBoard { pickPrefix: boards.triplePickPrefix }
    }

    SlidingBoard {
        id: singles

        kind: 0
        accent: boards.accent
        barFigures: boards.barFigures
        panelX: -145.65
        panelWidth: 302
        content: SingleBoard {}
    }

    Row {
        x: 6
        y: 85
        spacing: 2

        BetBar { id: singleBar; kind: 0; figures: boards.barFigures }
        BetBar { kind: 1; figures: boards.barFigures }
        BetBar { kind: 2; figures: boards.barFigures }
    }
}
