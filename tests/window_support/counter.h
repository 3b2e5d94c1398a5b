#pragma once

#include "app/qml/terminal_view.h"
#include "tests/window_support/items.h"
#include "tests/window_support/waiting.h"

namespace zelvane::test {

/// A terminal in its window, and the agent's eyes and hands in front of it.
///
/// Items are named by their paths from the screen: "dbl_double_window.point_7". Whatever is asked
/// of an item that is not there throws.
class Counter {
public:
    Counter(const QUrl& base_url, const Device& device);

    /// The empty path names the screen.
    QQuickItem& item(const QString& path) const;
    bool shows_screen(int number) const;
    bool visible(const QString& path) const { return item(path).isVisible(); }
    double state(const QString& path) const;
    /// What the agent reads there: nothing, while the item is hidden.
    QString text(const QString& path) const;
    QStringList texts(const QString& path) const { return texts_in(item(path)); }

    /// Waits until the window has been laid out and drawn as things stand.
    void await_frame();
    void await_screen(int number) const;

    /// The centre of a visible item, once it has been drawn.
    QPoint aim_at(const QString& path);
    void click_at(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void click(const QString& path) { click_at(aim_at(path)); }
    /// Clicks where a text is drawn inside an item.
    void click_text(const QString& path, const QString& text);
    void put_finger(QPoint point);
    void slide_finger(QPoint point);
    void lift_finger(QPoint point);
    void type(const QString& path, const QString& text);

    void submit_login(const QString& user, const QString& password);

    GameTerminal terminal;
    TerminalView view{terminal};
};

} // namespace zelvane::test
