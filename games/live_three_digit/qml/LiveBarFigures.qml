import QtQuick
import Zelvane

// The stake and the win at the foot of a bet bar. Each is lit in state 2; a bar's copy has no win.
Column {
    id: figures

    readonly property BarFoot foot: parent as BarFoot

    spacing: 4

    component LitFigure: Placed {
        id: clip

        property alias caption: figure.caption
        property color litInk

        width: parent.width
        height: figure.height

        BarFigure {
            id: figure

            name: clip.name && "txt"
            width: clip.width
            ink: clip.visual_state === 2 ? clip.litInk : Theme.textMuted
        }
    }

    LitFigure {
        name: figures.foot ? figures.foot.word + "Bet" : ""
        caption: "Play"
        litInk: Theme.goldLight
    }

    LitFigure {
        name: figures.foot && !figures.foot.carried ? figures.foot.word + "Win" : ""
        caption: "Win"
        litInk: Theme.textGood
    }
}
