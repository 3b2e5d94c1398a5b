import QtQuick
import Zelvane

// A spot of a digit board: its number alone (state 1), with its stake (2) or as drawn (3).
// A board has a hundred of these, so it is one picture and two texts.
Placed {
    id: spot

    // The drawing of the spot in state 1.
    property string plain: "spot"
    readonly property bool staked: visual_state === 2

    width: 60
    height: Theme.touch
    pressable: true
    hoverable: true
    opacity: armed || visual_state > 1 ? 1 : 0.45

    Art {
        width: spot.width
        height: spot.height
        drawing: spot.staked ? "spot_staked" : spot.visual_state === 3 ? "spot_drawn" : spot.plain
    }

    PlacedText {
        name: "no_txt"
        width: spot.width
        height: spot.staked ? spot.height * 0.52 : spot.height
        horizontalAlignment: Text.AlignHCenter
        ink: spot.staked ? Theme.textOnLight : Theme.text
        font.bold: true
        font.pixelSize: Math.min(spot.height, spot.width * 0.9) * (spot.staked ? 0.39 : 0.48)
    }

    FittedText {
        // It follows its placed text only while there is a stake to show.
        name: spot.staked ? objectName : ""
        objectName: "value_txt"
        x: spot.width * 0.1
        y: spot.height * 0.5
        width: spot.width * 0.8
        height: spot.height * 0.4
        font.pixelSize: spot.height * 0.35
    }
}
