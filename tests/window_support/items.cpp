/*
 * Searches, measures and reads the tree of Qt Quick items. Names form the paths used by tests,
 * while unnamed items are looked through as if they were not there.
 */
#include "tests/window_support/items.h"

namespace zelvane::test {

// Depth first, each item ahead of its own children. Hidden items are included, so callers check
// visibility themselves.
QList<QQuickItem*> items_in(const QQuickItem& outer) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : outer.childItems()) {
        items << child << items_in(*child);
    }
    return items;
}

QQuickItem* named_child(const QQuickItem& outer, const QString& name) {
    QQuickItem* hidden = nullptr;
    for (QQuickItem* child : outer.childItems()) {
        // Only unnamed children are entered. If b lies inside a named a, asking the outer item for
        // b finds nothing; the path has to pass through a.
        QQuickItem* found = child->objectName().isEmpty() ? named_child(*child, name) : child;
        if (found != nullptr && found->objectName() == name) {
            if (found->isVisible()) {
                return found;
            }
            hidden = found;
        }
    }
    return hidden;
}

QString path_of(const QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* outer = &item; outer; outer = outer->parentItem()) {
        names.prepend(outer->objectName());
    }
    names.removeAll(QString());
    return names.join('.');
}

QPointF centre_of(const QQuickItem& item) {
    // Mapping to the scene applies the rotation of the items around it, so a face's centre follows
    // its turning wheel.
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

QString text_of(const QQuickItem& item) {
    // The class is matched by name because Qt keeps it private. displayText is what is shown, with
    // a password masked.
    if (item.inherits("QQuickTextInput")) {
        return item.property("displayText").toString();
    }
    return item.inherits("QQuickText") ? item.property("text").toString() : QString();
}

QStringList texts_in(const QQuickItem& outer) {
    QStringList texts;
    for (const QQuickItem* item : items_in(outer)) {
        if (const QString text = text_of(*item); item->isVisible() && !text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts;
}

} // namespace zelvane::test
