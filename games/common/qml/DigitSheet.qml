import QtQuick
import Zelvane

// A hundred spots of the three-digit games with their row and column buttons.
Item {
    id: sheet

    HundredBoard {
        id: spots

        x: cellWidth
        y: cellHeight
        cellWidth: sheet.width / 11
        cellHeight: sheet.height / 11
    }

    GroupButtons {
        board: spots
        rowPrefix: "tripple_row_"
        columnPrefix: "tripple_column_"
    }
}
