import QtQuick
import Zelvane

// Draws the placed text of that name, and nothing while the name is empty.
Lettering {
    required property string name
    readonly property TextModel model:
        (name ? Placed.holder?.child(name) ?? null : null) as TextModel
    // The colour of the text until its screen sets one.
    property color ink: Theme.text

    objectName: name
    visible: model?.visible ?? false
    text: model?.text ?? ""
    color: model?.color || ink
}
