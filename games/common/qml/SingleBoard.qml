pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The ten singles of a three-digit game.
Grid {
    id: board

    columns: 2

    Repeater {
        model: 10

        NumberSpot {
            required property int index

            name: `single_${index}`
            width: board.width / 2
            height: board.height / 5
            plain: "spot_single"
        }
    }
}
