import QtQuick

// A drawing from assets/art, rendered for the pixels that it covers on the stretched display.
// Give it a width and a height.
Image {
    // The file's name, without folder and ending.
    required property string drawing

    // Waiting for the size saves rendering the drawing twice.
    source: drawing && sourceSize.width > 0 && sourceSize.height > 0
            ? `../../assets/art/${drawing}.svg` : ""
    sourceSize: Qt.size(Math.round(width * Window.width / Theme.designWidth),
                        Math.round(height * Window.height / Theme.designHeight))
}
