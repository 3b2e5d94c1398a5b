import QtQuick

// Words in the terminal's type. Most texts come from the server, so none is read as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.fontBody
    verticalAlignment: Text.AlignVCenter
}
