#pragma once

#include <optional>

#include <QAbstractListModel>
#include <QStringList>

#include "display/clip.h"

namespace zelvane {

using Row = QStringList;
using Rows = QList<Row>;

/// A grid's rows as a view wants them: each row's texts under the role `cells`.
class RowList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Rows& rows() const { return rows_; }
    void replace(Rows rows);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Rows rows_;
};

/// A placed table of texts, with one row selected at most.
class DataGrid : public Clip {
    Q_OBJECT
    Q_PROPERTY(QStringList headers READ headers CONSTANT)
    Q_PROPERTY(QAbstractListModel* rows READ row_list CONSTANT)
    Q_PROPERTY(int selected_index READ selected_index WRITE select NOTIFY selection_changed)

public:
    explicit DataGrid(QStringList headers) : headers_(std::move(headers)) {}

    const QStringList& headers() const { return headers_; }
    const Rows& rows() const { return list_.rows(); }
    QAbstractListModel* row_list() { return &list_; }

    /// Replaces every row, which drops the selection.
    void set_rows(Rows rows);
    void clear() { set_rows({}); }

    /// -1 while no row is selected.
    int selected_index() const { return selected_; }
    void select(int index);
    std::optional<Row> selected_row() const;

signals:
    void selection_changed();

private:
    QStringList headers_;
    RowList list_{this};
    int selected_ = -1;
};

} // namespace zelvane
