/*
 * Acts as the user of a terminal's window. Paths are looked up afresh in the item tree under the
 * current screen, then turned into window coordinates at which mouse events are sent. Clicks aimed
 * by path or text wait for a frame first, so that they use positions from a finished layout. The
 * finger methods take their points as given.
 */
#include "tests/window_support/counter.h"

#include <stdexcept>

#include <QCursor>
#include <QQmlEngineExtensionPlugin>
#include <QTest>

Q_IMPORT_QML_PLUGIN(ZelvanePlugin)

namespace zelvane::test {
namespace {

QPointingDevice* touch_screen() {
    // One device serves the whole process, so a press, its moves and its release, all with point
    // id 0, belong to the same touch.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

} // namespace

Counter::Counter(const QUrl& base_url, const Device& device) : terminal(base_url, device) {
    // The display's own pointer would hover over the middle of every board.
    QCursor::setPos(0, 0);
    view.fit_screen();
    // A window that is not exposed draws no frames, and await_frame would then wait in vain.
    wait_until("the window", [this] { return view.isExposed() && view.isActive(); });
}

QQuickItem& Counter::item(const QString& path) const {
    const QString whole = numbered("screen_", terminal.screen_number()) + '.' + path;
    QQuickItem* found = view.rootObject();
    // On screen 6 the path "a.b" is sought as screen_6, then a, then b. Skipping empty parts drops
    // the dot left over by an empty path, which therefore finds the screen itself.
    for (const QString& name : whole.split('.', Qt::SkipEmptyParts)) {
        found = found ? named_child(*found, name) : nullptr;
    }
    if (!found) {
        refuse("No item " + whole);
    }
    return *found;
}

bool Counter::shows_screen(int number) const {
    return named_child(*view.rootObject(), numbered("screen_", number)) != nullptr;
}

double Counter::state(const QString& path) const {
    return item(path).property("visual_state").toDouble();
}

QString Counter::text(const QString& path) const {
    return visible(path) ? text_of(item(path)) : QString();
}

void Counter::await_frame() {
    bool drawn = false;
    const QObject listener;
    // As the context object, the listener ends the connection when it is destroyed, before `drawn`
    // is. It also brings the call to this thread if frames are swapped on a render thread.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &listener, [&] { drawn = true; });
    view.update();
    wait_until("a frame", [&] { return drawn; });
}

void Counter::await_screen(int number) const {
    wait_until(numbered("screen ", number), [&] { return shows_screen(number); });
}

QPoint Counter::aim_at(const QString& path) {
    await_frame();
    // A click at a hidden item's place would land on whatever is drawn there instead.
    if (!visible(path)) {
        refuse(path + " is hidden");
    }
    return centre_of(item(path)).toPoint();
}

void Counter::click_at(QPoint point, Qt::MouseButton button) {
    QTest::mouseClick(&view, button, {}, point);
}

void Counter::click_text(const QString& path, const QString& text) {
    await_frame();
    // The whole text must match, and the first visible match in tree order is clicked.
    for (const QQuickItem* inner : items_in(item(path))) {
        if (inner->isVisible() && text_of(*inner) == text) {
            click_at(centre_of(*inner).toPoint());
            return;
        }
    }
    refuse(path + " does not show " + text);
}

void Counter::put_finger(QPoint point) {
    QTest::touchEvent(&view, touch_screen()).press(0, point);
}

void Counter::slide_finger(QPoint point) {
    QTest::touchEvent(&view, touch_screen()).move(0, point);
}

void Counter::lift_finger(QPoint point) {
    QTest::touchEvent(&view, touch_screen()).release(0, point);
}

void Counter::type(const QString& path, const QString& text) {
    click(path);
    // Selecting everything makes the first typed character replace the old contents. An empty text
    // types nothing and leaves them in place. Characters have to be in Latin-1 to survive the
    // conversion.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text) {
        QTest::keyClick(&view, character.toLatin1());
    }
}

void Counter::submit_login(const QString& user, const QString& password) {
    type("username_txt", user);
    type("password_txt", password);
    click("submit_btn");
}

} // namespace zelvane::test
