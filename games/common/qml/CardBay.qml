import QtQuick
import Zelvane

// A box on the cloth: a card, and beside it a ring for the chips, which are its children.
Plate {
    id: bay

    property alias card: face.card
    property bool staked: false
    property bool live: true
    default property alias chips: ring.data

    anchors.fill: parent
    anchors.margins: 2
    color: Qt.alpha(staked ? Theme.gold : Theme.night, 0.25)
    border.color: staked ? Theme.goldLight : Theme.goldDark
    border.width: staked ? 2 : 1

    PlayingCard {
        id: face

        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.floor((bay.height - 2 * x) / 1.4)

        CardShade {
            visible: !bay.live && !bay.staked
        }
    }

    Plate {
        id: ring

        x: Math.round((face.x + face.width + bay.width - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(84, bay.width - face.x - face.width - 10)
        height: width
        radius: width / 2
        color: "transparent"
        border.color: bay.staked ? color : Qt.alpha(Theme.gold, 0.3)
        border.width: 2
    }
}
