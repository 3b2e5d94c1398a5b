import QtQuick
import Zelvane

GameScreen {
    id: screen

    accent: Theme.threeDigitAccent
    title: "Three Digit Draw"
    closeName: "close_triple"
    balanceName: "tripple_balance_txt"
    totalName: "tripple_total_bet_txt"
    winName: "tripple_total_win_txt"
    nextDrawName: "nextDraw_time1"
    countdownName: "tripple_time_txt"
    infoLineName: "tripple_info_txt"

    DigitWheels {
        id: wheels

        accent: screen.accent
        centre: [
            HubRays { name: "inner_rotating_wheel"; wheelAngle: wheels.unitsAngle },
            HubStar { visible: !result.visible },
            HubResult { id: result; name: "tripleCenter"; numberName: "winTxt" }
        ]

        Placed {
            name: "winGlow"
            anchors.fill: parent

            DigitWindow {
                Art {
                    anchors.fill: parent
                    drawing: "result_window_three"
                }
            }
        }
    }

    DigitStrip {
        digitPrefixes: ["single_hst_", "double_hst_", "tripple_hst_"]
        timePrefix: "hst_t_"
        bonusPrefix: "tripple_hst_bonus"
    }

    DigitBoards {
        accent: screen.accent
        singleName: "single_window2"
        doubleName: "double_window2"
        tripleName: "tripple_window2"
        doublePickPrefix: "dblRand_"
        triplePickPrefix: "tripRand_"

        barFigures: Column {
            spacing: 4

            BarFigure { name: "bet_txt"; width: parent.width; caption: "Play" }
            BarFigure { name: "win_txt"; width: parent.width; caption: "Win"; ink: Theme.textGood }
        }
    }

    CoinRack {
        prefix: "tripple_fun_coin_"
        values: [1, 2, 5, 10, 50, 100, 500, 1000]
    }

    BetButtons {
        extraName: "triple_remove_btn"
        extraText: "Remove"
        previousName: "tripple_previous_btn"
        doubleOverPreviousName: "triple_double_btn"
        clearName: "triple_clear_btn"
        infoName: "triple_info_btn"
        buyName: "triple_buy_btn"
    }

    WinPopup {
        name: "tripplewin_popup"
        anchors.horizontalCenter: wheels.horizontalCenter
        anchors.bottom: wheels.bottom
    }

    BonusBursts {
        anchors.fill: wheels
        prefix: "tripple_wincoin"
    }

    InfoWindow {
        name: "triple_info_page"
        rules: [
            ["The draw", "Each draw gives a number from 000 to 999. The outer wheel shows its "
             + "hundreds digit, the middle wheel its tens digit and the inner wheel its units "
             + "digit. A draw may carry a bonus multiplier, which is shown under the result."],
            ["The bets", "A single wins on the last digit, a double on the last two digits and a "
             + "triple on all three. Tap a bar to bring its board in. The tabs of the triple board "
             + "turn to each hundred."],
            ["Placing coins", "Choose a coin of 1, 2, 5, 10, 50, 100, 500 or 1000, then tap a "
             + "spot. An arrow stakes the ten spots of its row or column. A random pick replaces "
             + "the stakes on the hundred spots on show with one coin on each of that many."],
            ["Changing the board", "After Remove, each tap takes the last coin off a spot, until "
             + "you choose a coin again. Double doubles every stake, Previous brings back the last "
             + "ticket, and Clear takes everything back."],
            ["Limits", "A ticket is 2 points or more. A single takes up to 10000 points, a double "
             + "up to 1000 and a triple up to 100."],
            ["Buying", "Buy turns the board into a ticket. Betting closes 11 seconds before the "
             + "draw, and stakes that are still on the board are then bought automatically."],
            ["Claiming", "Select a ticket under History and press Claim, or press Claim All."]
        ]

        ClaimNotice {
            x: 474
            y: 612
        }
    }

    BetDetailsWindow {
        name: "triple_betdetails_window"
    }
}
