import QtQuick
import Zelvane

// A chip to bet with. The selected one (state 2) stands out of the rack in a ring of light.
Placed {
    id: coin

    property alias value: chip.value
    readonly property bool selected: visual_state === 2

    width: 62
    height: 62
    pressable: true
    opacity: armed ? 1 : 0.35

    Art {
        anchors.centerIn: chip
        width: 72
        height: 72
        visible: coin.selected
        drawing: "halo"
    }

    Chip {
        id: chip

        anchors.centerIn: parent
        width: coin.selected ? 56 : 52
        value: 1
    }
}
