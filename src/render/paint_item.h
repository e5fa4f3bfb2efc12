#pragma once
// Painting one item of a draw list with QPainter, shared by the sprites and the canvas (which
// paint items into images of their own) and by paintTree: how a stage primitive, text, alpha
// and tint become Qt's paint, and which items a sprite may stand for.

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <optional>

#include "stage/node.h"

class QPainter;

namespace render {

// A stage alpha (or gradient stop), clamped to what Qt paints: 0 to 1.
inline double unit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

inline QRectF rectOf(const stage::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

inline QTransform toQt(const stage::Affine& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Paints an object's own art with the painter as it stands, in the flat tint if there is one.
// Given `within` (the painter's device pixels), primitives wholly outside it are passed over:
// Qt rasterises a whole figure even where a clip leaves none of it to show, and the backdrop's
// big shapes of many primitives are mended in small boxes.
void paintArt(QPainter& p, const stage::Node& node, const std::optional<stage::Rgb>& tint,
              const QRectF* within = nullptr);

// What an item shows, painted straight onto the painter's device; `toDevice` maps stage
// coordinates to the device.
void paintItem(QPainter& p, const stage::DrawItem& item, const QTransform& toDevice,
               const QRectF* within = nullptr);

// Whether an item paints anything at all: a fully transparent one does not.
bool paintsAnything(const stage::DrawItem& item);

// Whether a shape laid from a sprite looks as it does painted straight, to the level: it does
// when all its paint is opaque and flat. A gradient is looked up from the pixel grid it is
// painted on, which a sprite puts a whole number of pixels away; translucent paint laid over
// transparency first rounds apart from the same paint laid over what is there.
bool spritesTrue(const stage::Shape& shape);

// Whether a shape costs Qt next to nothing to paint where it is needed: a few rectangles and
// lines, flat or shaded, which it fills span by span within the clip. Such a shape is painted
// straight wherever it is mended rather than kept as a sprite, whatever its size: a sprite of
// the bar across the foot of the match screen is a megabyte and a half that buys nothing.
bool cheapToPaint(const stage::Shape& shape);

}  // namespace render
