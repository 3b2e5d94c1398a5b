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
    // Where the panel begins, measured from the moving point, and how wide it is.
    property alias panelX: panel.x
    property alias panelWidth: panel.width
    default property alias content: panel.data
    readonly property real barPitch: 66
    // How far the board and its bars reach into the screen.
    readonly property real reach: Math.max(0, x + panel.x + panel.width + (2 - kind) * barPitch)

    x: model?.position.x ?? -Theme.designWidth
    y: model?.position.y ?? 0

    // A parked board is hidden, or the renderer would go through its spots in every frame.
    children: Panel {
        id: panel

        y: -297.7
        height: 564
        visible: board.reach > 0
        tone: Theme.felt(board.accent)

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
