pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// A placed table. Only the rows in sight are drawn; a tap selects one and a drag scrolls.
Placed {
    id: grid

    readonly property GridModel table: model as GridModel
    readonly property var headers: table?.headers ?? []
    // Columns of dates and ticket ids need more room than those of amounts.
    readonly property var shares:
        headers.map(header => header === "Ticket ID" ? 2.1 : /Time|Date/.test(header) ? 1.7 : 1)
    readonly property var columnWidths: {
        const total = shares.reduce((sum, share) => sum + share, 0)
        return shares.map(share => Math.floor((width - thumb.width) * share / total))
    }

    Well {
        anchors.fill: parent
        radius: head.radius
    }

    Plate {
        id: head

        z: 1
        width: grid.width
        height: 40
        radius: 3
        border.color: Theme.line
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.slate }
            GradientStop { position: 1; color: Theme.panelLight }
        }

        Row {
            Repeater {
                model: grid.headers.length

                Lettering {
                    required property int index

                    width: grid.columnWidths[index] ?? 0
                    height: head.height
                    text: grid.headers[index]
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.goldLight
                    font: Theme.textFormat1

                    Divider {
                        visible: parent.x > 0
                        height: grid.height
                    }
                }
            }
        }
    }

    ListView {
        id: list

        x: 1
        y: head.height
        width: grid.width - 2 * x
        height: grid.height - y - 1
        clip: true
        reuseItems: true
        // Rows beyond the edge would be made in the background, where a new reply trips over them.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        model: grid.table?.rows ?? null

        delegate: Rectangle {
            id: row

            required property int index
            required property var cells
            readonly property bool selected: index === grid.table?.selected_index

            width: list.width
            height: Theme.touch
            color: selected ? Theme.gold : index % 2 ? Theme.panel : Theme.well

            Row {
                Repeater {
                    model: grid.headers.length

                    Lettering {
                        required property int index

                        width: grid.columnWidths[index] ?? 0
                        height: row.height
                        leftPadding: Theme.margin
                        text: row.cells?.[index] ?? ""
                        elide: Text.ElideRight
                        color: row.selected ? Theme.textOnLight : Theme.text
                        font: Theme.textFormat2
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: grid.table.selected_index = row.index
            }
        }
    }

    ScrollThumb {
        id: thumb

        x: grid.width - width
        y: list.y
        height: list.height
        view: list
    }
}
