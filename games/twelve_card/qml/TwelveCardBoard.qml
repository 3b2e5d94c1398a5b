pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The kings, queens and jacks. Beside a card lie the last coin placed on it and its whole stake.
CardTable {
    id: board

    // The coin that each state of a card's `coins` shows.
    readonly property var coinIndex: [1, 2, 5, 10, 50, 100, 500]

    tone: Theme.felt(Theme.twelveCardAccent)
    ranks: [Deck.king, Deck.queen, Deck.jack]
    rankButtons: ["kings", "queens", "jacks"]
    suitButtons: Deck.suitNames

    spot: Placed {
        id: spot

        required property int index

        name: `${Deck.suitNames[Deck.suit(bay.card)]}_${Deck.rankName(bay.card)}`
        width: board.cellWidth
        height: board.cellHeight
        onStarted: flash.restart()

        CardBay {
            id: bay

            card: board.cardAt(spot.index)
            staked: coins.visible
            live: area.armed

            Placed {
                id: coins

                name: "coins"
                anchors.fill: parent

                Chip {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -10
                    width: 72
                    value: board.coinIndex[coins.visual_state] ?? 1
                }
            }

            StakeTag {
                y: parent.height - 20
                width: parent.width
                height: 32
            }
        }

        // Marks the card that has won.
        Plate {
            anchors.fill: parent
            visible: flash.running && spot.playing
            color: Qt.alpha(Theme.goldLight, 0.3)
            border.color: Theme.goldLight
            border.width: 4

            NumberAnimation on opacity {
                id: flash

                running: false
                from: 1
                to: 0.2
                duration: 600
                loops: 8
            }
        }

        Placed {
            id: area

            name: "bet_area"
            anchors.fill: parent
            pressable: true
        }
    }
}
