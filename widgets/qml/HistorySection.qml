import QtQuick
import Zelvane

// The info window's History section: the agent's tickets. Each game shows the controls it uses.
Placed {
    id: section

    readonly property bool dated: model?.child("fromDate").visible ?? false

    name: "info_gamehistory"

    DateField {
        id: from

        visible: section.dated
        caption: "From"
        dateName: "fromDate"
        buttonName: "rprtFrmCalendar"
    }

    DateField {
        x: 800
        visible: section.dated
        caption: "To"
        dateName: "toDate"
        buttonName: "rprtToCalendar"
    }

    DataGrid {
        name: "history_grid"
        anchors.fill: parent
        anchors.topMargin: section.dated ? from.height + Theme.margin : 0
        anchors.bottomMargin: ticketActions.height + Theme.margin
    }

    Row {
        id: ticketActions

        anchors.bottom: parent.bottom
        spacing: Theme.gap

        PushButton { name: "details_btn"; text: "Details" }
        PushButton { name: "reprint"; text: "Reprint" }
        PushButton { name: "cancel"; text: "Cancel"; tone: Theme.stop }
        PushButton { name: "claim"; text: "Claim"; tone: Theme.go }
        PushButton { name: "claimAll_btn"; text: "Claim All"; tone: Theme.go }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        PushButton { name: "showAll_btn"; text: "Show All" }
        PushButton { name: "view_result"; text: "View" }
        PushButton { name: "loadvalues_btn"; text: "Refresh"; tone: Theme.gold }
    }

    CalendarPicker { name: "historyFromCalendar"; x: 364; y: -134 }
    CalendarPicker { name: "historyToCalendar"; x: 364; y: -134 }
}
