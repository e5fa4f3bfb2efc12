// Painting one item: a stage primitive or text in Qt's brushes, pens, paths and fonts, with the
// item's transform, alpha and flat tint; and paintTree, which paints a whole draw list so.

#include "render/paint_item.h"

#include "render/painter.h"
#include "render/text_layout.h"
#include "stage/art.h"

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace render {

using Tint = std::optional<stage::Rgb>;

namespace {

// A flat tint takes the place of every drawn colour and leaves the alpha alone. Painting all of
// an object in one colour with its own alphas gives, pixel by pixel, that colour over the union
// of its coverage, which is the flat tint; so tinting needs no layer of its own.
QColor colourOf(stage::Rgb drawn, double alpha, const Tint& tint) {
    const stage::Rgb rgb = tint ? *tint : drawn;
    QColor c(stage::red(rgb), stage::green(rgb), stage::blue(rgb));
    // Qt takes the alpha as a fraction from 0 to 1 and rejects values outside that range, so the
    // value goes through unit first.
    c.setAlphaF(static_cast<float>(unit(alpha)));
    return c;
}

QPointF point(stage::Point p) {
    return {p.x, p.y};
}

// An absent fill gives no brush, and a gradient without stops falls through to the flat colour at
// the end.
QBrush brushOf(const std::optional<stage::Fill>& fill, const Tint& tint) {
    if (!fill) return Qt::NoBrush;
    if (fill->gradient && !fill->gradient->stops.empty()) {
        std::vector<stage::GradientStop> stops = fill->gradient->stops;
        // Stops have to reach Qt in ascending position. The sort works on a copy because the fill
        // is const, and a stable sort leaves stops at equal positions in the order the stage gave
        // them.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        QGradientStops qs;
        qs.reserve(static_cast<qsizetype>(stops.size()));
        for (const stage::GradientStop& s : stops) {
            // The stop's alpha and the fill's multiply: 0.5 in a fill of 0.5 gives 0.25. Under a
            // tint all stops share one colour and only this alpha still varies along the gradient.
            qs.append({unit(s.at), colourOf(s.colour, s.alpha * fill->alpha, tint)});
        }
        // The end points are in the item's own coordinates, so the gradient moves, turns and
        // scales with the painter's transform.
        QLinearGradient g(point(fill->gradient->from), point(fill->gradient->to));
        g.setStops(qs);
        return QBrush(g);
    }
    return QBrush(colourOf(fill->colour, fill->alpha, tint));
}

QPen penOf(const std::optional<stage::Stroke>& stroke, const Tint& tint) {
    // A width of 0 must not reach QPen, which would draw it as a one-pixel line at any scale.
    // Written as a negated comparison, the test turns away NaN as well as zero and negative
    // widths.
    if (!stroke || !(stroke->width > 0)) return Qt::NoPen;
    // Round ends and joins stay inside the half-width margin the bounds allow for.
    return QPen(QBrush(colourOf(stroke->colour, stroke->alpha, tint)), stroke->width, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF polygonOf(const std::vector<stage::Point>& points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const stage::Point& p : points) poly.append(point(p));
    return poly;
}

QPainterPath pathOf(const std::vector<stage::PathOp>& ops) {
    QPainterPath path;
    // QPainterPath defaults to odd-even filling, which would leave a hole where two subpaths of
    // the same direction overlap.
    path.setFillRule(Qt::WindingFill);
    for (const stage::PathOp& op : ops) {
        switch (op.kind) {
            case stage::PathOp::Move:
                path.moveTo(point(op.p1));
                break;
            case stage::PathOp::Line:
                path.lineTo(point(op.p1));
                break;
            case stage::PathOp::Quad:
                // The control point comes first and the end point last, here and in the cubic
                // below.
                path.quadTo(point(op.p1), point(op.p2));
                break;
            case stage::PathOp::Cubic:
                path.cubicTo(point(op.p1), point(op.p2), point(op.p3));
                break;
            case stage::PathOp::Close:
                path.closeSubpath();
                break;
        }
    }
    return path;
}

void paintPrimitive(QPainter& p, const stage::Primitive& prim, const Tint& tint) {
    if (!prim.fill && !prim.stroke) return;
    const bool open =
        prim.kind == stage::Primitive::Polyline || prim.kind == stage::Primitive::Line;
    // Brush and pen are both set for each primitive, so nothing carries over from the one before.
    // Open kinds ignore their fill, so one with a fill and no stroke draws nothing.
    p.setBrush(open ? QBrush(Qt::NoBrush) : brushOf(prim.fill, tint));
    p.setPen(penOf(prim.stroke, tint));
    switch (prim.kind) {
        case stage::Primitive::Rect:
            p.drawRect(rectOf(prim.box));
            break;
        case stage::Primitive::RoundRect:
            p.drawRoundedRect(rectOf(prim.box), prim.radius, prim.radius);
            break;
        case stage::Primitive::Ellipse:
            p.drawEllipse(rectOf(prim.box));
            break;
        case stage::Primitive::Polygon:
            if (prim.points.size() >= 2) p.drawPolygon(polygonOf(prim.points), Qt::WindingFill);
            break;
        case stage::Primitive::Polyline:
            if (prim.points.size() >= 2) p.drawPolyline(polygonOf(prim.points));
            break;
        case stage::Primitive::Line:
            // The size check guards the two index reads; points after the second are ignored.
            if (prim.points.size() >= 2) p.drawLine(point(prim.points[0]), point(prim.points[1]));
            break;
        case stage::Primitive::Path:
            if (!prim.path.empty()) p.drawPath(pathOf(prim.path));
            break;
    }
}

void paintText(QPainter& p, const stage::Text& text, const Tint& tint) {
    if (text.text().empty()) return;
    // The text colour goes in at full alpha; the item's alpha arrives through the painter's
    // opacity, which the callers set beforehand.
    p.setPen(colourOf(text.style().colour, 1, tint));
    drawText(p, text, *layoutOf(text));
}

}  // namespace

// The caller must have set the painter's transform and opacity already. `within` is in device
// pixels and culls single primitives of a shape; text is painted whatever its position, and other
// node kinds draw nothing.
void paintArt(QPainter& p, const stage::Node& node, const Tint& tint,
              const QRectF* within) {
    if (node.kind() == stage::NodeKind::Shape) {
        const QTransform toDevice = p.combinedTransform();
        for (const stage::Primitive& prim : static_cast<const stage::Shape&>(node).items()) {
            if (within) {
                // The mapped box grows by one pixel a side for antialiased edges: one ending at x
                // = 20 still counts for an area starting at 20.5. A primitive without bounds is
                // skipped here, though only when culling.
                const auto box = stage::primitiveBounds(prim);
                if (!box ||
                    !toDevice.mapRect(rectOf(*box)).adjusted(-1, -1, 1, 1).intersects(*within))
                    continue;
            }
            paintPrimitive(p, prim, tint);
        }
    } else if (node.kind() == stage::NodeKind::Text) {
        paintText(p, static_cast<const stage::Text&>(node), tint);
    }
}

void paintItem(QPainter& p, const stage::DrawItem& item, const QTransform& toDevice,
               const QRectF* within) {
    // The item's matrix applies first, then toDevice. Both this and the opacity replace what the
    // painter held, and nothing is restored afterwards.
    p.setWorldTransform(toQt(item.matrix) * toDevice);
    p.setOpacity(unit(item.alpha));
    paintArt(p, *item.node, item.tint, within);
}

bool paintsAnything(const stage::DrawItem& item) {
    return unit(item.alpha) > 0;
}

// True when each fill is flat and opaque and each stroke opaque, and so also for a shape with no
// primitives. A gradient without stops counts as flat, matching brushOf. The item's own alpha is
// not considered.
bool spritesTrue(const stage::Shape& shape) {
    return std::all_of(shape.items().begin(), shape.items().end(), [](const stage::Primitive& p) {
        const bool fillTrue = !p.fill || (p.fill->alpha >= 1 &&
                                          !(p.fill->gradient && !p.fill->gradient->stops.empty()));
        const bool strokeTrue = !p.stroke || p.stroke->alpha >= 1;
        return fillTrue && strokeTrue;
    });
}

// Eight rectangles pass, nine do not, and a single ellipse among them is enough to fail.
bool cheapToPaint(const stage::Shape& shape) {
    constexpr std::size_t kFewPrimitives = 8;
    const auto& items = shape.items();
    return items.size() <= kFewPrimitives &&
           std::all_of(items.begin(), items.end(), [](const stage::Primitive& p) {
               return p.kind == stage::Primitive::Rect || p.kind == stage::Primitive::Line;
           });
}

void paintTree(QPainter& painter, const stage::Node& root) {
    painter.save();
    // Unlike paintItem, this builds on the caller's transform and opacity. Both are read before
    // the loop because each item overwrites them; reading them inside would pile one item's values
    // onto the next.
    const QTransform base = painter.worldTransform();
    const qreal opacity = painter.opacity();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const stage::DrawItem& item : stage::drawList(root)) {
        if (!paintsAnything(item)) continue;
        painter.setWorldTransform(toQt(item.matrix) * base);
        // With a painter opacity of 0.5, an item of alpha 0.5 is painted at 0.25.
        painter.setOpacity(opacity * unit(item.alpha));
        paintArt(painter, *item.node, item.tint);
    }
    painter.restore();
}
}  // namespace render
