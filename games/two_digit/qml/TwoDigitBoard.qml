pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The hundred doubles. A bahar spot ends the row of its tens digit, and an andar spot stands under
// the column of its units digit.
Panel {
    id: board

    readonly property real cellWidth: 62
    readonly property real cellHeight: 46
    readonly property real inset: 5

    width: 12 * cellWidth + 22
    height: 12 * cellHeight + 13
    tone: Theme.felt(Theme.twoDigitAccent)

    Placed {
        id: doubles

        name: "dbl_double_window"
        x: board.inset + 3
        y: board.inset
        width: 11 * board.cellWidth
        height: 11 * board.cellHeight

        HundredBoard {
            id: spots

            x: cellWidth
            y: cellHeight
            cellWidth: board.cellWidth
            cellHeight: board.cellHeight
        }

        GroupButtons {
            board: spots
            rowPrefix: "double_row_"
            columnPrefix: "double_column_"
        }
    }

    Caption {
        id: bahar

        x: doubles.x + doubles.width + 6
        y: doubles.y
        width: board.cellWidth
        height: board.cellHeight
        text: "Bahar"
        horizontalAlignment: Text.AlignHCenter
    }

    Caption {
        id: andar

        x: doubles.x
        y: doubles.y + doubles.height + 3
        width: board.cellWidth
        height: board.cellHeight
        text: "Andar"
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: 20

        NumberSpot {
            required property int index
            readonly property bool ofAndar: index < 10

            name: (ofAndar ? "Asingle_" : "Bsingle_") + index % 10
            x: ofAndar ? andar.x + (index + 1) * width : bahar.x
            y: ofAndar ? andar.y : bahar.y + (index - 9) * height
            width: board.cellWidth
            height: board.cellHeight
            plain: "spot_single"
        }
    }
}
