import QtQuick
import Zelvane

// Stakes every card of a suit, or of the rank in its text.
GroupButton {
    id: button

    property int suit: Deck.none

    Plate {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.down && button.armed ? 0 : -2
        width: 38
        height: width
        radius: width / 2
        visible: button.suit !== Deck.none
        opacity: button.armed ? 1 : 0.4
        color: Theme.ivory

        SuitMark {
            anchors.centerIn: parent
            width: 26
            suit: button.suit
        }
    }
}
