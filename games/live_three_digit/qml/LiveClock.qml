import QtQuick
import Zelvane

// The date and the time, where the other games' headers tell of the next draw.
Well {
    id: clock

    x: 874
    y: 9
    width: 134
    height: 60

    FittedText {
        name: "currentDate"
        y: 5
        width: clock.width
        ink: Theme.gold
        font.pixelSize: Theme.fontSmall
    }

    FittedText {
        name: "currentTime"
        x: Theme.gap
        y: 21
        width: clock.width - 2 * x
        height: 34
        font.pixelSize: Theme.fontLarge
    }
}
