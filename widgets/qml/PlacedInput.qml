import QtQuick
import Zelvane

// A field in which the agent types the placed text of that name.
Well {
    id: field

    required property string name
    readonly property ClipModel holder: Placed.holder // qmllint disable type
    readonly property TextModel model: (holder?.child(name) ?? null) as TextModel
    property string placeholder
    property bool masked: false
    readonly property alias input: input

    // The keyboard's Enter key.
    signal accepted

    width: 260
    height: Theme.touch + 4
    visible: model?.visible ?? false
    border.color: input.activeFocus ? Theme.gold : Theme.line
    border.width: input.activeFocus ? 2 : 1

    Lettering {
        x: input.leftPadding
        height: field.height
        visible: !input.text && !input.preeditText
        text: field.placeholder
        color: Theme.textMuted
    }

    TextInput {
        id: input

        anchors.fill: parent
        objectName: field.name
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        activeFocusOnTab: true
        text: field.model?.text ?? ""
        color: Theme.text
        selectionColor: Theme.gold
        selectedTextColor: Theme.textOnLight
        font.family: Theme.sans
        font.pixelSize: Theme.fontBody + 2
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                          | (field.masked ? Qt.ImhSensitiveData | Qt.ImhHiddenText : Qt.ImhNone)
        onTextEdited: field.model.text = text
        onAccepted: field.accepted()
    }
}
