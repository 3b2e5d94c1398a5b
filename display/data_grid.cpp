/*
 * Holds a table's texts as a list model for the view and tracks the selected row by its index.
 */
#include "display/data_grid.h"

namespace zelvane {

void RowList::replace(Rows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int RowList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowList::data(const QModelIndex& index, int /*role*/) const {
    return rows_.value(index.row());
}

QHash<int, QByteArray> RowList::roleNames() const {
    return {{Qt::UserRole, "cells"}};
}

void DataGrid::set_rows(Rows rows) {
    // Deselected while the old rows are still there, so the index never points past the end of a
    // shorter new list.
    select(-1);
    list_.replace(std::move(rows));
}

void DataGrid::select(int index) {
    // With 3 rows, 3 and -5 both become -1, so `selected_row` needs no upper check.
    const bool exists = index >= 0 && index < rows().size();
    update(selected_, exists ? index : -1, &DataGrid::selection_changed);
}

std::optional<Row> DataGrid::selected_row() const {
    return selected_ < 0 ? std::nullopt : std::optional(rows()[selected_]);
}

} // namespace zelvane
