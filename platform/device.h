#pragma once

#include <QUrl>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/random.h"
#include "platform/sockets.h"
#include "platform/speaker.h"
#include "platform/storage.h"

namespace zelvane {

/// What the application asks of the operating system.
class System {
public:
    virtual ~System() = default;

    virtual void exit_application() = 0;
    virtual void open_in_browser(const QUrl& url) = 0;

    /// Keeps the display lit while the application is in front. Asking again changes nothing.
    virtual void keep_awake() = 0;
};

/// Everything outside the terminal, handed in so that a test can stand in for any of it.
struct Device {
    Clock& clock;
    Random& random;
    Http& http;
    Sockets& sockets;
    Records& records;
    Secrets& secrets;
    Speaker& speaker;
    System& system;
};

} // namespace zelvane
