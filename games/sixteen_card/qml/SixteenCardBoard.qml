pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The aces, kings, queens and jacks. A stake is a chip beside its card.
CardTable {
    id: board

    tone: Theme.felt(Theme.sixteenCardAccent)
    ranks: [Deck.ace, Deck.king, Deck.queen, Deck.jack]
    rankButtons: ["row_ace", "row_kings", "row_queens", "row_jacks"]
    suitButtons: Deck.suitNames.map(suit => `clm_${suit}`)

    spot: Placed {
        id: spot

        required property int index

        name: `${Deck.suitNames[Deck.suit(bay.card)]}_A${Deck.rankName(bay.card)}`
        width: board.cellWidth
        height: board.cellHeight
        pressable: true

        CardBay {
            id: bay

            card: board.cardAt(spot.index)
            staked: spot.visual_state === 2
            live: spot.armed

            Chip {
                id: chip

                width: parent.width
                visible: bay.staked
                value: Number(stake.text)
                text: ""

                FittedText {
                    id: stake

                    name: "value_txt"
                    anchors.centerIn: parent
                    width: chip.width * 0.6
                    ink: Theme.textOnLight
                    font.pixelSize: Theme.fontLarge + 1
                }
            }
        }
    }
}
