pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The odd numbers over the even ones, each row behind the button that stakes it whole.
Panel {
    id: board

    readonly property real cellWidth: (width - 2 * Theme.margin - 5 * Theme.gap) / 6
    readonly property real cellHeight: (height - 2 * Theme.margin - Theme.gap) / 2

    tone: Theme.felt(Theme.tenNumberAccent)

    Repeater {
        model: ["odd", "even"]

        PushButton {
            required property int index
            required property string modelData

            name: modelData + "_btn"
            x: Theme.margin
            y: Theme.margin + index * (height + Theme.gap)
            width: board.cellWidth
            height: board.cellHeight
            text: modelData.toUpperCase()
            fontSize: Theme.fontTitle
        }
    }

    Repeater {
        model: 10

        TenNumberSpot {
            required property int index

            x: Theme.margin + (1 + Math.floor(index / 2)) * (width + Theme.gap)
            y: Theme.margin + (index % 2 ? 0 : height + Theme.gap)
            width: board.cellWidth
            height: board.cellHeight
            number: index
        }
    }
}
