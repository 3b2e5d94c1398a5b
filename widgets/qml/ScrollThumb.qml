import QtQuick

// Shows how far a long view has been scrolled, and takes it anywhere in one drag.
MouseArea {
    id: track

    required property Flickable view
    readonly property real range: view.contentHeight - view.height
    readonly property real travel: height - thumb.height

    function follow(pointerY: real) {
        const share = Math.max(0, Math.min(1, (pointerY - thumb.height / 2) / travel))
        view.cancelFlick()
        view.contentY = view.originY + share * range
    }

    width: Theme.touch
    visible: range > 0
    onPressed: mouse => follow(mouse.y)
    onPositionChanged: mouse => follow(mouse.y)

    Plate {
        id: thumb

        anchors.horizontalCenter: parent.horizontalCenter
        y: track.visible ? track.travel * (track.view.contentY - track.view.originY) / track.range
                         : 0
        width: 12
        height: Math.max(Theme.touch, track.height * track.view.visibleArea.heightRatio)
        radius: width / 2
        color: track.pressed ? Theme.goldLight : Theme.gold
        border.color: Theme.night
    }
}
