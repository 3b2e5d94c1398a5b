import QtQuick

// A placed text in bold, centred in its box, that shrinks rather than spills over. Give it a size.
PlacedText {
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    font.bold: true
}
