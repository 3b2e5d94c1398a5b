/*
 * Renders an SVG drawing at the requested pixel size and serves repeated requests from a cache
 * keyed by drawing and size.
 */
#include "app/qml/artwork.h"

#include <QImageReader>

namespace zelvane {

QImage Artwork::requestImage(const QString& drawing, QSize* size, const QSize& pixels) {
    *size = pixels;
    if (const QImage* kept = rendered_.object({drawing, pixels})) {
        return *kept;
    }
    QImageReader reader(":/qt/qml/Zelvane/assets/art/" + drawing + ".svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    // The cache owns this copy and may delete it at once if it is too large, so the local image is
    // returned.
    rendered_.insert({drawing, pixels}, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace zelvane
