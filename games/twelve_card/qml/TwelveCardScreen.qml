pragma ComponentBehavior: Bound
import QtQuick
import Zelvane

GameScreen {
    accent: Theme.twelveCardAccent
    title: "Twelve Card"
    lobbyName: "close_joker2"
    closeName: "close_joker1"
    playerName: "joker2_player_txt"
    gameIdName: "joker2_unique_id_txt"
    balanceName: "joker2_balance_txt"
    totalName: "joker2_total_bet_txt"
    winName: "joker2_total_win_txt"
    nextDrawName: "joker2DrawTime"
    countdownName: "joker2Timer_txt"
    infoLineName: "joker2_info_txt"

    TwelveCardWheel {
        id: wheel

        x: 46
        y: 90
        width: 452
    }

    CardStrip {
        id: strip

        x: Theme.margin
        y: 548
        width: 518
        count: 10

        CardSlot {
            required property int index

            name: `joker_history${index}`
            timeName: `joker_history_time${index}`
            bonusName: "bns"
            width: strip.slotWidth
            card: wheel.cardOf(visual_state)
        }
    }

    TwelveCardBoard {
        x: 542
        y: 85
        width: 706
        height: 564
    }

    RandomPicks {
        x: 1256
        y: 97
        width: 96
        prefix: "random"
        counts: [4, 6, 8, 10]
        buttonHeight: 117
    }

    CoinRack {
        id: coins

        prefix: "joker2Coin_"
        values: [2, 5, 10, 50, 100, 500]
    }

    BetButtons {
        previousName: "joker2Repeat"
        previousText: "Repeat"
        clearName: "joker2Clear"
        infoName: "joker2_info_btn"
        buyName: "joker2Buy_btn"
    }

    WinPopup {
        name: "you_win_popup"
        anchors.horizontalCenter: wheel.horizontalCenter
        anchors.bottom: wheel.bottom
    }

    CommonRules {
        id: common

        rack: coins
    }

    InfoWindow {
        name: "joker2_info_page"
        rules: [
            ["The draw", "The wheel carries the king, queen and jack of each suit. The card that "
             + `stops under the pointer wins. ${common.bonus}`],
            ["Jokers", "A draw can also give the red or the black joker. The wheel then stops "
             + "between two cards, and the joker is shown in its middle."],
            ["Placing coins", `${common.chooseCoin}, then tap a card. A suit or rank button stakes `
             + "all its cards. A random pick replaces the board with one coin on each of 4, 6, 8 "
             + "or 10 cards."],
            ["Changing the board", "Repeat brings the last ticket back to an empty board, and "
             + "Clear takes everything back. A right click takes back the stake of one card, row "
             + "or column."],
            ["Limits", "A ticket is 2 points or more. A card takes up to 1000 points."],
            common.buying(10), common.tickets
        ]
    }

    BetDetailsWindow {
        name: "vorra_betdetails_window"
    }
}
