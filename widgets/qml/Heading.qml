import QtQuick

// The title of a game, a window or a passage.
Lettering {
    color: Theme.goldLight
    font.family: Theme.serif
    font.pixelSize: Theme.fontTitle
    font.bold: true
}
