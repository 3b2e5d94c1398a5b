// Plays all seven games at random over a bad network, while audits watch from outside.
// ZELVANE_SOAK_DRAWS says for how many draws, and ZELVANE_SOAK_SEED with which day to begin.

#include <iostream>

#include "tests/bad_day/agent.h"
#include "tests/bad_day/balance_audit.h"
#include "tests/bad_day/draw_audit.h"
#include "tests/bad_day/feed_lines.h"
#include "tests/bad_day/live_audit.h"
#include "tests/bad_day/network.h"
#include "tests/bad_day/tally.h"

namespace zelvane::bad_day {
namespace {

/// Each day begins afresh from its own seed, so a fault late in a long run is quick to see again.
constexpr int draws_a_day = 50;
/// Far longer than its draws can take.
constexpr Duration longest_day = 24h;

class Day {
public:
    Day(unsigned seed, Figures& figures) : figures_(figures), world_(seed) {
        for (Witness* witness :
             std::initializer_list<Witness*>{&stakes_, &draws_, &live_, &balance_, &tally_}) {
            witnesses_.add(*witness);
        }
        fakes_.random.engine.seed(seed);
        launch();
    }

    void play(int draws) {
        const int goal = figures_["draws"] + draws;
        while (figures_["draws"] < goal && !testing::Test::HasFailure()) {
            step();
            if (world_.now() > longest_day) {
                world_.diary.fault("the agent gets no more draws played");
            }
        }
        figures_["balances compared"] += balance_.comparisons();
    }

private:
    void step() {
        world_.clock.advance(world_.dice.up_to(world_.dice.chance(0.5) ? 300ms : 3s));
        witnesses_.tell(&Witness::look);
        agent_.act();
        witnesses_.tell(&Witness::look);
        if (std::exchange(fakes_.system.exits, 0) > 0) {
            launch();
        }
    }

    // The clock outlives the application here, so the last timers have to run out first.
    void launch() {
        network_.hang_up();
        world_.clock.advance(3s);
        network_.hang_up();
        fakes_.speaker.heard.clear();
        world_.diary.note("the application starts");
        terminal_.emplace(QUrl("http://game.test"),
                          Device{world_.clock, fakes_.random, network_, feed_lines_, fakes_.records,
                                 secrets_, fakes_.speaker, fakes_.system});
    }

    Figures& figures_;
    World world_;
    Witnesses witnesses_;
    test::FakeDevice fakes_;
    test::FakeSecrets secrets_{world_.clock};
    std::optional<GameTerminal> terminal_;
    View view_{terminal_};
    Network network_{world_, view_, witnesses_};
    FeedLines feed_lines_{world_, witnesses_};
    Agent agent_{world_, view_, witnesses_};
    StakeAudit stakes_{world_, view_};
    DrawAudit draws_{world_, view_};
    LiveAudit live_{world_, view_};
    BalanceAudit balance_{world_, view_, stakes_};
    Tally tally_{view_, figures_};
};

int setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

TEST(BadDay, LosesNothing) {
    const int draws = setting("ZELVANE_SOAK_DRAWS", 400);
    ASSERT_GT(draws, 0);
    Figures figures;
    for (int seed = setting("ZELVANE_SOAK_SEED", 1); figures["draws"] < draws && !HasFailure();
         ++seed) {
        // Beforehand and flushed, for a crash leaves no time to say it.
        std::cout << "ZELVANE_SOAK_SEED=" << seed << '\n' << std::flush;
        Day(seed, figures).play(std::min(draws_a_day, draws - figures["draws"]));
    }
    for (const auto& [name, count] : figures) {
        std::cout << name << ": " << count << '\n';
    }
    EXPECT_GT(figures["balances compared"], 0);
}

} // namespace
} // namespace zelvane::bad_day
