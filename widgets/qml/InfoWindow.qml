// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// A ticket game's window for results, tickets, rules and sales.
Popup {
    id: window

    // A `[heading, text]` for each passage of the game's rules.
    required property var rules

    content: TabbedPanel {
        closeName: "close_btn"

        tabs: [
            TabButton { name: "result_btn"; text: "Result" },
            TabButton { name: "history_btn"; text: "History" },
            TabButton { name: "rules_btn"; text: "Rules" },
            TabButton { name: "report_btn"; text: "Report" }
        ]

        messages: Message {
            name: "info_txt"
            anchors.fill: parent
            ink: Theme.goldLight
            font.pixelSize: Theme.fontLarge
        }

        pages: [
            ResultSection { anchors.fill: parent },
            HistorySection { anchors.fill: parent },
            ReportSection { anchors.fill: parent },
            RulesPage { name: "info_rules"; anchors.fill: parent; rules: window.rules }
        ]
    }
}
