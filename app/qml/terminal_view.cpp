#include "app/qml/terminal_view.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QThreadPool>

#include "app/qml/artwork.h"

namespace zelvane {
namespace {

const QKeyEvent* back_key(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return nullptr;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape ? key : nullptr;
}

} // namespace

TerminalView::TerminalView(GameTerminal& terminal) : terminal_(terminal) {
    if (QQuickStyle::name() != "Basic") {
        QQuickStyle::setStyle("Basic");
    }
    // Qt would wait 5 ms before it draws what a press has changed.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Qt's painter shares even a button's fill out among this pool, and waking many threads costs
    // more than the fill.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    setTitle("Zelvane");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    engine()->addImportPath("qrc:/qt/qml");
    engine()->addImageProvider("art", new Artwork);
    // With its size known from the start, the first screen's artwork is rendered only once.
    setInitialProperties({{"terminal", QVariant::fromValue(&terminal)},
                          {"width", screen()->size().width()},
                          {"height", screen()->size().height()}});
    setSource(QUrl("qrc:/qt/qml/Zelvane/app/qml/TerminalWindow.qml"));

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    terminal_.onDeactivate();
                }
            });
}

void TerminalView::fit_screen() {
    // Without a window manager nothing else would size the window or give it the keys.
    setGeometry(screen()->geometry());
    showFullScreen();
    requestActivate();
}

bool TerminalView::event(QEvent* event) {
    if (const QKeyEvent* key = back_key(event)) {
        take_back_key(*key);
        event->accept();
        return true;
    }
    const bool handled = QQuickView::event(event);
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        // Qt hovers under a finger that slides, and would go on doing so where it was lifted.
        QEvent leave(QEvent::Leave);
        QQuickView::event(&leave);
    }
    return handled;
}

// The key is taken on every screen, or Android would leave the application. Holding it down is
// one press: a repeat would carry on from a game through the lobby and out.
void TerminalView::take_back_key(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
        terminal_.key_down_fn();
    }
}

} // namespace zelvane
