#pragma once

#include "api/draw_feed.h"
#include "games/common/countdown.h"
#include "games/live_three_digit/draw_display.h"
#include "games/live_three_digit/live_board.h"
#include "games/live_three_digit/live_game.h"
#include "games/live_three_digit/live_info.h"

namespace zelvane {

/// Screen 3, the live three-digit draw. The draw feed starts each countdown and brings each result.
class LiveVisit : public Visit {
public:
    LiveVisit(const Context& context, LiveGame& game);

    void enter() override;
    void leave() override;
    void back() override { exit_game(); }
    void open_betting() override;
    void close_betting() override;

private:
    void show_spot(int spot) override { table_.show_spot(spot); }
    void coin_chosen() override;

    // The server, in live_visit.cpp.
    void getvaluesfromserver();
    void handlecomplete(const Value& reply);
    void socket_data_fn(const Value& message);
    void initial_start(const Value& message);
    void start_timer(const Value& message);
    void angle_no(const Value& message);
    void begin_draw(int last_result, const Value& message);
    /// Opens betting once both the init reply and the feed's countdown are in.
    bool open_betting_if_ready();
    void tripple90_bet_ok_fn();
    void display_triple90_networkerror(const QString& message);
    void dateTimeSettingfN();

    // The draw, in live_draw.cpp.
    void count_from(int seconds);
    void display_triple_timer_fn();
    void display_triple_timer_complete_fn();
    void close_draw();
    void show_spin();
    void start_rotation_wait();
    void rotate_tripple90_wheel_fn();
    void tripple90_rotate_wheel_fn();
    void end_draw();
    void tripple90_history_fn() const;

    static constexpr int draw_length = 90;
    static constexpr const char* network_error_text = "NETWORK ERROR!";

    LiveGame& game_;
    Countdown countdown_{*this};
    LiveBoard table_{*this, countdown_, [this] { gameinfoMc_.display_triple_info_popup_fn(); }};
    gameinfoMc_55& gameinfoMc_ = place<gameinfoMc_55>("gameinfoMc", *this, table_.boards());
    DigitWheels wheels_{*this, {.cruise_frames = 0, .units_speed = 17, .last_speed = 2}};
    DrawDisplay display_{*this};
    Clip& noMorePlayTriple_ = place_hidden("noMorePlayTriple");
    Clip& network_error_ = place_hidden("network_error");
    TextField& network_error_msg_ = network_error_.place<TextField>("msg");
    TextField& currentDate_ = place<TextField>("currentDate");
    TextField& currentTime_ = place<TextField>("currentTime");

    DrawFeed feed_;
    /// Runs from the countdown's end while the result is overdue.
    Timer simple_rotation_timer_{*this};
    /// Turns the wheels, freely during that wait and then to the result.
    Timer frames_{*this};
    Timer dateTime_timer_{*this};

    bool server_value_recieved_ = false;
    bool socket_value_recieved_ = false;
    bool tripple90_win_recieved_ = false;
    LiveResult result_;
    int last_result_ = 0;
    ResultHistory history_;
};

} // namespace zelvane
