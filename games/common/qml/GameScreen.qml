import QtQuick
import Zelvane

// The root of every game's screen: the table, the header and the footer. A game hands in the names
// of its placed objects, leaves out those it lacks, and lays its board and wheel out on the table.
Placed {
    id: screen

    property alias accent: backdrop.accent
    property alias title: title.text
    // The two close controls: the button at the left and the cross at the right.
    property string lobbyName
    property string closeName
    property alias playerName: player.name
    property alias gameIdName: gameId.name
    property alias balanceName: balance.name
    property alias totalName: total.name
    property alias winName: win.name
    property alias nextDrawName: nextDraw.name
    property alias countdownName: countdown.name
    property alias infoLineName: infoLine.name
    // Where the countdown stands, for a game that adds a bar or a light to it.
    readonly property rect countdownBox:
        Qt.rect(countdown.x, countdown.y, countdown.width, countdown.height)

    width: Theme.designWidth
    height: Theme.designHeight
    pressable: true

    Backdrop {
        id: backdrop
    }

    Rail {
        height: Theme.headerHeight
        edgeY: height - 2
    }

    Rail {
        y: Theme.footerTop
        height: screen.height - y
    }

    ButtonSlot {
        name: screen.lobbyName
        x: Theme.margin
        y: 15
        width: 100
        height: Theme.touch + 4
        icon: "icon_back"
        text: "Lobby"
    }

    Heading {
        id: title

        x: screen.lobbyName ? 128 : Theme.margin
        y: screen.playerName ? 10 : 22
        width: balance.x - x - Theme.gap
        height: 34
        fontSizeMode: Text.HorizontalFit
    }

    Row {
        x: title.x
        y: 47
        spacing: Theme.margin

        PlacedText {
            id: player

            name: ""
            width: Math.min(implicitWidth, title.width - gameId.width - Theme.margin)
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall + 1
            font.bold: true
        }

        PlacedText {
            id: gameId

            name: ""
            ink: Theme.textMuted
            font.pixelSize: Theme.fontSmall + 1
        }
    }

    Readout { id: balance; x: 408; width: 190; caption: "Balance"; ink: Theme.goldLight }
    Readout { id: total; x: 606; caption: "Play" }
    Readout { id: win; x: 740; caption: "Win"; ink: Theme.textGood }
    Readout { id: nextDraw; x: 874; width: 134; caption: "Next draw" }

    Countdown {
        id: countdown

        x: 1016
        y: 4
    }

    CloseButton {
        name: screen.closeName
        x: screen.width - width - Theme.margin
        y: 15
    }

    Well {
        x: Theme.margin
        y: Theme.infoLineTop
        width: Theme.infoLineWidth
        height: Theme.touch

        Message {
            id: infoLine

            name: ""
            anchors.fill: parent
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            horizontalAlignment: Text.AlignLeft
            ink: Theme.goldLight
            font.pixelSize: Theme.fontBody + 3
        }
    }
}
