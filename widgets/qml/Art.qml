import QtQuick

// A drawing from assets/art, rendered for the pixels that it covers on the stretched display.
// Give it a width and a height.
Image {
    // The file's name, without folder and ending.
    required property string drawing

    source: drawing && width > 0 && height > 0 && Window.width > 0
            ? `../../assets/art/${drawing}.svg` : ""
    sourceSize: Qt.size(Math.round(width * Window.width / Theme.designWidth),
                        Math.round(height * Window.height / Theme.designHeight))
}
