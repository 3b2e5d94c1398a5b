// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// A ticket game's window for results, tickets, rules and sales.
Popup {
    id: window

    // A `[heading, text]` for each passage of the game's rules.
    required property var rules

    contentWidth: 1290
    contentHeight: 660

    content: Panel {
        id: panel

        Row {
            id: tabs

            x: Theme.margin
            y: Theme.margin
            spacing: Theme.gap

            TabButton { name: "result_btn"; text: "Result" }
            TabButton { name: "history_btn"; text: "History" }
            TabButton { name: "rules_btn"; text: "Rules" }
            TabButton { name: "report_btn"; text: "Report" }
        }

        FittedText {
            name: "info_txt"
            x: tabs.x + tabs.width + Theme.margin
            y: tabs.y
            width: close.x - x - Theme.margin
            height: tabs.height
            ink: Theme.goldLight
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLarge
        }

        CloseButton {
            id: close

            name: "close_btn"
            x: panel.width - width - Theme.margin
            y: tabs.y
        }

        Item {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: tabs.height + 2 * Theme.margin

            ResultSection { anchors.fill: parent }
            HistorySection { anchors.fill: parent }
            ReportSection { anchors.fill: parent }

            Placed {
                name: "info_rules"
                anchors.fill: parent

                RulesPage {
                    anchors.fill: parent
                    rules: window.rules
                }
            }
        }
    }
}
