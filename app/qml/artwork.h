#pragma once

#include <QCache>
#include <QQuickImageProvider>

namespace zelvane {

/// Renders the drawings of assets/art, and keeps them for the next screen that shows them. Qt
/// itself soon forgets a picture that is not on show, and a wheel's rim takes a whole frame to
/// draw.
class Artwork : public QQuickImageProvider {
public:
    Artwork() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& drawing, QSize* size, const QSize& pixels) override;

private:
    /// Room for all the artwork on a display of 1920 x 1080.
    static constexpr qsizetype most_bytes = 32 << 20;

    QCache<std::pair<QString, QSize>, QImage> rendered_{most_bytes};
};

} // namespace zelvane
