import QtQuick

// A rounded rectangle that stays sharp on a stretched display. The software renderer would enlarge
// a Rectangle's corners as pictures, so this one is drawn in the display's pixels and scaled back.
Item {
    id: plate

    property real radius: Theme.radius
    property alias color: shape.color
    property alias gradient: shape.gradient
    // Its width is in the display's pixels.
    property alias border: shape.border

    Rectangle {
        id: shape

        width: Math.round(plate.width * Theme.stretchX)
        height: Math.round(plate.height * Theme.stretchY)
        radius: plate.radius * Theme.stretchX
        transform: Scale { xScale: 1 / Theme.stretchX; yScale: 1 / Theme.stretchY }
    }
}
