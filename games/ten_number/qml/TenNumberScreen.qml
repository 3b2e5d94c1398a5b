import QtQuick
import Zelvane

GameScreen {
    id: screen

    accent: Theme.tenNumberAccent
    title: "Ten Number"
    closeName: "close_spinvale"
    playerName: "player_txt"
    gameIdName: "unique_id_txt"
    balanceName: "fortuneBalance_txt"
    totalName: "fortune_total_bet_txt"
    winName: "fortune_total_win_txt"
    nextDrawName: "nextDraw_time"
    countdownName: "fortune_time_txt"
    infoLineName: "fortune_info_txt"

    TenNumberWheel {
        id: wheel

        x: Theme.margin
        y: 94
        width: 552
    }

    TenNumberBoard {
        id: board

        x: 580
        y: 88
        width: screen.width - Theme.margin - x
        height: 426
    }

    TenNumberStrip {
        x: board.x
        y: board.y + board.height + Theme.gap
        width: board.width
    }

    CoinRack {
        id: coins

        prefix: "fortune_coin_"
        values: [5, 10, 50, 100, 500]
    }

    BetButtons {
        doubleName: "fortune_double_bet"
        previousName: "fortune_previous_btn"
        clearName: "clear_btn"
        infoName: "fortune_info_btn"
        buyName: "buy_btn"
    }

    WinPopup {
        name: "nivo_youWin_popup"
        anchors.horizontalCenter: wheel.horizontalCenter
        anchors.bottom: wheel.bottom
    }

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "fortune_info_page"
        rules: [
            ["The draw", "Each draw gives a number from 0 to 9: the one that stops under the "
             + `pointer. ${common.bonus}`],
            ["Placing coins", `${common.chooseCoin}, then tap a number. Odd puts that coin on each `
             + "of 1, 3, 5, 7 and 9, and Even on each of 0, 2, 4, 6 and 8."],
            ["Changing the board", "Double doubles every stake, Previous brings back the last "
             + "ticket, and Clear takes everything back."],
            ["Limits", "A number takes up to 5000 points."],
            common.buying(10), common.tickets
        ]
    }

    BetDetailsWindow {
        name: "fortune_betdetails_window"
    }
}
