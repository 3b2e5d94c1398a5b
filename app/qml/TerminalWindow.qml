import QtQuick
import Zelvane

// Draws the current screen at the design size, stretched to fill the display exactly.
Item {
    id: root

    required property TerminalModel terminal

    // The file that draws each screen, from screen 1 on.
    readonly property var screens: [
        "LoginScreen.qml",
        "LobbyScreen.qml",
        "../../games/live_three_digit/qml/LiveThreeDigitScreen.qml",
        "../../games/ten_number/qml/TenNumberScreen.qml",
        "../../games/twelve_card/qml/TwelveCardScreen.qml",
        "../../games/two_digit/qml/TwoDigitScreen.qml",
        "../../games/sixteen_card/qml/SixteenCardScreen.qml",
        "../../games/three_digit/qml/ThreeDigitScreen.qml",
        "../../games/fifty_two_card/qml/FiftyTwoCardScreen.qml"
    ]
    // Every screen's types, loaded on another thread while the agent logs in. Holding them here
    // keeps them loaded.
    property var preloaded: null

    // A game's first opening would take twice as long as later ones, for the artwork, fonts and
    // memory that it is the first to need. So each is built once in the lobby's spare moments,
    // outside the window, and thrown away.
    readonly property Loader rehearsal: Loader {
        id: rehearsal

        property int screenNumber: 3

        active: root.terminal.screen_number === 2
        asynchronous: true
        sourceComponent: root.preloaded?.[screenNumber - 1] ?? null

        Timer {
            interval: 1
            running: rehearsal.status === Loader.Ready
            onTriggered: ++rehearsal.screenNumber
        }
    }

    function drawScreen() {
        stage.setSource(screens[terminal.screen_number - 1], { "model": terminal.screen });
    }

    Component.onCompleted: drawScreen()

    Binding { target: Theme; property: "stretchX"; value: root.width / Theme.designWidth }
    Binding { target: Theme; property: "stretchY"; value: root.height / Theme.designHeight }

    Connections {
        target: root.terminal

        function onScreen_changed() {
            root.drawScreen();
        }
    }

    Connections {
        target: root.Window.window
        enabled: !root.preloaded

        function onFrameSwapped() {
            root.preloaded = root.screens.map(
                file => Qt.createComponent(file, Component.Asynchronous));
        }
    }

    Loader {
        id: stage

        width: Theme.designWidth
        height: Theme.designHeight
        focus: true
        transform: Scale { xScale: Theme.stretchX; yScale: Theme.stretchY }
    }
}
