/*
 * Lets the application exit, open links and keep the display lit; only the last uses the worker.
 */
#pragma once

#include "platform/device.h"
#include "platform/qt/worker.h"

namespace zelvane {

class QtSystem final : public System {
public:
    void exit_application() override;
    void open_in_browser(const QUrl& url) override;
    void keep_awake() override;

private:
    bool awake_ = false;
    Worker worker_;
};

} // namespace zelvane
