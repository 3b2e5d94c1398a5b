#pragma once

#include <QPointer>
#include <QQuickItem>

#include "display/clip.h"

namespace zelvane {

class Placed;

/// `Placed.holder` on any item: the placed object of the nearest `Placed` item around it.
class PlacedAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(zelvane::Clip* holder READ holder NOTIFY holder_changed)
    QML_ANONYMOUS

public:
    explicit PlacedAttached(QObject* item) : QObject(item) {}
    Clip* holder();

signals:
    void holder_changed();

private:
    QPointer<Placed> around_;
};

/// The item that draws a placed object.
///
/// It finds the object by `name` in the nearest `Placed` item around it, and from then on takes
/// its `objectName`, its `visible` and, for a wheel, its `rotation` from there. A screen's root
/// item is given its `model` instead. Only a `pressable` item takes the pointer.
class Placed : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(zelvane::Clip* model READ model WRITE set_model NOTIFY modelChanged)
    Q_PROPERTY(double visual_state READ visual_state NOTIFY visual_stateChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY blankChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)
    Q_PROPERTY(bool pressable READ pressable WRITE set_pressable NOTIFY pressableChanged)
    /// Whether pointer-over and pointer-out are reported too.
    Q_PROPERTY(bool hoverable READ acceptHoverEvents WRITE set_hoverable NOTIFY hoverableChanged)
    /// Whether the pointer is down on the item.
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
    QML_ELEMENT
    QML_ATTACHED(PlacedAttached)

public:
    using QQuickItem::QQuickItem;

    static PlacedAttached* qmlAttachedProperties(QObject* item) { return new PlacedAttached(item); }

    /// The nearest `Placed` item around `item`.
    static Placed* around(const QQuickItem& item);

    const QString& name() const { return name_; }
    void set_name(const QString& name);

    Clip* model() const { return model_; }
    void set_model(Clip* model);

    double visual_state() const { return model_ ? model_->state() : 1; }
    bool blank() const { return model_ != nullptr && model_->blank(); }
    bool playing() const { return model_ != nullptr && model_->playing(); }
    bool armed() const { return model_ != nullptr && model_->armed(); }

    bool pressable() const { return acceptTouchEvents(); }
    void set_pressable(bool pressable);
    void set_hoverable(bool hoverable);
    bool down() const { return down_; }

signals:
    void nameChanged();
    void modelChanged();
    void visual_stateChanged();
    void blankChanged();
    void playingChanged();
    void armedChanged();
    void pressableChanged();
    void hoverableChanged();
    void downChanged();
    /// The placed object has begun its animation afresh.
    void started();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void find_model();
    void follow_model();
    void report(Pointer event);
    void set_down(bool down);
    void release_at(QPointF position);

    QString name_;
    QPointer<Placed> around_;
    QPointer<Clip> model_;
    bool down_ = false;
};

} // namespace zelvane
