import QtQuick
import Zelvane

// A placed clip whose state is a bonus multiplier. It shows nothing for a multiplier of 1.
Placed {
    id: badge

    // A badge without a name is told its multiplier.
    property real multiplier: blank ? 1 : visual_state

    width: height * 2
    height: 26

    Plate {
        anchors.centerIn: parent
        width: Math.max(badge.height * 1.5, figure.width + badge.height * 0.6)
        height: badge.height
        visible: badge.multiplier > 1
        radius: height / 2
        border.color: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }

        Lettering {
            id: figure

            anchors.centerIn: parent
            text: `${badge.multiplier}X`
            color: Theme.textOnLight
            font.bold: true
            font.pixelSize: badge.height * 0.72
        }
    }
}
