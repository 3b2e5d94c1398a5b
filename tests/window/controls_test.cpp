/*
 * Walks the items on the screens to check that the model's clips are drawn and that controls can
 * be pressed. One walk goes down the Clip tree beside the QQuickItem tree and matches them by
 * object name. The other clicks at the centre of each control in sight and sees which item the
 * press arrives at. An event filter swallows that press, so the screen stays as it was while the
 * controls are tried one after another.
 */
#include <QCoreApplication>

#include "display/qml/placed.h"
#include "tests/window/play_test.h"
#include "widgets/calendar.h"

namespace zelvane::test {
namespace {

// Compared with an item's own width and height, not with its size once mapped to the scene.
constexpr double finger = 44;

/// Notes which item a press reaches, and keeps the press from acting.
class PressCatcher : public QObject {
public:
    // A filter on the application sees an event before its receiver does. Qt drops it when this
    // object is destroyed, so it works just for the scope that holds the catcher.
    PressCatcher() { qApp->installEventFilter(this); }

    QQuickItem* reached = nullptr;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* item = qobject_cast<QQuickItem*>(watched);
        // A text is offered every press, in case it holds a link, and passes it on.
        if (!item || item->inherits("QQuickText") || event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        reached = item;
        // Returning true keeps the press from the item, and accepting it keeps Qt Quick from
        // offering it to the items beneath, which would overwrite the one noted.
        event->accept();
        return true;
    }
};

bool is_control(const QQuickItem& item) {
    const auto* placed = qobject_cast<const Placed*>(&item);
    return item.isVisible() && (placed ? placed->armed() : item.inherits("QQuickTextInput"));
}

bool is_parked(const QQuickItem& item) {
    // Begins at the holder, not at the item, and goes outwards. One holder left of zero is enough:
    // a button at x = 20 in a window at x = -500 is parked.
    for (const Placed* outer = Placed::around(item); outer; outer = Placed::around(*outer)) {
        if (outer->model() != nullptr && outer->model()->position().x() < 0) {
            return true;
        }
    }
    return false;
}

void expect_within_reach(Counter& counter, QQuickItem& control) {
    SCOPED_TRACE(path_of(control).toStdString());
    const PressCatcher catcher;
    counter.click_at(centre_of(control).toPoint());
    EXPECT_EQ(catcher.reached, &control)
        << (catcher.reached ? qPrintable(path_of(*catcher.reached)) : "");

    const QRectF area = control.mapRectToScene(control.boundingRect());
    EXPECT_TRUE(counter.view.rootObject()->boundingRect().contains(area)) << "It is cut off";
    const Placed* holder = Placed::around(control);
    // What lies directly in a calendar is let off the size rule, but it must still be uncut and
    // get its press.
    if (!qobject_cast<Calendar*>(holder->model())) {
        EXPECT_GE(std::min(control.width(), control.height()), finger);
    }
}

/// Of every armed control in sight inside the item at that path.
void expect_controls_within_reach(Counter& counter, const QString& path) {
    counter.await_frame();
    int controls = 0;
    for (QQuickItem* item : items_in(counter.item(path))) {
        // A calendar's backing is what its cells stand on.
        if (is_control(*item) && !is_parked(*item) && item->objectName() != "backing") {
            expect_within_reach(counter, *item);
            ++controls;
        }
    }
    // With no control found the loop would check nothing and pass, so a window without any armed
    // control fails here.
    EXPECT_GT(controls, 0) << qPrintable(path);
}

/// Brings out whatever is built only when it is needed.
void reveal(const Clip& holder, Clip& clip) {
    if (auto* calendar = qobject_cast<Calendar*>(&clip)) {
        calendar->open({2026, 3, 5});
    } else if (QString name = clip.objectName(); name.startsWith("tripple_window_")) {
        // For "tripple_window_3" this presses the sibling "tripple_select_3". The replacement
        // changes the string in place, which is why the name is a copy.
        holder.child(name.replace("window", "select"))->press();
    }
    clip.show();
}

void expect_children_drawn(const Clip& holder, const QQuickItem& holder_item) {
    for (Clip* clip : holder.findChildren<Clip*>(Qt::FindDirectChildrenOnly)) {
        // Read before the clip is revealed and put back after its children are checked, so a
        // hidden clip is hidden again before its next sibling is shown.
        const bool was_visible = clip->visible();
        reveal(holder, *clip);
        if (const QQuickItem* item = named_child(holder_item, clip->objectName())) {
            expect_children_drawn(*clip, *item);
        } else {
            // A clip without an item is reported and its children are skipped, but its siblings
            // are still checked.
            ADD_FAILURE() << qPrintable(path_of(holder_item) + " lacks " + clip->objectName());
        }
        clip->set_visible(was_visible);
    }
}

using ShellControls = WindowTest;

TEST_F(ShellControls, EveryPlacedObjectIsDrawnAndEveryControlIsWithinReach) {
    expect_controls_within_reach(*this, "");
    expect_children_drawn(*terminal.screen(), item(""));

    log_in();
    expect_controls_within_reach(*this, "");
    tap("changePwd");
    expect_controls_within_reach(*this, "changePwd_bg");
    expect_children_drawn(*terminal.screen(), item(""));
}

class GameControls : public PlayTest {
protected:
    void check(const QString& path) { expect_controls_within_reach(*this, path); }

    // Picking a day closes the calendar again, as pick_day in TicketPlay also expects, so it no
    // longer covers what the next step taps.
    void check_calendar(const QString& section, const QString& opener, const QString& calendar) {
        tap(info(section + '.' + opener));
        check(info(section + '.' + calendar));
        tap(info(section + '.' + calendar + ".day_11"));
    }

    // Needs a stake on the board, which the caller's taps have put there: the ticket bought here
    // is the one picked from the history grid to open its details.
    void check_ticket_windows() {
        tap(game.buy_button);
        check("");
        tap(game.info_button);
        check(game.info_page);
        if (&game == &three_digit_screen) {
            check_calendar("info_gamehistory", "rprtFrmCalendar", "historyFromCalendar");
            check_calendar("info_gamehistory", "rprtToCalendar", "historyToCalendar");
        }
        click_text(info("info_gamehistory.history_grid"), server.tickets(game.game_id).back().id);
        tap(info("info_gamehistory.details_btn"));
        check(game.details_window);
        tap(game.details_window + ".close_btn");

        tap(info("result_btn"));
        check(game.info_page);
        check_calendar("info_result", "clander1", "resultCalendar");
        tap(info("report_btn"));
        check(game.info_page);
        check_calendar("info_report", "calend1", "reportFromCalendar");
        check_calendar("info_report", "calend2", "reportToCalendar");
    }
};

TEST_P(GameControls, EveryPlacedObjectIsDrawnInsideItsHolder) {
    // A digit board is built when it first comes in.
    stake();
    expect_children_drawn(*terminal.screen(), item(""));
    await_frame();
}

TEST_P(GameControls, EveryArmedControlIsWithinReachOfAFinger) {
    for (const QString& path : row.taps) {
        tap_through({path});
        // A board that is in covers much of the screen.
        if (path.contains("_window") && !path.endsWith("Bar")) {
            // The first part of the path is the board: "double_window2.point_47" gives
            // "double_window2".
            check(path.section('.', 0, 0));
        }
    }
    check("");
    if (&game == &live_screen) {
        tap(game.info_button);
        check(game.info_page);
    } else {
        check_ticket_windows();
    }
}

INSTANTIATE_TEST_SUITE_P(Ticket, GameControls, testing::ValuesIn(ticket_plays), game_name);
INSTANTIATE_TEST_SUITE_P(Live, GameControls, testing::Values(live_play), game_name);

} // namespace
} // namespace zelvane::test
