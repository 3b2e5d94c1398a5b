import QtQuick
import Zelvane

// Offers the new version to a terminal that the server finds too old. The whole panel is pressed.
Placed {
    id: gate

    pressable: true

    Panel {
        anchors.fill: parent
        border.color: Theme.gold
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "A new version is available"
        }

        Lettering {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: "Install it to log in.\nThe terminal closes once the download has begun."
        }

        ButtonFace {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 56
            text: "Download"
            tone: Theme.gold
            fontSize: Theme.fontLarge
            down: gate.down
        }
    }
}
