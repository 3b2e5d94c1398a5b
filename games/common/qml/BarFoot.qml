import QtQuick

// Holds the figures at the foot of a bet bar.
Loader {
    // "single", "double" or "triple".
    required property string word
    // Whether the bar is a copy that rides on a board.
    required property bool carried
}
