import QtQuick
import Zelvane

// The drawn number on a hub, over the multiplier that is this clip's state.
Placed {
    id: result

    // The placed text that holds the number, in a game that has it here.
    property string numberName
    property real fontSize: 50

    anchors.fill: parent
    onVisibleChanged: if (visible) reveal.restart()

    PopIn on scale { id: reveal }

    FittedText {
        name: result.numberName
        anchors.fill: parent
        ink: Theme.goldLight
        font.pixelSize: result.fontSize
    }

    MultiplierBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: result.height - height - 2
        height: Math.round(result.height * 0.13) * 2
        multiplier: result.visual_state
    }
}
