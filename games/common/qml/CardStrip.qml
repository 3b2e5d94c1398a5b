import QtQuick
import Zelvane

// The panel of the last results. Its one child draws a slot, and is given that slot's `index`.
Panel {
    id: strip

    property alias count: slots.model
    default property alias slot: slots.delegate
    readonly property int slotWidth: (width - Theme.gap) / count

    height: 100

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7

        Repeater {
            id: slots
        }
    }
}
