/*
 * Joins the live draw to its two sources: the init reply, which brings the credit and the play id,
 * and the feed, which brings the countdowns and results. The two may arrive in either order, so
 * each sets a flag and open_betting_if_ready opens betting when both are set and enough time is
 * left. Opening uses up both flags. A feed message starts the countdown, whose ticks then drive
 * the draw, and angle_no hands over the result. A lost feed or a failed init request halts the
 * screen behind the error popup.
 */
#include "games/live_three_digit/live_visit.h"

#include <QJsonDocument>

#include "games/common/time_text.h"
#include "platform/sounds.h"

namespace zelvane {
namespace {

constexpr int board_post_port = 8052;

const TableRules table_rules{
    .balance_text = "tripple_balance_txt",
    .total_text = "tripple_total_bet_txt",
    .win_text = "tripple_total_win_txt",
    .info_line = "tripple_info_txt",
    .countdown_text = "tripple_time_txt",
    .close_controls = {"close_triple", "triple_backtolobby"},
    .coins{
        .family = "tripple_fun_coin_",
        .values = {2, 5, 10, 50, 100},
        .selected_at_entry = 2,
        .chosen_by = Pointer::click,
        .sounds = {sounds::coin_clickSnd},
    },
};

} // namespace

LiveVisit::LiveVisit(const Context& context, LiveGame& game)
    : Visit(ScreenNumber::live_three_digit, context, table_rules), game_(game) {
    network_error_.wire(Pointer::press, [this] { exit_game(); });
}

// The board is emptied and closed before either source is asked, so no stake can be laid until
// open_betting_if_ready lets it.
void LiveVisit::enter() {
    table_.tripple90_clear_all_fn();
    close_betting();
    getvaluesfromserver();
    feed_.connect(context().device.sockets, context().client.base_url().host(),
                  {{"hello", "initial_start"}, {"api_token", session().api}, {"dev", dev}},
                  {.on_message = [this](const Value& message) { socket_data_fn(message); },
                   .on_lost = [this] { display_triple90_networkerror(network_error_text); }});
    gameinfoMc_.view_summary_fn();
    dateTime_timer_.repeat(std::chrono::seconds(1), [this] { dateTimeSettingfN(); });
}

void LiveVisit::leave() {
    feed_.close();
    Visit::leave();
}

// Every later opening needs a new init reply and a new message from the feed.
void LiveVisit::open_betting() {
    noMorePlayTriple_.hide();
    info_line.set_text("Place your chips");
    play(sounds::place_your_bets);
    Visit::open_betting();
    table_.open();
    server_value_recieved_ = false;
    socket_value_recieved_ = false;
}

// close_draw calls this again on later ticks, so whatever is added here has to bear being
// repeated.
void LiveVisit::close_betting() {
    Visit::close_betting();
    table_.close();
}

void LiveVisit::coin_chosen() {
    Visit::coin_chosen();
    table_.coin_chosen();
}

void LiveVisit::getvaluesfromserver() {
    const auto failed = [this] { display_triple90_networkerror(network_error_text); };
    post("init", {{"game_id", live_game_id}},
         {[this](const Value& reply) { handlecomplete(reply); }, failed, failed});
}

// The play id is stored for tripple90_bet_ok_fn, and the credit is adopted before betting can open
// on it. A status that is neither true nor false changes nothing.
void LiveVisit::handlecomplete(const Value& reply) {
    if (reply["status"].is_true()) {
        const double credit = reply["credit"].number();
        game_.uniqid = reply["play_id"].number();
        table_.adopt_balance(credit);
        server_value_recieved_ = true;
        open_betting_if_ready();
    } else if (reply["status"].is_false()) {
        display_triple90_networkerror(reply["message"].text());
    }
}

void LiveVisit::socket_data_fn(const Value& message) {
    // The key is spelled with three s. A message with another name than the three below is
    // ignored.
    const QString name = message["messsage"].text();
    if (name == "initial_start") {
        initial_start(message);
    } else if (name == "start_timer") {
        start_timer(message);
    } else if (name == "angle_no") {
        angle_no(message);
    }
}

// Its `time_left` is the time that has passed.
void LiveVisit::initial_start(const Value& message) {
    // A `time_left` of 30 leaves 90 - 30 = 60 seconds. With 90 or more nothing is left, so the
    // countdown stays stopped until start_timer comes.
    const int remaining = whole_seconds(draw_length - message["time_left"].number());
    begin_draw(read_last_result(message), message);
    countdown_.stop();
    if (remaining > 0) {
        count_from(remaining);
        open_betting_if_ready();
    }
}

// The countdown has to run before open_betting_if_ready is asked, since that tests the remaining
// seconds. If the init reply is still out, betting stays closed here and handlecomplete opens it
// later, without offering the previous bet.
void LiveVisit::start_timer(const Value& message) {
    begin_draw(read_last_result(message), message);
    win_text.clear();
    table_.start_new_draw();
    display_.show_new_draw(last_result_);
    noMorePlayTriple_.hide();
    count_from(draw_length);
    if (open_betting_if_ready()) {
        table_.offer_previous_if_affordable();
    }
}

// A result that comes before the countdown ends is held by the flag until zero. One that comes
// during the free spin ends the wait and turns the wheels at once.
void LiveVisit::angle_no(const Value& message) {
    result_ = read_result(message);
    tripple90_win_recieved_ = true;
    last_result_ = result_.number;
    // The new history is stored here but drawn by end_draw, so the strip does not give the result
    // away while the wheels still turn.
    history_ = read_history(message);
    if (simple_rotation_timer_.running()) {
        simple_rotation_timer_.stop();
        rotate_tripple90_wheel_fn();
    }
}

// Shared by both messages that start a draw. It drops the win amounts and the result flag of the
// draw before, and unlike angle_no it draws the history at once.
void LiveVisit::begin_draw(int last_result, const Value& message) {
    result_.amount = 0;
    result_.kind_wins = {};
    tripple90_win_recieved_ = false;
    socket_value_recieved_ = true;
    countdown_text.set_color(0xFFCC00);
    last_result_ = last_result;
    history_ = read_history(message);
    tripple90_history_fn();
}

// Called from the init reply and from both start messages, so whichever comes last opens betting.
// With 11 seconds left it still opens, with 10 it does not.
bool LiveVisit::open_betting_if_ready() {
    const bool ready = server_value_recieved_ && socket_value_recieved_ && countdown_.running() &&
                       countdown_.remaining() > 10;
    if (ready) {
        open_betting();
        table_.offer_buttons();
    }
    return ready;
}

// Sent once, and its outcome is not shown: the init reply after the draw tells the true balance.
void LiveVisit::tripple90_bet_ok_fn() {
    QJsonObject values = table_.post_stakes();
    values.insert("hello", "values");
    values.insert("api_token", session().api);
    values.insert("uniqid", game_.uniqid);
    values.insert("current_balance", session().game_balance);

    // This is a local copy, so the changed port and path do not affect the client's own address.
    // The values travel as one JSON text in a form field.
    QUrl url = context().client.base_url();
    url.setPort(board_post_port);
    url.setPath("/index");
    const QString json = QJsonDocument(values).toJson(QJsonDocument::Compact);
    context().device.http.post(url.toString(), encoded({{"test1", json}}),
                               [](const HttpOutcome& /*ignored*/) {});
}

// The feed, the countdown and the timers are all stopped, so no later tick or message can carry
// the draw on behind the popup. Pressing the popup leaves the game.
void LiveVisit::display_triple90_networkerror(const QString& message) {
    feed_.close();
    countdown_.stop();
    for (Timer* timer : {&simple_rotation_timer_, &frames_, &dateTime_timer_}) {
        timer->stop();
    }
    close_betting();
    stop_sounds();
    network_error_msg_.set_text(message);
    network_error_.show();
}

// The insertion counts on a two-digit hour: "02:05 PM" at 9 seconds becomes "02:05:09 PM", whereas
// in "2:05 PM" position 5 would fall just before the P.
void LiveVisit::dateTimeSettingfN() {
    const QDateTime now = clock().now();
    currentDate_.set_text(now.toString("dd-MM-yyyy"));
    // The seconds go between the minutes and the " AM" or " PM".
    currentTime_.set_text(am_pm_fun(now.toString("HH:mm")).insert(5, now.toString(":ss")));
}

} // namespace zelvane
