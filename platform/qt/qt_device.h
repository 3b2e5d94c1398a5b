#pragma once

#include "platform/device.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_http.h"
#include "platform/qt/qt_random.h"
#include "platform/qt/qt_records.h"
#include "platform/qt/qt_secrets.h"
#include "platform/qt/qt_sockets.h"
#include "platform/qt/qt_speaker.h"
#include "platform/qt/qt_system.h"

namespace zelvane {

/// The device that the terminal runs on. Make it after the `QGuiApplication`. Making it costs next
/// to nothing: each system service is reached when it is first needed.
class QtDevice {
public:
    Device device() {
        return {clock_, random_, http_, sockets_, records_, secrets_, speaker_, system_};
    }

private:
    QtClock clock_;
    QtRandom random_;
    QtHttp http_;
    QtSockets sockets_;
    QtRecords records_;
    QtSecrets secrets_;
    QtSpeaker speaker_;
    QtSystem system_;
};

} // namespace zelvane
