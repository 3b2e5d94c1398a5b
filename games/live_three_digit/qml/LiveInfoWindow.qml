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
    contentWidth: 1290
    contentHeight: 660

    content: Panel {
        id: panel

        Row {
            id: tabs

            x: Theme.margin
            y: Theme.margin
            spacing: Theme.gap

            TabButton { name: "playSlipBt"; text: "Stakes"; stateShown: 2 }
            TabButton { name: "gameHistory_bt"; text: "History"; stateShown: 2 }
            TabButton { name: "rules_bt"; text: "Rules"; stateShown: 2 }
        }

        // A late history reply shows the totals on any page, so they stand beside the tabs.
        Row {
            x: close.x - width - Theme.margin
            y: tabs.y

            FittedText {
                name: "total_play_txt"
                width: 340
                height: tabs.height
                ink: Theme.goldLight
                font.pixelSize: Theme.fontLarge
            }

            FittedText {
                name: "total_won_txt"
                width: 340
                height: tabs.height
                ink: Theme.textGood
                font.pixelSize: Theme.fontLarge
            }
        }

        CloseButton {
            id: close

            name: "closeBtn"
            x: panel.width - width - Theme.margin
            y: tabs.y
        }

        Item {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: tabs.height + 2 * Theme.margin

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
            }

            DataGrid {
                name: "summary_grid"
                anchors.fill: parent
            }

            Placed {
                name: "content_scrollpane"
                anchors.fill: parent

                Placed {
                    name: "contents"
                    anchors.fill: parent

                    RulesPage {
                        anchors.fill: parent
                        rules: window.rules
                    }
                }
            }
        }
    }
}
