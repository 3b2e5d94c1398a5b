pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The ten row buttons to the left of a hundred spots and the ten column buttons above them.
Repeater {
    id: groups

    required property HundredBoard board
    // Each button is named by its prefix and its digit.
    required property string rowPrefix
    required property string columnPrefix

    model: 20

    GroupButton {
        required property int index
        readonly property bool ofRow: index < 10

        name: (ofRow ? groups.rowPrefix : groups.columnPrefix) + index % 10
        x: groups.board.x + width * (ofRow ? -1 : index - 10)
        y: groups.board.y + height * (ofRow ? index : -1)
        width: groups.board.cellWidth
        height: groups.board.cellHeight
        icon: ofRow ? "icon_forward" : "icon_down"
    }
}
