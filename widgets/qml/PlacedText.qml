import QtQuick
import Zelvane

// Draws the placed text of that name. Most texts come from the server, so none is read as markup.
Text {
    required property string name
    readonly property TextModel model: (Placed.holder?.child(name) ?? null) as TextModel
    // The colour of the text until its screen sets one.
    property color ink: Theme.text

    objectName: name
    visible: model?.visible ?? false
    text: model?.text ?? ""
    textFormat: Text.PlainText
    color: model?.color || ink
    font.family: Theme.sans
}
