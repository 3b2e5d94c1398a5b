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

    function drawScreen() {
        stage.setSource(screens[terminal.screen_number - 1], { "model": terminal.screen });
    }

    width: Theme.designWidth
    height: Theme.designHeight
    Component.onCompleted: drawScreen()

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
        transform: Scale {
            xScale: root.width / stage.width
            yScale: root.height / stage.height
        }
    }
}
