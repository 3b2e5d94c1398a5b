import QtQuick
import QtQuick.Shapes
import Zelvane

// A dial whose green fan covers the share of the draw that is still to run.
Plate {
    id: dial

    // The countdown, which the dial repeats in its middle.
    required property TextModel time

    width: 136
    height: width
    radius: width / 2
    color: Theme.well
    border.color: Theme.gold
    border.width: 3

    Placed {
        name: "aceTimer_needle"
        anchors.centerIn: parent

        Placed {
            id: fan

            name: "ace_circle"

            Shape {
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: Theme.countdownFan

                    PathAngleArc {
                        moveToStart: false
                        radiusX: 65
                        radiusY: radiusX
                        startAngle: -90
                        sweepAngle: ((fan.model as GaugeModel)?.value ?? 360) - 360
                    }
                }
            }
        }
    }

    Well {
        anchors.centerIn: parent
        width: 96
        height: width
        radius: width / 2
        border.color: Theme.goldDark

        Lettering {
            anchors.centerIn: parent
            text: dial.time?.text ?? ""
            color: dial.time?.color || Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }
}
