import QtQuick

// The face of an info window: tabs, a space for messages and a cross, over its pages.
Panel {
    id: panel

    property alias tabs: tabs.data
    property alias messages: messages.data
    property alias closeName: close.name
    property alias pages: pages.data

    width: 1290
    height: 660

    Row {
        id: tabs

        x: Theme.margin
        y: Theme.margin
        spacing: Theme.gap
    }

    Item {
        id: messages

        x: tabs.x + tabs.width + Theme.margin
        y: tabs.y
        width: close.x - x - Theme.margin
        height: close.height
    }

    CloseButton {
        id: close

        x: panel.width - width - Theme.margin
        y: tabs.y
    }

    Item {
        id: pages

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: close.height + 2 * Theme.margin
    }
}
