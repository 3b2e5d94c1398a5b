/*
 * Queues tasks to an object that lives on the thread, whose event loop runs them in order.
 */
#include "platform/qt/worker.h"

namespace zelvane {

Worker::~Worker() {
    // A task already running is finished first.
    thread_.quit();
    thread_.wait();
}

void Worker::run(std::function<void()> task) {
    if (home_ == nullptr) {
        home_ = new QObject;
        home_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, home_, &QObject::deleteLater);
        thread_.start();
    }
    QMetaObject::invokeMethod(home_, std::move(task), Qt::QueuedConnection);
}

} // namespace zelvane
