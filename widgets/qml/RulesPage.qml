pragma ComponentBehavior: Bound
import QtQuick

// A game's rules, set in two columns.
Well {
    id: page

    // A `[heading, text]` for each passage.
    required property var rules

    Flow {
        id: columns

        anchors.fill: parent
        anchors.margins: 2 * Theme.margin
        flow: Flow.TopToBottom
        spacing: 2 * Theme.margin

        Repeater {
            model: page.rules

            Column {
                id: passage

                required property var modelData

                width: (columns.width - columns.spacing) / 2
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
