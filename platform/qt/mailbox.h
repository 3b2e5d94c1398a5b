#pragma once

#include <functional>
#include <list>

#include <QObject>

namespace zelvane {

/// Brings a worker's results back to the thread that asked. The handlers, and what they have
/// captured, never leave that thread. It must outlive the worker.
template <typename Result>
class Mailbox {
public:
    using Handler = std::function<void(Result)>;

    /// Returns a function to be called once, from any thread, with the result for `done`.
    Handler expect(Handler done) {
        const auto entry = waiting_.insert(waiting_.end(), std::move(done));
        return [this, entry](const Result& result) {
            QMetaObject::invokeMethod(
                &door_, [this, entry, result] { deliver(entry, result); }, Qt::QueuedConnection);
        };
    }

private:
    void deliver(auto entry, const Result& result) {
        const Handler done = std::move(*entry);
        waiting_.erase(entry);
        done(result);
    }

    std::list<Handler> waiting_;
    QObject door_;
};

} // namespace zelvane
