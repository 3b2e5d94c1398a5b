#pragma once

#include <QQuickView>
#include <QtQml/qqmlregistration.h>

#include "app/game_terminal.h"

namespace zelvane {

/// The terminal's one window. It draws the current screen, and passes on the BACK key and the
/// application's move to the background.
class TerminalView : public QQuickView {
public:
    explicit TerminalView(GameTerminal& terminal);

    /// Shows the window over the whole display.
    void fit_screen();

protected:
    bool event(QEvent* event) override;

private:
    void take_back_key(const QKeyEvent& key);

    GameTerminal& terminal_;
};

/// The name under which QML knows the `GameTerminal`.
struct TerminalModel {
    Q_GADGET
    QML_FOREIGN(zelvane::GameTerminal)
    QML_NAMED_ELEMENT(TerminalModel)
    QML_UNCREATABLE("made by the program")
};

} // namespace zelvane
