import QtQuick

// A placed sentence of any length. It wraps, then shrinks, and is cut only when it would become too
// small to read. Give it a size.
FittedText {
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontCaption
    elide: Text.ElideRight
}
