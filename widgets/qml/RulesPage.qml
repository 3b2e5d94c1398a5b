pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A game's rules, set in two columns.
Placed {
    id: page

    // A `[heading, text]` for each passage.
    required property var rules

    Well {
        anchors.fill: parent
    }

    Grid {
        id: grid

        anchors.fill: parent
        anchors.margins: 2 * Theme.margin
        columns: 2
        flow: Grid.TopToBottom
        columnSpacing: 2 * Theme.margin
        rowSpacing: page.rules.length > 6 ? 20 : 48

        Repeater {
            model: page.rules

            Column {
                id: passage

                required property var modelData

                width: (grid.width - grid.columnSpacing) / 2
                spacing: 4

                Heading {
                    text: passage.modelData[0]
                    font.pixelSize: Theme.fontLarge
                }

                Lettering {
                    width: passage.width - Theme.margin
                    text: passage.modelData[1]
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                }
            }
        }
    }
}
