import QtQuick
import Zelvane

// A placed window over a game. It veils everything below the header, so that the countdown stays
// in sight, and takes the pointer from what it covers.
Placed {
    id: popup

    property alias content: loader.sourceComponent

    y: Theme.headerHeight
    width: Theme.designWidth
    height: Theme.designHeight - y
    pressable: true
    hoverable: true

    Rectangle {
        anchors.fill: parent
        color: Theme.veil
    }

    BackgroundLoader {
        id: loader

        anchors.centerIn: parent
        // A placed item is visible until it has met its model, so the item itself cannot be asked.
        needed: popup.model?.visible ?? false
    }
}
