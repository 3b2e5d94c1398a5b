pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A column of random-pick buttons. Each is named `prefix` and the number of spots that it stakes.
Column {
    id: picks

    required property string prefix
    required property var counts
    property real buttonHeight: Theme.touch + 4

    width: 76
    spacing: Theme.gap

    Caption {
        width: picks.width
        height: 38
        text: "Random\npick"
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: picks.counts

        PushButton {
            required property int modelData

            name: picks.prefix + modelData
            width: picks.width
            height: picks.buttonHeight
            text: modelData
            fontSize: picks.width > 90 ? Theme.fontTitle : Theme.fontLarge
        }
    }
}
