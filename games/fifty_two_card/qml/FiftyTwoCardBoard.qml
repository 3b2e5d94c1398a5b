pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

// The whole deck. A stake is a label across the foot of its card.
CardTable {
    id: board

    readonly property var suitCodes: ["hrt", "spd", "dce", "clb"]

    tone: Theme.felt(Theme.fiftyTwoCardAccent)
    ranks: Deck.rankLetters.map((letter, rank) => rank)
    rankButtons: Deck.rankLetters.map(letter => `clm_${letter}`)
    suitButtons: suitCodes.map(suit => `row_${suit}`)

    spot: Placed {
        id: spot

        required property int index
        readonly property bool staked: visual_state === 2

        name: `${board.suitCodes[Deck.suit(index)]}_${Deck.rankLetters[Deck.rank(index)]}`
        width: board.cellWidth
        height: board.cellHeight
        pressable: true

        PlayingCard {
            x: 2
            y: spot.staked ? 2 : 7
            width: spot.width - 2 * x
            card: spot.index
            color: spot.staked ? Theme.goldLight : Theme.ivory

            CardShade {
                visible: !spot.armed && !spot.staked
            }
        }

        StakeTag {
            x: 1
            y: spot.height - height - 2
            width: spot.width - 2 * x
        }
    }
}
