#pragma once

#include "tests/bad_day/view.h"
#include "tests/bad_day/world.h"

namespace zelvane::bad_day {

/// Carries requests to the server and replies back, as well as the weather allows. A request
/// arrives once at most, and ends exactly once.
class Network : public Http {
public:
    Network(World& world, const View& view, const Witnesses& witnesses)
        : world_(world), view_(view), witnesses_(witnesses) {}

    void post(const QString& url, const QByteArray& body,
              std::function<void(HttpOutcome)> done) override;

    /// The application has gone, and hears no more of the requests that it has sent.
    void hang_up() { last_unheard_ = count_; }

private:
    struct Trip : Exchange {
        QString token;
        std::function<void(HttpOutcome)> done;
    };
    using SharedTrip = std::shared_ptr<Trip>;

    void find_sender(Exchange& exchange) const;
    void serve(const SharedTrip& trip);
    void end_after(Duration delay, const SharedTrip& trip, const HttpOutcome& outcome);
    void end(Trip& trip, const HttpOutcome& outcome);

    World& world_;
    const View& view_;
    const Witnesses& witnesses_;
    int count_ = 0;
    int last_unheard_ = 0;
    /// By the moment at which a win call would be repeated, the showing that made it.
    std::map<Duration, int> win_waits_;
};

} // namespace zelvane::bad_day
