import QtQuick
import Zelvane

// Darkens the card that it lies in, while that card takes no bets.
Rectangle {
    anchors.fill: parent
    radius: width * 0.08
    color: Qt.alpha(Theme.night, 0.5)
}
