import QtQuick
import Zelvane

GameScreen {
    id: screen

    accent: Theme.threeDigitAccent
    title: "Three Digit"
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
        id: coins

        prefix: "tripple_fun_coin_"
        values: [1, 2, 5, 10, 50, 100, 500, 1000]
    }

    RemoveNotice {
        visible: coins.removing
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

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "triple_info_page"
        rules: [
            common.digitDraw,
            ["The bets", "A single wins on the last digit, a double on the last two digits and a "
             + "triple on all three. Tap a bar to bring its board in. The tabs of the triple board "
             + "turn to each hundred."],
            common.digitPlacing,
            ["Changing the board", `${common.digitRemoving} Double doubles every stake, Previous `
             + "brings back the last ticket, and Clear takes everything back."],
            ["Limits", `A ticket is 2 points or more. ${common.digitLimits}`],
            common.buying(11),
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
