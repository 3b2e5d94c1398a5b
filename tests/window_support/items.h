#pragma once

#include <QQuickItem>

namespace zelvane::test {

/// Every item inside `outer`, at any depth.
QList<QQuickItem*> items_in(const QQuickItem& outer);

/// The item of that name inside `outer` with no other named item between them, or null. Of several,
/// a visible one.
QQuickItem* named_child(const QQuickItem& outer, const QString& name);

/// The names of an item and of those around it: "screen_6.dbl_double_window.point_7".
QString path_of(const QQuickItem& item);

/// In the window's coordinates.
QPointF centre_of(const QQuickItem& item);

/// The text that an item draws; empty for any other kind of item.
QString text_of(const QQuickItem& item);

/// The texts in sight inside an item.
QStringList texts_in(const QQuickItem& outer);

} // namespace zelvane::test
