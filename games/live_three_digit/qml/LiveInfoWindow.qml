// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// The live game's window for the stakes on the board, the play history and the rules.
Popup {
    id: window

    // A `[heading, text]` for each passage of the game's rules.
    required property var rules

    name: "gameinfoMc"

    component Total: FittedText {
        width: parent.width / 2
        height: parent.height
        font.pixelSize: Theme.fontLarge
    }

    content: TabbedPanel {
        closeName: "closeBtn"

        tabs: [
            TabButton { name: "playSlipBt"; text: "Stakes"; stateShown: 2 },
            TabButton { name: "gameHistory_bt"; text: "History"; stateShown: 2 },
            TabButton { name: "rules_bt"; text: "Rules"; stateShown: 2 }
        ]

        // A late history reply shows the totals on any page, so they stand beside the tabs.
        messages: [
            Total { name: "total_play_txt"; ink: Theme.goldLight },
            Total { name: "total_won_txt"; x: width; ink: Theme.textGood }
        ]

        pages: [
            Placed {
                id: stakes

                name: "playslip_mc"
                anchors.fill: parent

                Repeater {
                    model: 3

                    StakeList {
                        required property int index

                        x: index * (width + Theme.margin)
                        width: (stakes.width - 2 * Theme.margin) / 3
                        height: stakes.height
                        kind: index
                    }
                }
            },
            DataGrid { name: "summary_grid"; anchors.fill: parent },
            Placed {
                name: "content_scrollpane"
                anchors.fill: parent

                RulesPage { name: "contents"; anchors.fill: parent; rules: window.rules }
            }
        ]
    }
}
