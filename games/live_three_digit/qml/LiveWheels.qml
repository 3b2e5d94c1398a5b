import QtQuick
import Zelvane

// The three wheels with the live game's result: in the middle, and under the pointer.
DigitWheels {
    id: wheels

    centre: [
        HubRays { name: "tripleChanceCenter"; wheelAngle: wheels.unitsAngle },
        HubStar { visible: !number.text },
        Placed {
            name: "winnerBox"
            anchors.fill: parent

            Placed {
                name: "main"
                anchors.fill: parent

                FittedText {
                    id: number

                    name: "main_txt"
                    anchors.fill: parent
                    ink: Theme.goldLight
                    font.pixelSize: bonus.fontSize
                }
            }
        },
        HubResult { id: bonus; name: "tripleCenter" }
    ]

    DigitWindow {
        Placed {
            name: "tripleWinningAnimation"
            anchors.fill: parent

            Art {
                anchors.fill: parent
                drawing: "result_window_three"
            }
        }
    }
}
