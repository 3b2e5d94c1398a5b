/*
 * Takes each request of the terminal to the server and back, on the world's clock. `post` plans
 * its arrival, a failure, or both; `serve` gets the answer and plans the reply. Whichever outcome
 * is due first reaches `end`, which tells the witnesses before and after the terminal hears it.
 * The planned steps share the trip, so the server's answer can still be recorded after the end.
 */
#include "tests/bad_day/network.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include "tests/bad_day/garble.h"

namespace zelvane::bad_day {
namespace {

constexpr Duration request_timeout = 15s;

QString name_of(const Exchange& exchange) {
    return QString("%1 #%2").arg(exchange.operation).arg(exchange.number);
}

} // namespace

void Network::post(const QString& url, const QByteArray& body,
                   std::function<void(HttpOutcome)> done) {
    const QUrl address(url);
    const auto trip = std::make_shared<Trip>(
        Trip{{++count_, address.fileName(), practice::read_form(body)},
             world_.mishap(0.02) ? "stale" : QUrlQuery(address).queryItemValue("api_token"),
             std::move(done)});
    // Has to come before the witnesses are told, as they match the exchange to a screen by what it
    // fills in.
    find_sender(*trip);
    world_.diary.note(name_of(*trip) + " is sent");
    witnesses_.tell(&Witness::sent, *trip);

    const bool lost = world_.mishap(0.05);
    if (!lost) {
        world_.clock.call_after(world_.delay(), [this, trip] { serve(trip); });
    }
    // A request that is not lost may fail too. The server can then act on it, and move money,
    // though the terminal may hear only of a failure.
    if (lost || world_.mishap(0.05)) {
        const HttpFailure failure =
            world_.dice.chance(0.8) ? HttpFailure::network : HttpFailure::security;
        end_after(std::min(world_.delay(), request_timeout), trip, failure);
    }
}

// A game that was told to wait repeats its win call even when it has been left since.
void Network::find_sender(Exchange& exchange) const {
    // The moment has to match exactly: a wait answered at 12s marks a win call sent at 13s as the
    // repeat.
    if (const auto wait = win_waits_.find(world_.now());
        wait != win_waits_.end() && exchange.operation == "win") {
        exchange.showing = wait->second;
    } else {
        exchange.showing = view_.showing();
        exchange.from_lobby = view_.shows(ScreenNumber::lobby);
    }
}

void Network::serve(const SharedTrip& trip) {
    practice::Server& server = world_.server;
    const double balance = server.balance();
    trip->answer = trip->is_board_post() ? server.post_board(trip->form)
                                         : server.answer(trip->operation, trip->form, trip->token);
    trip->balance_change = server.balance() - balance;
    world_.diary.note(QString("%1 is served; the balance is %2")
                          .arg(name_of(*trip))
                          .arg(server.balance(), 0, 'f', 2));
    witnesses_.tell(&Witness::served, *trip);

    const QByteArray text =
        world_.mishap(0.25) ? garbled(trip->answer, world_.dice) : json_text(trip->answer);
    end_after(world_.delay(), trip, text);
}

void Network::end_after(Duration delay, const SharedTrip& trip, const HttpOutcome& outcome) {
    world_.clock.call_after(delay, [this, trip, outcome] {
        // The failure and the reply may both be planned, and the later one is dropped.
        if (!std::exchange(trip->ended, true)) {
            end(*trip, outcome);
        }
    });
}

void Network::end(Trip& trip, const HttpOutcome& outcome) {
    const auto* text = std::get_if<QByteArray>(&outcome);
    trip.received = text ? QJsonDocument::fromJson(*text).object() : QJsonObject();
    if (trip.received.value("status") == "wait") {
        win_waits_[world_.now() + 1s] = trip.showing;
    }
    const bool heard = trip.number > last_unheard_;
    if (!heard) {
        // Showings count from 1, so 0 matches no screen and `awaits` turns the exchange away.
        trip.showing = 0;
        trip.from_lobby = false;
    }
    world_.diary.note(name_of(trip) + (trip.intact() ? " is answered: " : " goes wrong: ") +
                      (text ? QString::fromUtf8(*text) : "no reply"));
    witnesses_.tell(&Witness::ending, trip);
    if (heard) {
        trip.done(outcome);
    }
    witnesses_.tell(&Witness::look);
}

} // namespace zelvane::bad_day
