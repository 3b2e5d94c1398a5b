/*
 * Ties QML items to the clips they draw. An item looks its name up among the children of the clip
 * held by the nearest `Placed` around it, and repeats the lookup whenever that outer model
 * changes, so a new model at the root works its way down the tree. Model signals flow out to QML
 * as property changes, while mouse, touch and hover events become `Pointer` events sent to the
 * model.
 */
#include "display/qml/placed.h"

#include "display/wheel.h"

namespace zelvane {

Clip* PlacedAttached::holder() {
    // The search is made on reading and repeated on later reads until it succeeds, since the item
    // may not have its parents yet.
    if (const auto* item = qobject_cast<QQuickItem*>(parent()); item && !around_) {
        if (Placed* found = Placed::around(*item)) {
            around_ = found;
            connect(found, &Placed::modelChanged, this, &PlacedAttached::holder_changed);
        }
    }
    return around_ ? around_->model() : nullptr;
}

Placed* Placed::around(const QQuickItem& item) {
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (auto* placed = qobject_cast<Placed*>(outer)) {
            return placed;
        }
    }
    return nullptr;
}

void Placed::set_name(const QString& name) {
    if (name_ != name) {
        name_ = name;
        emit nameChanged();
        find_model();
    }
}

void Placed::componentComplete() {
    QQuickItem::componentComplete();
    find_model();
}

void Placed::find_model() {
    // A root item without a name keeps the model it was given.
    if (name_.isEmpty()) {
        return;
    }
    if (!around_) {
        around_ = around(*this);
        // The name can be set before the item has a `Placed` around it; `componentComplete` tries
        // again.
        if (!around_) {
            return;
        }
        connect(around_, &Placed::modelChanged, this, &Placed::find_model);
    }
    set_model(around_->model() ? around_->model()->child(name_) : nullptr);
}

void Placed::set_model(Clip* model) {
    if (model_ == model) {
        return;
    }
    if (model_) {
        // This cuts the lambda connections as well, because `this` is their context object.
        // Otherwise the old model would go on changing the item.
        model_->disconnect(this);
    }
    // Read before the switch, for the comparison below. Without a model these give 1, false, false
    // and false.
    const auto before = std::tuple(visual_state(), blank(), playing(), armed());
    model_ = model;
    if (model_) {
        follow_model();
    }
    // Named items inside this one answer by looking up their own models in the new one.
    emit modelChanged();
    // A page switch gives a hundred spots new models, and nearly all of them look as before.
    if (before != std::tuple(visual_state(), blank(), playing(), armed())) {
        emit visual_stateChanged();
        emit blankChanged();
        emit playingChanged();
        emit armedChanged();
    }
}

void Placed::follow_model() {
    setObjectName(model_->objectName());
    setVisible(model_->visible());
    connect(model_, &Clip::visible_changed, this, [this] { setVisible(model_->visible()); });
    connect(model_, &Clip::state_changed, this, &Placed::visual_stateChanged);
    connect(model_, &Clip::blank_changed, this, &Placed::blankChanged);
    connect(model_, &Clip::playing_changed, this, &Placed::playingChanged);
    connect(model_, &Clip::armed_changed, this, &Placed::armedChanged);
    connect(model_, &Clip::started, this, &Placed::started);
    if (const auto* wheel = qobject_cast<Wheel*>(model_)) {
        setRotation(wheel->rotation());
        connect(wheel, &Wheel::rotation_changed, this,
                [this, wheel] { setRotation(wheel->rotation()); });
    }
}

void Placed::set_pressable(bool pressable) {
    setAcceptedMouseButtons(pressable ? Qt::LeftButton | Qt::RightButton : Qt::NoButton);
    setAcceptTouchEvents(pressable);
    emit pressableChanged();
}

void Placed::set_hoverable(bool hoverable) {
    setAcceptHoverEvents(hoverable);
    emit hoverableChanged();
}

void Placed::mousePressEvent(QMouseEvent* event) {
    // The right button leaves `down_` alone, so it never leads to a click by itself.
    if (event->button() == Qt::RightButton) {
        report(Pointer::secondary_press);
        return;
    }
    set_down(true);
    report(Pointer::press);
}

// The second press of a quick pair has been delivered already; it must not count again.
void Placed::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void Placed::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        release_at(event->position());
    }
}

void Placed::mouseUngrabEvent() {
    set_down(false);
}

// Taking the touch itself keeps Qt from making a mouse press of it as well.
void Placed::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed) {
            // A finger does not hover before it lands, so `over` is reported here ahead of the
            // press, and `out` follows the release.
            set_down(true);
            report(Pointer::over);
            report(Pointer::press);
        } else if (point.state() == QEventPoint::Released) {
            release_at(point.position());
            report(Pointer::out);
        }
    }
}

void Placed::touchUngrabEvent() {
    // After an ordinary release `down_` is already false, so `out` is not reported a second time.
    if (down_) {
        set_down(false);
        report(Pointer::out);
    }
}

void Placed::hoverEnterEvent(QHoverEvent* /*event*/) {
    report(Pointer::over);
}

void Placed::hoverLeaveEvent(QHoverEvent* /*event*/) {
    report(Pointer::out);
}

void Placed::release_at(QPointF position) {
    // Worked out before `set_down` clears the flag. A pointer that has slid off the item before
    // lifting makes no click.
    const bool clicked = down_ && contains(position);
    set_down(false);
    if (clicked) {
        report(Pointer::click);
    }
}

void Placed::report(Pointer event) {
    if (model_) {
        model_->send(event);
    }
}

void Placed::set_down(bool down) {
    if (down_ != down) {
        down_ = down;
        emit downChanged();
    }
}

} // namespace zelvane
