import QtQuick
import Zelvane

// The wheel of ten numbers, with the result in the middle.
WheelRim {
    id: wheel

    WheelRing {
        id: ring

        name: "fortune_wheel"
        width: wheel.faceSize
        band: 124
        tones: faces.map(face => Theme.parityColors[face.value % 2])
    }

    WheelHub {
        width: ring.width - 2 * ring.band + 4

        HubRays {
            name: "singleTavrin"
            wheelAngle: ring.rotation
        }

        // An ornament only: the first spin hides it for good.
        Placed {
            name: "single_crrt"
            anchors.fill: parent

            Plate {
                anchors.fill: parent
                anchors.margins: 22
                radius: width / 2
                color: "transparent"
                border.color: Theme.goldDark
                border.width: 2
            }
        }

        HubStar {
            visible: !result.visible
        }

        HubResult {
            id: result

            name: "singleCenter"
            numberName: "winTxt"
            fontSize: 124
        }
    }
}
