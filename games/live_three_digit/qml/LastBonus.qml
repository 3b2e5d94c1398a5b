import QtQuick
import Zelvane

// The last draw's multiplier, beside the wheels while the next draw counts down.
Placed {
    name: "bonusIndicator"
    width: 76
    height: 50

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: badge.multiplier > 1
        text: "Bonus"
    }

    MultiplierBadge {
        id: badge

        name: "bonusValue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        height: 32
    }
}
