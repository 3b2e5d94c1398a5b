// Qt 6.4 cannot make a bound component in a Loader, so the ids around it are reached unbound.
// qmllint disable unqualified
import QtQuick
import Zelvane

// The place of a button in the header or footer. It stays empty in a game that names no button.
Loader {
    id: slot

    required property string name
    required property string text
    property string icon
    property color tone: Theme.slate
    property int fontSize: Theme.fontBody

    width: 110
    height: 54
    active: name !== ""

    sourceComponent: PushButton {
        name: slot.name
        text: slot.text
        icon: slot.icon
        tone: slot.tone
        fontSize: slot.fontSize
    }
}
