/*
 * Feeds the mixer clips of one constant level, so that each expected sample is a plain sum, and
 * then checks that the real clips can be heard. Plays are added with play and time moves on only
 * through take, so no sound device or waiting is needed.
 */
#include "platform/qt/mixer.h"

#include <gmock/gmock.h>

namespace zelvane {
namespace {

using testing::Each;
using testing::Gt;

constexpr qsizetype tenth_second = samples_per_second / 10;

/// A clip that holds one level throughout.
struct Level {
    Level(qint16 level, qsizetype length) : samples(length, level) {}
    QByteArrayView bytes() const {
        // The view counts bytes, and a sample has two.
        return {reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2};
    }
    std::vector<qint16> samples;
};

// The second play starts halfway through the first: 1000 alone, 2000 while both sound, then 1000
// for the rest of the second.
TEST(Mixer, PlaysOverlapUntilTheyEndOrAreStopped) {
    const Level clip(1000, 2 * tenth_second);
    Mixer mixer;
    mixer.play(clip.bytes());
    EXPECT_THAT(mixer.take(tenth_second), Each(1000));
    mixer.play(clip.bytes());
    EXPECT_THAT(mixer.take(tenth_second), Each(2000));
    EXPECT_THAT(mixer.take(tenth_second), Each(1000));
    EXPECT_FALSE(mixer.playing());

    mixer.play(clip.bytes());
    mixer.stop_all();
    EXPECT_THAT(mixer.take(tenth_second), Each(0));
}

// A plain sum would give 12,000.
TEST(Mixer, ADozenPlaysInOneInstantAreNoLouderThanOne) {
    const Level clip(1000, tenth_second);
    Mixer mixer;
    for (int count = 0; count < 12; ++count) {
        mixer.play(clip.bytes());
    }
    EXPECT_THAT(mixer.take(tenth_second), Each(1000));
}

TEST(Mixer, LoudClipsTogetherNeitherWrapRoundNorHitFullScale) {
    for (const int sign : {1, -1}) {
        // Four clips with buffers of their own, unlike the repeated plays above. Their sum of
        // 72,000 is far beyond 16 bits, yet the result must be louder than one clip and stay below
        // full scale.
        const std::vector<Level> clips(4, Level(static_cast<qint16>(sign * 18'000), 1));
        Mixer mixer;
        for (const Level& clip : clips) {
            mixer.play(clip.bytes());
        }
        // The sign turns the negative case round, so the same bounds serve for both.
        EXPECT_THAT(sign * mixer.take(1)[0], testing::AllOf(Gt(18'000), testing::Lt(32'767)));
    }
}

TEST(Clips, EveryClipOfTheGamesIsThereAndAudible) {
    for (const char* name :
         {"click_snd",       "clicksnd",     "coin_click_snd", "coin_sound",  "bet_sound",
          "clearsnd",        "tripple_coin", "tripple_sound",  "tic_sound",   "place_bet_sound",
          "no_more_sound",   "cling_sound",  "for_wheel_end",  "finalbell",   "youwin",
          "coinWinSnd",      "winSound",     "got_my_ticket",  "selectSound", "tripple_wheel",
          "all_wheel_sound", "spinSound"}) {
        Mixer mixer;
        mixer.play(clip_samples(name));
        // Five seconds must be enough to finish a clip, as the last check shows.
        const std::vector<qint16> stream = mixer.take(5 * qsizetype{samples_per_second});
        EXPECT_EQ(stream.front(), 0) << name << " begins with a click";
        EXPECT_GT(std::ranges::max(stream), 3000) << name;
        EXPECT_FALSE(mixer.playing()) << name;
    }
}

} // namespace
} // namespace zelvane
