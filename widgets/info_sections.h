#pragma once

#include "display/data_grid.h"
#include "display/text_field.h"
#include "widgets/calendar.h"

// The placed objects of an info window. They have no behaviour: a game wires and fills them.
namespace zelvane {

/// The Result section: the draws of one day.
struct info_result_185 : Clip {
    TextField& select_date = place<TextField>("select_date");
    Clip& clander1 = place("clander1");
    Clip& view_result = place("view_result");
    DataGrid& result_grid = place<DataGrid>("result_grid", QStringList{"Draw Time", "Result"});
    Calendar& resultCalendar =
        place<Calendar>("resultCalendar", result_calendar_preset, select_date);
};

/// The History section: the agent's tickets. A game shows only the controls that it has a use for.
struct info_gamehistory_175 : Clip {
    explicit info_gamehistory_175(const QStringList& headers)
        : history_grid(place<DataGrid>("history_grid", headers)) {}

    DataGrid& history_grid;
    Clip& loadvalues_btn = place("loadvalues_btn");
    Clip& details_btn = place("details_btn");
    Clip& claim = place_hidden("claim");
    Clip& claimAll_btn = place_hidden("claimAll_btn");
    Clip& reprint = place_hidden("reprint");
    Clip& cancel = place_hidden("cancel");
    Clip& showAll_btn = place_hidden("showAll_btn");
    Clip& view_result = place_hidden("view_result");
    TextField& fromDate = place_hidden<TextField>("fromDate");
    TextField& toDate = place_hidden<TextField>("toDate");
    Clip& rprtFrmCalendar = place_hidden("rprtFrmCalendar");
    Clip& rprtToCalendar = place_hidden("rprtToCalendar");
    Calendar& historyFromCalendar =
        place<Calendar>("historyFromCalendar", report_to_calendar_preset, fromDate);
    Calendar& historyToCalendar =
        place<Calendar>("historyToCalendar", history_to_calendar_preset, toDate);
};

/// The Report section: the agent's sales between two dates.
struct info_report_168 : Clip {
    TextField& fromDate = place<TextField>("fromDate");
    TextField& toDate = place<TextField>("toDate");
    Clip& calend1 = place("calend1");
    Clip& calend2 = place("calend2");
    Clip& view_result = place("view_result");
    DataGrid& report_grid = place<DataGrid>(
        "report_grid",
        QStringList{"From Date", "To Date", "Sale Point", "Win Point", "Commi Point", "NTP Point"});
    Calendar& reportFromCalendar =
        place<Calendar>("reportFromCalendar", report_from_calendar_preset, fromDate);
    Calendar& reportToCalendar =
        place<Calendar>("reportToCalendar", report_to_calendar_preset, toDate);
};

/// The window itself. The tab on show is in state 1, the others in state 2.
struct InfoPage : Clip {
    explicit InfoPage(const QStringList& history_headers)
        : info_gamehistory(place<info_gamehistory_175>("info_gamehistory", history_headers)) {}

    info_gamehistory_175& info_gamehistory;
    info_result_185& info_result = place_hidden<info_result_185>("info_result");
    info_report_168& info_report = place_hidden<info_report_168>("info_report");
    Clip& info_rules = place_hidden("info_rules");
    Clip& result_btn = place("result_btn");
    Clip& history_btn = place("history_btn");
    Clip& rules_btn = place("rules_btn");
    Clip& report_btn = place("report_btn");
    Clip& close_btn = place("close_btn");
    TextField& info_txt = place<TextField>("info_txt");
};

} // namespace zelvane
