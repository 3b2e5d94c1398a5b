import QtQuick
import Zelvane

// A placed window over a game. It veils everything below the header, so that the countdown stays
// in sight, takes the pointer from what it covers, and builds its content when first shown.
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

    Loader {
        id: loader

        anchors.centerIn: parent
        active: false
    }

    // A placed item is visible until it has met its model, so the item itself cannot be asked.
    Connections {
        target: popup.model

        function onVisible_changed() {
            loader.active = true
        }
    }
}
