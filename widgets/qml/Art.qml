import QtQuick

// A drawing from assets/art, rendered for the pixels that it covers on the stretched display.
// Give it a width and a height.
Image {
    // The file's name, without folder and ending.
    required property string drawing
    readonly property size pixels:
        Qt.size(Math.round(width * Theme.stretchX), Math.round(height * Theme.stretchY))
    // Waiting for the size saves rendering the drawing twice.
    property bool sized: false

    source: sized && drawing ? `image://art/${drawing}` : ""
    onPixelsChanged: {
        if (pixels.width > 0 && pixels.height > 0) {
            sourceSize = pixels
            sized = true
        }
    }
}
