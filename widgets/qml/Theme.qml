pragma Singleton
import QtQuick

// Every colour, size and font of the terminal, named once.
QtObject {
    readonly property int designWidth: 1366
    readonly property int designHeight: 768
    // The display's pixels to a unit of the design. The window sets them.
    property real stretchX: 1
    property real stretchY: 1
    // The least width and height of anything that is pressed.
    readonly property int touch: 44
    readonly property int gap: 8
    readonly property int margin: 14
    readonly property int radius: 8
    readonly property int headerHeight: 80
    readonly property int footerTop: 654
    // The footer's upper row: the info line, and beside it what a game adds.
    readonly property int infoLineTop: footerTop + 5
    readonly property int infoLineWidth: 730
    readonly property int besideInfoLine: margin + infoLineWidth + gap

    readonly property color night: "#07090e"
    readonly property color well: "#0a0d14"
    readonly property color panel: "#131824"
    readonly property color panelLight: "#222a3c"
    readonly property color slate: "#323d56"
    readonly property color line: "#46516b"
    readonly property color hairline: "#38b4bbca"
    readonly property color veil: "#c8030408"
    readonly property color clothPrint: "#2c000000"
    readonly property color gold: "#e8bd58"
    readonly property color goldLight: "#ffeaa6"
    readonly property color goldDark: "#8a6620"
    readonly property color ivory: "#fbf6e6"
    readonly property color go: "#137a3f"
    readonly property color stop: "#ad2230"

    readonly property color text: "#f6f1e4"
    readonly property color textMuted: "#b4bbca"
    readonly property color textOnLight: "#1d1505"
    readonly property color textGood: "#6fe6a0"
    readonly property color textAlert: "#ff8d85"
    readonly property color countdownFan: "#6600ff00"
    readonly property color suitRed: "#c0182b"
    readonly property color suitBlack: "#15171d"

    // One accent a game. Each is dark enough to carry `text`.
    readonly property color lobbyAccent: "#1d4f91"
    readonly property color twoDigitAccent: "#0d7350"
    readonly property color sixteenCardAccent: "#a31f34"
    readonly property color fiftyTwoCardAccent: "#1f5bb5"
    readonly property color threeDigitAccent: "#6b35ad"
    readonly property color twelveCardAccent: "#0b6f80"
    readonly property color tenNumberAccent: "#a34a10"
    readonly property color liveAccent: "#9c1f70"
    // The three kinds of bet in the three-digit games, and the even and the odd numbers.
    readonly property var kindNames: ["single", "double", "triple"]
    readonly property var kindColors: ["#24559e", "#0a5f6e", "#8f2440"]
    readonly property var parityColors: ["#24406e", "#a8400f"]

    readonly property string sans: "Liberation Sans"
    readonly property string serif: "Liberation Serif"
    readonly property int fontCaption: 12
    readonly property int fontSmall: 14
    readonly property int fontBody: 17
    readonly property int fontLarge: 22
    readonly property int fontTitle: 28
    readonly property int fontHuge: 56

    // The header row and the cells of every data grid.
    readonly property font textFormat1: Qt.font({ family: sans, pixelSize: 17, bold: true })
    readonly property font textFormat2: Qt.font({ family: sans, pixelSize: 14 })

    // The colour of the chip of that value, or of the largest chip that a stake holds.
    function chipColor(value: real): color {
        const chips = [[1000, "#a87408"], [500, "#6b35ad"], [200, "#8a4a22"], [100, "#23262e"],
                       [50, "#d2600f"], [20, "#0f8294"], [10, "#1f5bc4"], [5, "#c0222f"],
                       [2, "#18874a"]]
        for (const [least, tone] of chips) {
            if (value >= least)
                return tone
        }
        return "#6a7488"
    }

    // The cloth of a table in that accent.
    function felt(accent: color): color {
        return Qt.darker(accent, 2.1)
    }
}
