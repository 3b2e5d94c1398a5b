import QtQuick
import Zelvane

// Draws the placed text of that name.
Lettering {
    required property string name
    readonly property TextModel model: (Placed.holder?.child(name) ?? null) as TextModel
    // The colour of the text until its screen sets one.
    property color ink: Theme.text

    objectName: name
    visible: model?.visible ?? false
    text: model?.text ?? ""
    color: model?.color || ink
}
