import QtQuick
import Zelvane

GameScreen {
    id: screen

    accent: Theme.liveAccent
    title: "Live Three Digit"
    lobbyName: "triple_backtolobby"
    closeName: "close_triple"
    balanceName: "tripple_balance_txt"
    totalName: "tripple_total_bet_txt"
    winName: "tripple_total_win_txt"
    countdownName: "tripple_time_txt"
    infoLineName: "tripple_info_txt"

    LiveClock {}

    LiveWheels {
        id: wheels

        accent: screen.accent
    }

    LastBonus {
        anchors.right: wheels.right
        anchors.top: wheels.top
    }

    DigitStrip {
        digitPrefixes: ["tripple_hst_", "double_hst_", "single_hst_"]
    }

    DigitBoards {
        accent: screen.accent
        singleName: "single_window"
        doubleName: "double_window"
        tripleName: "tripple_window"
        doublePickPrefix: "dbleRand_"
        triplePickPrefix: "tripleRand_"
        barFigures: LiveBarFigures {}
    }

    // It stays through the spin and the result, so it lies where the boards were.
    NoMorePlay {
        x: 282
        y: 512
    }

    CoinRack {
        id: coins

        prefix: "tripple_fun_coin_"
        values: [2, 5, 10, 50, 100]
    }

    RemoveNotice {
        visible: coins.removing
    }

    BetButtons {
        extraName: "triple90_remove_btn"
        extraText: "Remove"
        previousName: "tripple90_previous_btn"
        doubleOverPreviousName: "triple90_double_btn"
        clearName: "triple90_clear_btn"
        infoName: "triple90_info_btn"
    }

    ResultStars {
        name: "starsAnimation"
        anchors.fill: wheels
    }

    LiveWinPopup {
        anchors.horizontalCenter: wheels.horizontalCenter
        y: 382
    }

    CommonRules {
        id: common

        rack: coins
    }

    LiveInfoWindow {
        rules: [
            common.digitDraw,
            ["The bets", "A single wins 9 times its stake on the last digit. A double wins 90 "
             + "times its stake on the last two digits. A triple wins 900 times its stake on all "
             + "three."],
            ["The boards", "Tap a bar to bring its board in, and again to send it out. The tabs "
             + "of the triple board turn to each hundred; a green tab marks a page with stakes."],
            common.digitPlacing,
            ["Changing the board", `${common.digitRemoving} Double doubles every stake, Previous `
             + "brings back the last draw's stakes, and Clear takes everything back."],
            ["Limits", common.digitLimits],
            ["Playing", "There is no ticket to buy. Betting closes 5 seconds before the draw, and "
             + "the stakes that are then on the boards are played."]
        ]
    }

    NetworkErrorPopup {}
}
