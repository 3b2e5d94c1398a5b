/*
 * Keeps the state of a tree of placed objects and routes pointer events through it. Setters go
 * through `update`, which signals only a real change, so a view can follow the signals alone.
 * Events enter at `send`, which runs the wired handler and carries a press on to the holders, as
 * long as the root of the tree is still on show.
 */
#include "display/clip.h"

#include <QDebug>

namespace zelvane {

Clip* Clip::child(const QString& name) const {
    Clip* found = children_.value(name);
    if (!found) {
        qWarning() << objectName() << "holds no placed object" << name;
    }
    return found;
}

void Clip::set_state(double state) {
    update(state_, state, &Clip::state_changed);
    update(playing_, false, &Clip::playing_changed);
}

void Clip::play_from(double state) {
    update(state_, state, &Clip::state_changed);
    update(playing_, true, &Clip::playing_changed);
    emit started();
}

void Clip::show_and_play(double first_state) {
    show();
    play_from(first_state);
}

void Clip::set_visible(bool visible) {
    update(visible_, visible, &Clip::visible_changed);
}

void Clip::set_blank(bool blank) {
    update(blank_, blank, &Clip::blank_changed);
}

void Clip::set_position(QPointF position) {
    update(position_, position, &Clip::position_changed);
}

void Clip::wire(Pointer event, Handler handler) {
    const bool was_armed = armed();
    handlers_[static_cast<size_t>(event)] = std::move(handler);
    // Swapping one press handler for another signals nothing; only a change in whether the clip
    // responds at all does.
    if (armed() != was_armed) {
        emit armed_changed();
    }
}

void Clip::set_enabled(bool enabled) {
    update(enabled_, enabled, &Clip::armed_changed);
}

bool Clip::armed() const {
    return enabled_ && (handler(Pointer::press) || handler(Pointer::click));
}

void Clip::send(Pointer event) {
    if (!on_show()) {
        return;
    }
    // A copy, because a handler may unwire itself.
    if (const Handler run = handler(event); run && enabled_) {
        run();
    }
    // Even a disabled clip passes the press on. Each holder asks `on_show` again, so a handler
    // that leaves the screen ends the climb.
    if (event == Pointer::press && holder_) {
        holder_->send(event);
    }
}

bool Clip::on_show() const {
    return holder_ == nullptr || holder_->on_show();
}

void Clip::adopt(const QString& name, Clip& placed) {
    Q_ASSERT(!children_.contains(name));
    placed.setObjectName(name);
    placed.setParent(this);
    placed.holder_ = this;
    children_.insert(name, &placed);
}

} // namespace zelvane
