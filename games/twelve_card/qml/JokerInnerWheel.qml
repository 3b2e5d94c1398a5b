import QtQuick
import Zelvane

// What the hub shows until a card is drawn: the inner wheel, seen through a slot of the card's size.
Plate {
    objectName: "joker_innerwheel_204"
    color: Theme.twelveCardAccent
    border.color: Theme.gold
    border.width: 2

    Item {
        objectName: "slot2"
        anchors.fill: parent
        anchors.margins: 5
        clip: true

        Art {
            objectName: "slt1"
            anchors.centerIn: parent
            width: 200
            height: width
            drawing: "sunburst"
        }
    }

    HubStar {}
}
