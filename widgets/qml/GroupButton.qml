import QtQuick
import Zelvane

// Stakes a whole row or column of spots. It is lit in state 2.
Placed {
    id: button

    property alias text: face.text
    property alias fontSize: face.fontSize
    // "icon_forward" before a row, "icon_down" over a column.
    property alias icon: face.icon

    width: 60
    height: Theme.touch
    pressable: true
    hoverable: true

    ButtonFace {
        id: face

        anchors.fill: parent
        anchors.margins: 1
        tone: button.visual_state === 2 ? Theme.goldDark : Theme.slate
        live: button.armed
        down: button.down && button.armed
    }
}
