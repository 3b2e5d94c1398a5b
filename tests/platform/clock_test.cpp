/*
 * Checks on the real event loop that tasks run by moment, equal moments in the order they were
 * added, and none early or from within call_at.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "platform/qt/qt_clock.h"

namespace zelvane {
namespace {

using namespace std::chrono_literals;

TEST(RealClock, RunsTasksInTheOrderOfTheirMomentsAndNeverEarly) {
    QtClock clock;
    std::string order;
    const auto add = [&](Duration moment, char name) {
        clock.call_at(moment, [&, moment, name] {
            EXPECT_GE(clock.elapsed(), moment);
            order += name;
        });
    };
    // Stays pending: a year must not overflow into a short delay.
    add(std::chrono::years(1), 'z');
    add(40ms, 'e');
    add(20'500us, 'b');
    add(20'500us, 'c');
    add(-1s, 'a');
    // Adds a task from within a task, ahead of the waiting 'e'.
    clock.call_at(30ms, [&] { add(35ms, 'd'); });
    EXPECT_EQ(order, "");

    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() >= 5; }));
    EXPECT_EQ(order, "abcde");
}

} // namespace
} // namespace zelvane
