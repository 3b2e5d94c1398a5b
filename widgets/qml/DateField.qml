import QtQuick

// A placed date, and beside it the button that opens its calendar.
Well {
    id: field

    property alias caption: caption.text
    property alias dateName: date.name
    property alias buttonName: button.name

    width: 284
    height: Theme.touch + 4

    Caption {
        id: caption

        x: Theme.margin
        height: field.height
    }

    PlacedText {
        id: date

        name: ""
        x: 76
        height: field.height
        font.pixelSize: Theme.fontLarge
    }

    PushButton {
        id: button

        x: field.width - width
        width: 64
        icon: "icon_calendar"
    }
}
