pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The spots `point_0` to `point_99` in ten rows, to be put inside the placed board that holds them.
Item {
    id: board

    property real cellWidth: 60
    property real cellHeight: Theme.touch

    width: 10 * cellWidth
    height: 10 * cellHeight

    Repeater {
        model: 100

        NumberSpot {
            required property int index
            readonly property int row: index / 10

            name: `point_${index}`
            x: index % 10 * board.cellWidth
            y: row * board.cellHeight
            width: board.cellWidth
            height: board.cellHeight
            plain: (index + row) % 2 ? "spot_dark" : "spot"
        }
    }
}
