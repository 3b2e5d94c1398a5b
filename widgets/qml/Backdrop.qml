import QtQuick

// The table that a screen lies on: cloth in the screen's accent under a lamp.
Rectangle {
    property color accent: Theme.lobbyAccent

    width: Theme.designWidth
    height: Theme.designHeight
    color: Theme.felt(accent)

    Art {
        anchors.fill: parent
        drawing: "table"
        smooth: false
    }
}
