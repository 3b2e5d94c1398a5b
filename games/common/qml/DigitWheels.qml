import QtQuick
import Zelvane

// The hundreds wheel around the tens wheel around the units wheel, in their place on the table.
WheelRim {
    id: wheels

    required property color accent
    // What lies on the hub.
    property alias centre: hub.data
    readonly property real unitsAngle: units.rotation

    x: 907
    y: 90
    width: 452

    WheelRing {
        id: hundreds

        name: "tripple_wheel1"
        width: wheels.faceSize
        band: 60
        tones: [wheels.accent, Theme.panelLight]
    }

    WheelRing {
        id: tens

        name: "tripple_wheel2"
        width: hundreds.width - 2 * hundreds.band
        band: 42
        tones: [Theme.ivory, Theme.gold]
        ink: Theme.textOnLight
    }

    WheelRing {
        id: units

        name: "tripple_wheel3"
        width: tens.width - 2 * tens.band
        band: 38
        tones: [Theme.stop, Theme.panelLight]
    }

    WheelHub {
        id: hub

        width: units.width - 2 * units.band + 8
    }
}
