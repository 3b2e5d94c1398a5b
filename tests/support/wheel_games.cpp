/*
 * Drives the four wheel games through one set of helpers. Each game has a WheelCase, built at its
 * first use, that pairs every spot with the text showing its stake by position. A test enters with
 * visit(), stakes coins, reads them back with board(), and sends them with buy(), while
 * next_draw() starts the following draw.
 */
#include "tests/support/wheel_games.h"

#include <cmath>

namespace zelvane::test {
namespace {

/// Every first part joined with every second part. The parts are separated by blanks.
QStringList crossed(const QString& firsts, const QString& seconds) {
    QStringList joined;
    // The first parts change slowest: "a b" with "1 2" gives a1, a2, b1, b2. The bet vector's
    // order rests on this.
    for (const QString& first : firsts.split(' ')) {
        for (const QString& second : seconds.split(' ')) {
            joined.append(first + second);
        }
    }
    return joined;
}

// The names are joined and split again at blanks, so no spot may contain one.
QStringList value_texts(const QStringList& spots) {
    return crossed(spots.join(' '), ".value_txt");
}

} // namespace

// The statics live until the program ends, which lets WheelGameTest keep a reference to the case.
const WheelCase& sixteen_card_wheel() {
    static const QStringList spots =
        crossed("hearts_A spades_A diamonds_A clubs_A", "ace jack queen king");
    static const WheelCase names{
        .game = sixteen_card_game,
        .spots = spots,
        .stake_texts = value_texts(spots),
        .win = "ace_total_win_txt",
        .next_draw = "aceDrawTime",
        .draw_counter = "ace_unique_id_txt",
        .clear = "ace_Clear",
        .win_popup = "acewin_popup",
    };
    return names;
}

const WheelCase& fifty_two_card_wheel() {
    static const QStringList spots = crossed("hrt_ spd_ dce_ clb_", "A 2 3 4 5 6 7 8 9 10 J Q K");
    static const WheelCase names{
        .game = fifty_two_card_game,
        .spots = spots,
        .stake_texts = value_texts(spots),
        .win = "card52_total_win_txt",
        .next_draw = "card52DrawTime",
        .draw_counter = "card52_unique_id_txt",
        .clear = "card52_Clear",
        .win_popup = "card52_popup",
    };
    return names;
}

const WheelCase& twelve_card_wheel() {
    static const QStringList spots = crossed("hearts_ spades_ diamonds_ clubs_", "jack queen king");
    static const WheelCase names{
        .game = twelve_card_game,
        .spots = spots,
        .stake_texts = value_texts(spots),
        .win = "joker2_total_win_txt",
        .next_draw = "joker2DrawTime",
        .draw_counter = "joker2_unique_id_txt",
        .clear = "joker2Clear",
        .win_popup = "you_win_popup",
    };
    return names;
}

const WheelCase& ten_number_wheel() {
    static const WheelCase names{
        .game = ten_number_game,
        .spots = crossed("fortune_bet", "0 1 2 3 4 5 6 7 8 9"),
        .stake_texts = crossed("bet_txt", "0 1 2 3 4 5 6 7 8 9"),
        .win = "fortune_total_win_txt",
        .next_draw = "nextDraw_time",
        .draw_counter = "unique_id_txt",
        .clear = "clear_btn",
        .win_popup = "nivo_youWin_popup",
    };
    return names;
}

double seen(double angle) {
    // Rounding down also brings negative angles into range: -90 gives -90 + 360 = 270, and 360
    // gives 0.
    return angle - 360 * std::floor(angle / 360);
}

void WheelGameTest::visit(double balance, int seconds_left, const QJsonObject& changes) {
    if (screen() == game.screen) {
        press(game.close_button);
    }
    // A start request left over from before would be older than the new one and would take the
    // answer that enter() gives.
    device.http.pending.clear();
    // The changes are applied last, so a "credit" among them replaces the balance.
    enter(seconds_left, with({{"credit", balance}}, changes));
}

void WheelGameTest::next_draw(int seconds_left, const QJsonObject& changes) {
    answer("start", with(start_reply(seconds_left), changes));
}

QString WheelGameTest::target(const QString& spot) const {
    // In the twelve card game a child of the spot takes the pointer, not the spot itself.
    return game.screen == twelve_card_game.screen ? QString(spot + ".bet_area") : spot;
}

void WheelGameTest::stake(const QString& spot, int coin, int times) const {
    choose_coin(coin);
    for (int i = 0; i < times; ++i) {
        press(target(spot));
    }
}

Shown WheelGameTest::board() const {
    Shown shown;
    for (int i = 0; i < names.spots.size(); ++i) {
        // An empty text means no stake. A text that is no number would be shown as 0. The result
        // is sorted by spot name, not in the order of the bet vector.
        if (const QString stake = text(names.stake_texts[i]); !stake.isEmpty()) {
            shown[names.spots[i]] = stake.toInt();
        }
    }
    return shown;
}

Variables WheelGameTest::buy() {
    press(game.buy_button);
    // Copied, because the answer below erases the request that holds the form.
    Variables form = request("bet").form;
    answer("bet", {{"status", true}, {"unique_id", 77}});
    return form;
}

QStringList WheelGameTest::sounds_of(const QString& path) {
    // Throws away earlier sounds, so that only those of this tap are returned.
    heard();
    tap(path);
    return heard();
}

int WheelGameTest::under_pointer(const QString& wheel) const {
    const QVariantList faces = placed<Wheel>(wheel).faces();
    const auto distance = [&](const QVariant& face) {
        // The remainder lies between -180 and 180, so its size is the shorter way round: a face at
        // 350 on a wheel turned by 20 gives 370, which is 10 away. On a tie the earlier face wins,
        // and the wheel must have at least one.
        return std::abs(std::remainder(face.toMap()["angle"].toDouble() + rotation(wheel), 360));
    };
    return std::ranges::min_element(faces, {}, distance)->toMap()["value"].toInt();
}

} // namespace zelvane::test
