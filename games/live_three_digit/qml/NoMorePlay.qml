import QtQuick
import Zelvane

// The notice that betting has closed. Its edge flashes each time that its clip is played.
Placed {
    id: notice

    name: "noMorePlayTriple"
    width: 540
    height: 92
    onStarted: flash.restart()

    Timer {
        id: flash

        interval: 500
    }

    Panel {
        anchors.fill: parent
        radius: height / 2
        tone: Theme.stop
        border.color: flash.running ? Theme.goldLight : Theme.goldDark
        border.width: 4
    }

    Heading {
        anchors.centerIn: parent
        text: "No More Play"
        font.pixelSize: Theme.fontHuge
    }
}
