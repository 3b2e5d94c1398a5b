import QtQuick
import Zelvane

// The stake of the spot that it lies in. Most spots never have one, so the label under it is made
// only while they do.
FittedText {
    id: tag

    name: "value_txt"
    height: 26
    leftPadding: 5
    rightPadding: 5
    font.pixelSize: Math.max(1, height * 0.72)

    Loader {
        z: -1
        anchors.fill: parent
        active: tag.text !== ""

        sourceComponent: Plate {
            radius: height / 2
            color: Theme.night
            border.color: Theme.goldLight
            border.width: 2
        }
    }
}
