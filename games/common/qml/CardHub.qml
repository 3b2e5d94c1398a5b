import QtQuick
import Zelvane

// The middle of a card wheel. It bears a star, which the drawn card covers.
WheelHub {
    Art {
        anchors.centerIn: parent
        width: 84
        height: width
        drawing: "wheel_star"
    }
}
