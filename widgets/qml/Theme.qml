pragma Singleton
import QtQuick

// Every colour, size and font of the terminal, named once.
QtObject {
    readonly property int designWidth: 1366
    readonly property int designHeight: 768
    readonly property color text: "#f6f1e4"
    readonly property string sans: "Liberation Sans"
}
