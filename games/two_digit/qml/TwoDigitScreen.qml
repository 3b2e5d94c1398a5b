import QtQuick
import Zelvane

GameScreen {
    id: screen

    accent: Theme.twoDigitAccent
    title: "Two Digit"
    lobbyName: "double_closeGame1"
    closeName: "double_closeGame"
    playerName: "player_txt"
    gameIdName: "double_unique_id_txt"
    balanceName: "double_balance_txt"
    totalName: "double_total_bet_txt"
    winName: "double_total_win_txt"
    nextDrawName: "double_nextDraw_time1"
    countdownName: "double_time_txt"
    infoLineName: "double_info_txt"

    TwoDigitTimer {
        x: screen.countdownBox.x
        y: screen.countdownBox.y
        width: screen.countdownBox.width
        height: screen.countdownBox.height
    }

    DrawClock { name: "double_clock"; x: Theme.margin; y: 92 }
    DrawClock { name: "double_clock240"; x: Theme.margin; y: 92 }

    TwoDigitWheel {
        id: wheel

        x: 26
        y: 90
        width: 452
    }

    TwoDigitStrip {
        x: Theme.margin
        y: 548
    }

    TwoDigitBoard {
        x: 502
        y: 85
    }

    RandomPicks {
        x: 1276
        y: 91
        prefix: "doublRand_"
        counts: [5, 10, 15, 20, 25, 50, 75]
        buttonHeight: 65
    }

    CoinRack {
        id: coins

        prefix: "double_fun_coin_"
        values: [1, 2, 5, 10, 20, 50, 100, 500, 1000]
    }

    BetButtons {
        extraName: "double_tripple_btn"
        extraText: "Triple"
        doubleName: "double_double_btn"
        previousName: "double_previous_btn"
        clearName: "double_clear_btn"
        infoName: "double_info_btn"
        buyName: "double_buy_btn"
    }

    ClaimBox {
        fieldName: "double_claim_txt"
        buttonName: "double_claim_btn"
    }

    AutoClaimSwitch {
        name: "double_autoclaim_enable_btn"
    }

    WinPopup {
        name: "doublewin_popup"
        anchors.horizontalCenter: wheel.horizontalCenter
        anchors.bottom: wheel.bottom
    }

    BonusBursts {
        anchors.fill: wheel
        prefix: "double_wincoin"
    }

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "double_info_page"
        rules: [
            ["The draw", "Each draw gives a number from 00 to 99. The outer wheel shows its tens "
             + `digit and the inner wheel its units digit. ${common.bonus}`],
            ["The bets", "A double wins on the whole number. Andar wins on the units digit, and "
             + "Bahar on the tens digit."],
            ["Placing coins", `${common.chooseCoin}, then tap a spot. An arrow stakes the ten `
             + "doubles of its row or column. A random pick replaces the stakes on the doubles "
             + "with one coin on each of that many."],
            ["Changing the board", "Double and Triple multiply every stake, Previous brings back "
             + "the last ticket, and Clear takes everything back. A right click takes back the "
             + "stake of one spot, row or column."],
            ["Limits", "A ticket is 2 points or more. A double takes up to 1000 points; an Andar "
             + "or Bahar spot takes up to 10000."],
            common.buying(11), common.claiming
        ]
    }

    BetDetailsWindow {
        name: "double_betdetails_window"
    }
}
