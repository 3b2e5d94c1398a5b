// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import QtQuick.Shapes
import Zelvane

// A placed wheel: a disc with a sector for each face of its model, drawn once and turned as one
// picture. It centres itself in its parent; a smaller ring or a hub covers its middle.
Placed {
    id: ring

    readonly property var faces: (model as WheelModel)?.faces ?? []
    // The depth of the band that stays in sight.
    property real band: width * 0.18
    // The sectors take these colours in turn.
    property var tones: [Theme.stop, Theme.panelLight]
    property color ink: Theme.text
    // By value, what is written in a sector in place of the value itself.
    property var labels: []
    // What a sector shows. It fills the band, upright under the pointer, and reads `parent.value`.
    property Component mark: Lettering {
        readonly property int value: (parent as WheelMark)?.value ?? 0

        text: ring.labels[value] ?? value
        horizontalAlignment: Text.AlignHCenter
        color: ring.ink
        font.bold: true
        font.pixelSize: ring.band * 0.68

        // Upside down, each of these reads as the other. A font's own underline is drawn askew
        // by the software renderer once it is turned.
        Lettering {
            readonly property Text figure: parent as Text

            anchors.fill: parent
            text: figure.text === "6" || figure.text === "9" ? "_" : ""
            horizontalAlignment: Text.AlignHCenter
            color: figure.color
            font: figure.font
        }
    }

    // Half the way round from one face to the next, in degrees.
    function halfStep(index: int): real {
        const count = faces.length
        const step = faces[(index + 1) % count].angle - faces[index % count].angle
        return (step + 360) % 360 / 2
    }

    anchors.centerIn: parent
    height: width

    Item {
        readonly property int pixels: Math.round(width * Theme.stretchX)

        anchors.fill: parent
        layer.enabled: true
        layer.smooth: true
        layer.samples: 4
        layer.textureSize: Qt.size(pixels, pixels) // qmllint disable type

        Repeater {
            model: ring.faces.length

            Shape {
                id: sector

                required property int index
                readonly property real radius: ring.width / 2
                readonly property real before: ring.halfStep(index + ring.faces.length - 1)
                readonly property color tone: ring.tones[index % ring.tones.length]

                width: ring.width
                height: ring.height
                rotation: ring.faces[index].angle
                // One fully opaque part makes the software renderer blacken the layer's corners.
                opacity: 0.99

                ShapePath {
                    startX: sector.radius
                    startY: sector.radius
                    strokeColor: Theme.gold
                    strokeWidth: 2
                    fillGradient: RadialGradient {
                        centerX: sector.radius
                        centerY: sector.radius
                        centerRadius: sector.radius
                        focalX: centerX
                        focalY: centerY

                        GradientStop {
                            position: Math.max(0, 1 - ring.band / sector.radius)
                            color: Qt.darker(sector.tone, 1.5)
                        }
                        GradientStop {
                            position: 1 - 0.6 * ring.band / sector.radius
                            color: sector.tone
                        }
                        GradientStop { position: 1; color: Qt.lighter(sector.tone, 1.1) }
                    }

                    PathAngleArc {
                        moveToStart: false
                        centerX: sector.radius
                        centerY: sector.radius
                        radiusX: sector.radius - 2
                        radiusY: radiusX
                        startAngle: -90 - sector.before
                        sweepAngle: sector.before + ring.halfStep(sector.index)
                    }
                }

                WheelMark {
                    x: sector.radius - width / 2
                    y: 3
                    width: ring.band
                    height: ring.band
                    value: ring.faces[sector.index].value
                    sourceComponent: ring.mark
                }
            }
        }
    }
}
