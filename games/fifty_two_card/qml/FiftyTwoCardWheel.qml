import QtQuick
import Zelvane

// The ring of ranks around the ring of suits, with the drawn card in the middle.
WheelRim {
    id: wheel

    WheelRing {
        id: ranks

        name: "crd52_numWheel"
        width: wheel.faceSize
        band: 54
        tones: [Theme.fiftyTwoCardAccent]
        labels: Deck.rankLetters
    }

    WheelRing {
        id: suits

        name: "crd52_symbWheel"
        width: ranks.width - 2 * ranks.band + 4
        band: 46
        tones: [Theme.ivory]

        mark: Item {
            id: mark

            SuitMark {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: 32
                suit: (mark.parent as WheelMark)?.value ?? 0
            }
        }
    }

    WheelHub {
        width: suits.width - 2 * suits.band + 4

        HubStar { visible: !centre.drawn }
        CardLight {}

        CardCentre {
            id: centre

            name: "card52_bonus"
            width: 90
            card: visual_state - 1

            CardMultiplier {}
        }
    }
}
