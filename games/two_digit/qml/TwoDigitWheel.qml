import QtQuick
import Zelvane

// The tens wheel around the units wheel, with the result in the middle.
WheelRim {
    id: wheel

    readonly property real band: 62

    WheelRing {
        id: tens

        name: "double_wheel1"
        width: wheel.faceSize
        band: wheel.band + 8
        tones: [Theme.stop, Theme.panelLight]
    }

    WheelRing {
        id: units

        name: "double_wheel2"
        width: tens.width - 2 * tens.band
        band: wheel.band - 8
        tones: [Theme.ivory, Theme.gold]
        ink: Theme.textOnLight
    }

    Placed {
        name: "wheel_arrow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: tens.y
        width: 124
        height: tens.band + units.band + 6

        Art {
            anchors.fill: parent
            drawing: "result_window"
        }

        FittedText {
            name: "wheel_1_txt"
            y: 10
            width: parent.width
            height: tens.band - 10
            font.pixelSize: 52
        }

        FittedText {
            name: "wheel_2_txt"
            y: tens.band
            width: parent.width
            height: units.band - 4
            font.pixelSize: 44
        }
    }

    WheelHub {
        width: units.width - 2 * units.band + 4

        Placed {
            id: centre

            readonly property bool drawn: visual_state > 1 && !blank

            name: "doubleCenter"
            anchors.fill: parent
            onStarted: reveal.restart()

            HubStar {
                visible: !centre.drawn
            }

            Placed {
                name: "box"
                anchors.fill: parent
                opacity: centre.drawn ? 1 : 0

                PopIn on scale { id: reveal }

                FittedText {
                    name: "txt"
                    anchors.fill: parent
                    ink: Theme.goldLight
                    font.pixelSize: 76
                }
            }

            MultiplierBadge {
                name: "bonus"
                anchors.horizontalCenter: parent.horizontalCenter
                y: centre.height - height - 4
                height: 32
            }
        }
    }
}
