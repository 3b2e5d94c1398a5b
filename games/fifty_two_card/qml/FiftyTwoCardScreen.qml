pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

GameScreen {
    accent: Theme.fiftyTwoCardAccent
    title: "Fifty-Two Card"
    lobbyName: "close_52Cards1"
    closeName: "close_card52"
    playerName: "card52_player_txt"
    gameIdName: "card52_unique_id_txt"
    balanceName: "card52_balance_txt"
    totalName: "card52_total_bet_txt"
    winName: "card52_total_win_txt"
    nextDrawName: "card52DrawTime"
    countdownName: "card52Timer_txt"
    infoLineName: "card52_info_txt"

    FiftyTwoCardWheel {
        id: wheel

        x: 10
        y: 94
        width: 444
    }

    FiftyTwoCardBoard {
        x: 456
        y: 85
        width: 896
        height: 458
    }

    CardStrip {
        id: strip

        x: Theme.margin
        y: 548
        width: Theme.designWidth - 2 * x
        count: 20

        FiftyTwoCardSlot {
            required property int index

            name: `card52Hst${index}`
            width: strip.slotWidth
        }
    }

    CoinRack {
        id: coins

        prefix: "card52Coin_"
        values: [1, 2, 5, 10, 50, 100, 500, 1000]
    }

    BetButtons {
        extraName: "LP_btn"
        extraText: "Lucky Point"
        doubleName: "card52_DoubleUp"
        previousName: "card52_Repeat"
        previousText: "Repeat"
        clearName: "card52_Clear"
        infoName: "card52_info_btn"
        buyName: "card52_Buy_btn"
    }

    ClaimBox {
        fieldName: "card52Claim_txt"
        buttonName: "card52_Claim_btn"
    }

    AutoClaimSwitch {
        name: "card52_autoclaim_enable_btn"
    }

    WinPopup {
        name: "card52_popup"
        anchors.horizontalCenter: wheel.horizontalCenter
        anchors.bottom: wheel.bottom
    }

    BonusBursts {
        anchors.fill: wheel
        prefix: "card52_bnsAnimation"
    }

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "card52_info_page"
        rules: [
            ["The draw", "Each draw gives one card of the full deck. The outer ring shows its rank "
             + `and the inner ring its suit. ${common.bonus}`],
            ["Placing coins", `${common.chooseCoin}, then tap a card. A suit button stakes the `
             + "thirteen cards of its row, and a rank button the four of its column. Lucky Point "
             + "puts one coin on a card chosen at random."],
            common.deckChanging, common.deckLimits, common.buying(10), common.claiming
        ]
    }

    BetDetailsWindow {
        name: "card52_betdetails_window"
    }
}
