import QtQuick

// Lists the stakes of one ticket. Declare it after the info window, over which it opens.
Popup {
    content: Panel {
        id: panel

        width: 440
        height: 612

        Heading {
            x: Theme.margin * 1.5
            y: close.y
            height: close.height
            text: "Bet Details"
        }

        CloseButton {
            id: close

            name: "close_btn"
            x: panel.width - width - Theme.margin
            y: Theme.margin
        }

        DataGrid {
            name: "result_grid"
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: close.height + 2 * Theme.margin
        }
    }
}
