pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The amount won, and under it what each kind has won.
WinPopup {
    id: popup

    name: "youWin_PopUp"
    amountName: "wonTxt"

    Panel {
        y: popup.height - 4
        width: popup.width
        height: 62

        Row {
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: Theme.kindNames

                BarFigure {
                    required property string modelData

                    name: modelData + "WinTxt"
                    width: 100
                    height: 52
                    caption: modelData
                    ink: Theme.textGood
                }
            }
        }
    }
}
