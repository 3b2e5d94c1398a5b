#pragma once

#include "display/clip.h"

namespace zelvane {

/// A placed text. The agent can type into it where its screen draws it as an input.
class TextField : public Clip {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
    Q_PROPERTY(QString color READ color NOTIFY color_changed)

public:
    const QString& text() const { return text_; }
    void set_text(const QString& text) { update(text_, text, &TextField::text_changed); }
    void clear() { set_text({}); }

    /// "#rrggbb", or empty while the text has the colour that it is drawn in.
    const QString& color() const { return color_; }
    void set_color(unsigned rgb) {
        update(color_, QString::asprintf("#%06x", rgb), &TextField::color_changed);
    }

signals:
    void text_changed();
    void color_changed();

private:
    QString text_;
    QString color_;
};

} // namespace zelvane
