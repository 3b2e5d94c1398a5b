import QtQuick
import Zelvane

// A stopwatch whose hand shows the elapsed seconds of the draw, which are the clip's state.
Placed {
    id: clock

    // The hand turns once in a draw.
    readonly property real span: (model as GaugeModel)?.value || 1

    width: 64
    height: 64

    Art {
        anchors.fill: parent
        drawing: "stopwatch"
    }

    Art {
        anchors.fill: parent
        rotation: 360 * clock.visual_state / clock.span
        drawing: "stopwatch_hand"
    }
}
