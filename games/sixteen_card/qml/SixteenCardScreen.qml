pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

GameScreen {
    id: screen

    // The game counts the deck from 1.
    function cardOf(deckNumber: int): int {
        return deckNumber - 1
    }

    accent: Theme.sixteenCardAccent
    title: "Sixteen Card"
    lobbyName: "close_ace1"
    closeName: "close_ace"
    playerName: "ace_player_txt"
    gameIdName: "ace_unique_id_txt"
    balanceName: "ace_balance_txt"
    totalName: "ace_total_bet_txt"
    winName: "ace_total_win_txt"
    nextDrawName: "aceDrawTime"
    countdownName: "aceTimer_txt"
    infoLineName: "ace_info_txt"

    WheelRim {
        id: wheel

        x: 26
        y: 90
        width: 452

        CardRing {
            id: ring

            name: "aceWheel"
            width: wheel.faceSize
            cardWidth: 44
            cardOf: screen.cardOf
        }

        WheelHub {
            width: ring.width - 2 * ring.band + 4

            HubStar { visible: !centre.drawn }
            CardLight {}

            CardCentre {
                id: centre

                name: "aceCenter"
                card: screen.cardOf(visual_state)

                CardMultiplier {}
            }
        }
    }

    CardStrip {
        id: strip

        x: Theme.margin
        y: 548
        width: 478
        count: 10

        CardSlot {
            required property int index

            name: `aceHst${index}`
            timeName: `hst_t_${index}`
            bonusName: "bonus"
            width: strip.slotWidth
            card: screen.cardOf(visual_state)
        }
    }

    SixteenCardBoard {
        x: 502
        y: 85
        width: 706
        height: 564
    }

    CountdownRing {
        x: 1216
        y: 90
        time: (screen.model?.child(screen.countdownName) ?? null) as TextModel
    }

    RandomPicks {
        x: 1216
        y: 240
        width: 136
        prefix: "randomPick"
        counts: [4, 8, 10, 12]
        buttonHeight: 84
    }

    CoinRack {
        id: coins

        prefix: "aceCoin_"
        values: [1, 2, 5, 10, 50, 100, 500]
    }

    BetButtons {
        doubleName: "ace_DoubleUp"
        previousName: "ace_Repeat"
        previousText: "Repeat"
        clearName: "ace_Clear"
        infoName: "ace_info_btn"
        buyName: "ace_Buy_btn"
    }

    ClaimBox {
        fieldName: "aceClaim_txt"
        buttonName: "ace_Claim_btn"
    }

    AutoClaimSwitch {
        name: "card16_autoclaim_enable_btn"
    }

    WinPopup {
        name: "acewin_popup"
        anchors.horizontalCenter: wheel.horizontalCenter
        anchors.bottom: wheel.bottom
    }

    BonusBursts {
        anchors.fill: wheel
        prefix: "bonus_animation"
    }

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "ace_info_page"
        rules: [
            ["The draw", "The wheel carries the ace, king, queen and jack of each suit. The card "
             + `that stops under the pointer wins. ${common.bonus}`],
            ["Placing coins", `${common.chooseCoin}, then tap a card. A suit or rank button stakes `
             + "its four cards. A random pick replaces the board with one coin on each of 4, 8, 10 "
             + "or 12 cards."],
            common.deckChanging, common.deckLimits, common.buying(10), common.claiming
        ]
    }

    BetDetailsWindow {
        name: "vorra_betdetails_window"
    }
}
