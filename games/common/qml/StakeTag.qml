import QtQuick
import Zelvane

// The stake of the spot that it lies in, on a label.
Plate {
    id: tag

    height: 26
    radius: height / 2
    color: Theme.night
    border.color: Theme.goldLight
    border.width: 2

    FittedText {
        name: tag.visible ? "value_txt" : ""
        x: 5
        width: tag.width - 2 * x
        height: tag.height
        font.pixelSize: tag.height * 0.72
    }
}
