#pragma once

#include "display/data_grid.h"

namespace zelvane {

/// The window that lists the stakes of one ticket.
class bet_details_188 : public Clip {
public:
    bet_details_188() {
        hide();
        place("close_btn").wire(Pointer::press, [this] { hide(); });
    }

    void show_stakes(Rows stakes) {
        result_grid_.set_rows(std::move(stakes));
        show();
    }

private:
    DataGrid& result_grid_ =
        place<DataGrid>("result_grid", QStringList{"Bet Position", "Bet Amount"});
};

} // namespace zelvane
