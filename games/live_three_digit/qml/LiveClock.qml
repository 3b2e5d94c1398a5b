import QtQuick
import Zelvane

// The date and the time, where the other games' headers tell of the next draw.
Readout {
    id: clock

    name: "currentTime"
    x: 874
    width: 134
    fontSize: Theme.fontLarge

    FittedText {
        name: "currentDate"
        y: 5
        width: clock.width
        ink: Theme.gold
        font.pixelSize: Theme.fontSmall
    }
}
