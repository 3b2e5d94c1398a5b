import QtQuick
import Zelvane

// The stake of the spot that it lies in, on a label. Most spots never need theirs, so it is made
// when it becomes `active`.
Loader {
    height: 26

    sourceComponent: Plate {
        id: tag

        radius: height / 2
        color: Theme.night
        border.color: Theme.goldLight
        border.width: 2

        FittedText {
            name: "value_txt"
            x: 5
            width: tag.width - 2 * x
            height: tag.height
            font.pixelSize: Math.max(1, tag.height * 0.72)
        }
    }
}
