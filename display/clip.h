#pragma once

#include <array>
#include <functional>

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QString>

namespace zelvane {

/// A press is the pointer going down; a click is down and up on the same object.
enum class Pointer { press, click, secondary_press, over, out };

using Handler = std::function<void()>;

/// A placed object: a named thing on a screen with numbered looks, children and pointer handlers.
/// It needs no window. The QML item of the same name draws it and reports the pointer to it.
class Clip : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visible_changed)
    Q_PROPERTY(QPointF position READ position NOTIFY position_changed)

public:
    /// Makes a child, which lives as long as this clip does.
    template <class T = Clip, class... Args>
    T& place(const QString& name, Args&&... args) {
        auto* placed = new T(std::forward<Args>(args)...);
        adopt(name, *placed);
        return *placed;
    }

    template <class T = Clip, class... Args>
    T& place_hidden(const QString& name, Args&&... args) {
        T& placed = place<T>(name, std::forward<Args>(args)...);
        placed.hide();
        return placed;
    }

    /// The child of that name; null, with a warning, when there is none.
    Q_INVOKABLE zelvane::Clip* child(const QString& name) const;

    double state() const { return state_; }
    /// Shows the numbered look and ends any animation.
    void set_state(double state);

    bool playing() const { return playing_; }
    /// Starts the clip's animation afresh at the numbered look.
    void play_from(double state);
    void show_and_play(double first_state);

    bool visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    /// A blank clip stands for no result, although its state is some result's number.
    bool blank() const { return blank_; }
    void set_blank(bool blank);

    /// Only clips that move have a position; the others stand where their screen draws them.
    QPointF position() const { return position_; }
    void set_position(QPointF position);

    /// An event has one handler, so wiring it again adds nothing.
    void wire(Pointer event, Handler handler);
    void unwire(Pointer event) { wire(event, nullptr); }

    /// A disabled clip keeps its handlers but ignores the pointer.
    void set_enabled(bool enabled);

    /// Whether a press or a click would do something.
    bool armed() const;

    /// Runs the event's handler. A press then travels up through the clips that hold this one.
    void send(Pointer event);
    Q_INVOKABLE void press() { send(Pointer::press); }

signals:
    void state_changed();
    void visible_changed();
    void blank_changed();
    void playing_changed();
    void armed_changed();
    void position_changed();
    /// Every `play_from`, also while the clip is playing already.
    void started();

protected:
    /// False once the screen that holds the clip has been left.
    virtual bool on_show() const;

    template <class T, class Owner>
    void update(T& field, const T& value, void (Owner::*changed)()) {
        if (field != value) {
            field = value;
            emit(static_cast<Owner*>(this)->*changed)();
        }
    }

private:
    void adopt(const QString& name, Clip& placed);
    const Handler& handler(Pointer event) const { return handlers_[static_cast<size_t>(event)]; }

    Clip* holder_ = nullptr;
    QHash<QString, Clip*> children_;
    std::array<Handler, static_cast<size_t>(Pointer::out) + 1> handlers_;
    QPointF position_;
    double state_ = 1;
    bool visible_ = true;
    bool blank_ = false;
    bool playing_ = false;
    bool enabled_ = true;
};

/// The name of a member of a numbered family: "point_" and 7 give "point_7".
inline QString numbered(const QString& family, int number) {
    return family + QString::number(number);
}

} // namespace zelvane
