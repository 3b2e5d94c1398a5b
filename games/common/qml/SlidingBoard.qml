pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A digit board. The item is the point that the game moves. The panel lies around that point, and
// at its right edge ride copies of the bars of the larger kinds.
Placed {
    id: board

    required property int kind
    required property color accent
    required property Component barFigures
    // What lies on the panel.
    property alias content: loader.sourceComponent
    // Where the panel begins, measured from the moving point, and how wide it is.
    property alias panelX: panel.x
    property alias panelWidth: panel.width
    readonly property real barPitch: 66
    // How far the board and its bars reach into the screen.
    readonly property real reach:
        model ? Math.max(0, model.position.x + panelX + panelWidth + (2 - kind) * barPitch) : 0

    x: model?.position.x ?? 0
    y: model?.position.y ?? 0

    // In one colour, because a gradient this large is slow to paint behind a page of spots.
    Plate {
        id: panel

        y: -297.7
        height: 564
        // Even off the screen, hundreds of spots would slow each frame of the spin.
        visible: board.reach > 0
        radius: Theme.radius * 1.5
        color: Qt.darker(Theme.felt(board.accent), 1.4)
        border.color: Theme.goldDark
        border.width: 2

        // The software renderer skips what lies under a square rectangle, but not a rounded one.
        Rectangle {
            anchors.fill: loader
            color: panel.color
        }

        BackgroundLoader {
            id: loader

            anchors.fill: parent
            anchors.margins: 5
            needed: board.reach > 0
        }

        Repeater {
            model: 2 - board.kind

            BetBar {
                required property int index

                x: panel.width + (index + 1) * board.barPitch - width
                kind: board.kind + 1 + index
                figures: board.barFigures
                carried: true
            }
        }
    }
}
