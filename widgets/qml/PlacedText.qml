import QtQuick
import Zelvane

// Draws the placed text of that name, and nothing while the name is empty.
Lettering {
    required property string name
    readonly property ClipModel holder: Placed.holder // qmllint disable type
    readonly property TextModel model: (name && holder ? holder.child(name) : null) as TextModel
    // The colour of the text until its screen sets one.
    property color ink: Theme.text

    objectName: name
    visible: model?.visible ?? false
    text: model?.text ?? ""
    color: model?.color || ink
}
