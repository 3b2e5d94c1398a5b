import QtQuick
import Zelvane

// The wheel of twelve cards, with the drawn card or joker in the middle.
WheelRim {
    id: wheel

    // The game numbers a card by its suit in the tens and its rank in the units; 5 is the jokers.
    function cardOf(suitRank: int): int {
        const suit = Math.floor(suitRank / 10) - 1
        const rank = suitRank % 10 - 1
        if (suit < 0) {
            return Deck.none
        }
        return suit < 4 ? Deck.card(suit, Deck.jack + rank) : Deck.redJoker + rank
    }

    CardRing {
        id: ring

        name: "joker2Wheels"
        width: wheel.faceSize
        tones: [Theme.twelveCardAccent, Theme.panelLight]
        cardWidth: 52
        cardOf: wheel.cardOf
    }

    WheelHub {
        width: ring.width - 2 * ring.band + 4

        HubRays {
            name: "inner_animation"
            wheelAngle: ring.rotation
        }

        JokerInnerWheel {
            anchors.fill: centre
            visible: !centre.drawn
        }

        Placed {
            id: pointer

            name: "joker_wheel_pointer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -10
            width: 26
            height: 31
            onStarted: nod.restart()

            Art {
                width: pointer.width
                height: pointer.height
                rotation: 180
                drawing: "wheel_pointer"

                NumberAnimation on y {
                    id: nod

                    running: false
                    from: 14
                    to: 0
                    duration: 500
                    loops: 3
                    easing.type: Easing.OutBounce
                }
            }
        }

        CardCentre {
            id: centre

            name: "joker2Center"
            width: 104
            card: wheel.cardOf(visual_state)
        }

        // The multiplier stands alone in the middle until the card appears.
        Placed {
            name: "center_bns"
            anchors.horizontalCenter: parent.horizontalCenter
            y: centre.y
            height: centre.drawn ? centre.height : centre.height / 2 - 5

            CardMultiplier {}
        }
    }
}
