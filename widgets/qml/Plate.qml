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
    readonly property real stretchX: Window.width / Theme.designWidth || 1
    readonly property real stretchY: Window.height / Theme.designHeight || 1

    Rectangle {
        id: shape

        width: Math.round(plate.width * plate.stretchX)
        height: Math.round(plate.height * plate.stretchY)
        radius: plate.radius * plate.stretchX
        transform: Scale { xScale: 1 / plate.stretchX; yScale: 1 / plate.stretchY }
    }
}
