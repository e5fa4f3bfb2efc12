#include "render/image.h"

#include <QPainter>

#include "render/painter.h"
#include "stage/stage.h"

namespace render {

QImage renderImage(const stage::Node& root, double scale) {
    Canvas canvas;
    canvas.place(QPoint(0, 0), scale);
    const QRect area = canvas.stageRect();
    // The raster engine paints fastest on premultiplied pixels; every pixel here ends up
    // opaque, where premultiplied and straight ARGB32 hold the same bits.
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    canvas.sync(root);
    {
        QPainter painter(&image);
        canvas.paint(painter, area);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32);
    return image;
}

}  // namespace render
