#include "render/image.h"

#include <QPainter>

#include "render/painter.h"
#include "stage/stage.h"

namespace render {

QImage renderImage(const stage::Node& root) {
    // The raster engine paints fastest on premultiplied pixels; every pixel here ends up
    // opaque, where premultiplied and straight ARGB32 hold the same bits.
    QImage image(stage::kStageWidth, stage::kStageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        paintTree(painter, root);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32);
    return image;
}

}  // namespace render
