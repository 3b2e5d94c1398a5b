import QtQuick
import Zelvane

// The tab of a hundreds page: on show in state 2, and holding stakes out of sight in state 3.
Placed {
    id: tab

    readonly property bool shown: visual_state === 2

    pressable: true

    ButtonFace {
        anchors.fill: parent
        anchors.margins: 1
        tone: tab.shown ? Theme.gold : tab.visual_state === 3 ? Theme.go : Theme.kindColors[2]
        down: tab.down
    }

    FittedText {
        name: "no_txt"
        anchors.fill: parent
        anchors.bottomMargin: 3
        ink: tab.shown ? Theme.textOnLight : Theme.text
        font.pixelSize: Theme.fontLarge
    }
}
