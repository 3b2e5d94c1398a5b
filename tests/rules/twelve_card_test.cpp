/*
 * Checks the twelve card wheel game: the layout of its bet, the coins drawn on the cards, the spin
 * frame by frame, and the strip of earlier results. A visit enters the game, and a spin is started
 * by a win reply and then advanced by counted frames, 145 from the start to the rest. The
 * fixture's helpers read everything from clip states and visibility, so the checks depend on what
 * the screen shows.
 */
#include "tests/support/wheel_games.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the history field of a reply. Time and bonus follow from the result, so a slot can be
// checked against it: 23 gets the time 10:23 and the bonus 3.
QJsonObject history(const std::vector<int>& results) {
    QJsonArray entries;
    for (const int result : results) {
        entries.append(QJsonObject{{"win_no", result},
                                   {"draw_time", numbered("10:", result)},
                                   {"bonus_history", result % 10}});
    }
    return {{"history", entries}};
}

class TwelveCardTest : public WheelGameTest {
protected:
    TwelveCardTest() : WheelGameTest(twelve_card_wheel()) {}

    /// The state of a card's coin image; 0 while it is hidden.
    double coin_image(const QString& card) const {
        return visible(card + ".coins") ? state(card + ".coins") : 0;
    }

    QStringList highlighted() const {
        QStringList cards = names.spots;
        // State 3 is the highlighted one; the cards left keep the order of names.spots.
        cards.removeIf([this](const QString& card) { return state(card) != 3; });
        return cards;
    }

    /// The results on the strip, up to its first blank slot.
    std::vector<double> strip() const {
        std::vector<double> results;
        for (int i = 0; i < 10 && !placed(numbered("joker_history", i)).blank(); ++i) {
            results.push_back(state(numbered("joker_history", i)));
        }
        return results;
    }
};

TEST_F(TwelveCardTest, SendsSevenEmptyGroupSlotsBeforeTheTwelveCards) {
    visit();
    press("kings");
    stake("hearts_jack", 10);
    stake("diamonds_queen", 50);

    // The kings button stakes the selected coin of 2 on each king, which fills every third place
    // of the twelve. The group itself adds nothing to the seven leading slots.
    EXPECT_EQ(buy()["bet_values"], "[0,0,0,0,0,0,0,10,0,2,0,0,2,0,50,2,0,0,2]");
}

TEST_F(TwelveCardTest, ACardShowsItsLastCoinAndARepeatTheSelectedOne) {
    // The stakes come to 672 and are placed twice, once by hand and once by the repeat, which 1000
    // would not cover.
    visit(5000);
    for (int image = 1; const int coin : {2, 5, 10, 50, 100, 500}) {
        stake("hearts_jack", coin);
        EXPECT_EQ(coin_image("hearts_jack"), image++);
    }
    stake("clubs_king", 5);
    EXPECT_EQ(coin_image("hearts_jack"), 6);

    buy();
    EXPECT_EQ(coin_image("hearts_jack"), 0);

    choose_coin(100);
    tap(game.previous_button);
    // The repeat draws the selected coin, 100 with image 5, on both cards, whatever coins their
    // stakes were made with.
    EXPECT_EQ(coin_image("hearts_jack"), 5);
    EXPECT_EQ(coin_image("clubs_king"), 5);
    EXPECT_EQ(coin_image("clubs_queen"), 0);
}

TEST_F(TwelveCardTest, EveryCardComesToRestUnderThePointerAndAJokerBetweenTwo) {
    struct Stop {
        int result;
        double start;
        double rest;
    };
    // Each start is the rest plus 216 degrees, less a full turn in some rows: 180 + 216 - 360 =
    // 36. Both jokers rest at 15, midway between card 41 at 0 and card 32 at 30.
    const std::vector<Stop> stops{
        {11, 306, 90},  {12, 66, -150}, {13, 186, -30}, {21, 36, 180}, {22, 156, -60},
        {23, -84, 60},  {31, 126, -90}, {32, 246, 30},  {33, 6, 150},  {41, 216, 0},
        {42, -24, 120}, {43, 96, -120}, {51, 231, 15},  {52, 231, 15},
    };
    for (int place = 0; const auto& [result, start, rest] : stops) {
        SCOPED_TRACE(result);
        visit(1000, 6, {{"win_position", result}});
        EXPECT_EQ(rotation("joker2Wheels"), rest);

        start_spin(win_reply(result));
        EXPECT_EQ(rotation("joker2Wheels"), start);
        pass_frames(144);
        // One frame before the end the wheel is still 0.35 degrees off, and the last frame sets it
        // exactly on its rest and shows the result in the centre.
        EXPECT_NEAR(seen(rotation("joker2Wheels")), seen(rest) + 0.35, 1e-6);
        EXPECT_EQ(state("joker2Center"), 1);

        pass_frames(1);
        EXPECT_EQ(rotation("joker2Wheels"), rest);
        EXPECT_EQ(state("joker2Center"), result);
        // The first twelve stops are in the order of names.spots, so place finds the card. For the
        // jokers it is past the end, where mid() gives an empty list.
        EXPECT_EQ(highlighted(), names.spots.mid(place++, 1)) << "none for a joker";
        if (result < 51) {
            EXPECT_EQ(under_pointer("joker2Wheels"), result);
        }
    }
}

TEST_F(TwelveCardTest, TheWheelStandsInSilenceWhileTheMultiplierAndThePointerShow) {
    const auto on_show = [this] {
        QStringList clips{"inner_animation", "center_bns", "joker_wheel_pointer"};
        clips.removeIf([this](const QString& clip) { return !visible(clip); });
        return clips;
    };
    visit();
    EXPECT_THAT(on_show(), IsEmpty());
    // An earlier draw comes first, so that the next spin must also hide what that one left on
    // show.
    play_draw(win_reply(11));
    next_draw();

    start_spin(win_reply(22, 0, 3));
    heard();
    pass_frames(94);
    const double slowed_to = rotation("joker2Wheels");
    EXPECT_THAT(on_show(), ElementsAre("inner_animation"));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(state("joker2Center"), 1);

    // Frame 95 swaps the inner animation for the multiplier and the pointer. The wheel then keeps
    // its angle through frame 144, and frame 145 moves the multiplier on to its second state.
    pass_frames(1);
    EXPECT_THAT(on_show(), ElementsAre("center_bns", "joker_wheel_pointer"));
    EXPECT_THAT(heard(), ElementsAre("stop"));
    EXPECT_EQ(state("center_bns.bonus"), 3);

    pass_frames(49);
    EXPECT_EQ(rotation("joker2Wheels"), slowed_to);
    EXPECT_EQ(state("center_bns"), 1);

    pass_frames(1);
    EXPECT_THAT(on_show(), ElementsAre("center_bns", "joker_wheel_pointer"));
    EXPECT_EQ(state("center_bns"), 2);
}

TEST_F(TwelveCardTest, OnlyClearEndsTheHighlightOfTheDrawnCard) {
    visit();
    play_draw(win_reply(22));
    next_draw();
    // None of these touches the highlight: a new draw, a stake, a random pick or a purchase.
    stake("spades_queen", 2);
    press("random10");
    buy();
    EXPECT_THAT(highlighted(), ElementsAre("spades_queen"));

    press(names.clear);
    EXPECT_THAT(highlighted(), IsEmpty());
}

TEST_F(TwelveCardTest, TheStripIsFilledInPlaceAndForgottenOnlyAtTheLogin) {
    visit(1000, 50, history({11, 52, 23}));
    EXPECT_THAT(strip(), ElementsAre(11, 52, 23));
    EXPECT_EQ(state("joker_history2.bns"), 3);
    EXPECT_EQ(text("joker_history_time2"), "10:23");
    EXPECT_EQ(text("joker_history_time3"), "");

    play_draw(with(win_reply(31), history({31, 32, 33, 41})));
    // The history in the win reply is held back until the next draw. It is then written first, and
    // the start reply's single entry goes over slot 0, giving 51, 32, 33, 41.
    EXPECT_THAT(strip(), ElementsAre(11, 52, 23));
    next_draw(50, history({51}));
    EXPECT_THAT(strip(), ElementsAre(51, 32, 33, 41));

    visit(1000, 50, history({12, 13}));
    // Entering again overwrites just as many slots as the reply has entries, so 33 and 41 stay.
    EXPECT_THAT(strip(), ElementsAre(12, 13, 33, 41));

    stake("hearts_jack", 2);
    press(game.buy_button);
    // After this refusal the next visit starts from an empty strip, which leaves 42 alone on it.
    answer("bet", {{"status", false}, {"msg", "Expired"}});
    visit(1000, 50, history({42}));
    EXPECT_THAT(strip(), ElementsAre(42));
}

} // namespace
} // namespace zelvane::test
