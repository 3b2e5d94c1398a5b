import QtQuick
import Zelvane

// A placed button. It looks dead while a press would do nothing.
Placed {
    id: button

    property alias text: face.text
    property alias icon: face.icon
    // Theme.gold for the main action of a screen, Theme.go, Theme.stop or an accent.
    property alias tone: face.tone
    property alias fontSize: face.fontSize

    width: 120
    height: Theme.touch + 4
    pressable: true

    ButtonFace {
        id: face

        anchors.fill: parent
        live: button.armed
        down: button.down && button.armed
    }
}
