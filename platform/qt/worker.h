#pragma once

#include <functional>

#include <QObject>
#include <QThread>

namespace zelvane {

/// A thread for system services that may block, so that the display never waits for them.
/// It starts with its first task.
class Worker {
public:
    Worker() = default;
    ~Worker();
    Q_DISABLE_COPY_MOVE(Worker)

    /// Runs `task` on the thread, after the tasks given before it.
    void run(std::function<void()> task);

    /// The parent for objects that tasks make. They end with the worker, on its thread.
    QObject* home() const { return home_; }

private:
    QThread thread_;
    QObject* home_ = nullptr;
};

} // namespace zelvane
