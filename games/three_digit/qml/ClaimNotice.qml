import QtQuick
import Zelvane

// The answer to a claim, shown for a few seconds between the buttons of the History section.
Placed {
    id: notice

    name: "info"
    width: 680
    height: Theme.touch + 4
    opacity: stay.running ? 1 : 0
    onStarted: stay.restart()

    Timer {
        id: stay

        interval: 4000
    }

    Panel {
        anchors.fill: parent
        radius: height / 2
        tone: Theme.threeDigitAccent
        border.color: Theme.gold
    }

    Message {
        name: "info_txt"
        anchors.fill: parent
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        font.pixelSize: Theme.fontLarge
    }
}
