/*
 * Paints the visible items of a tree's draw list in list order, either straight onto the caller's
 * painter or by copying a sprite. paintTree works out each item's device transform and paints
 * large, perspective or non-finite cases directly. Otherwise it splits the position into whole
 * pixels and a phase, and asks the cache for a sprite under a key built from the art and the
 * transform. On a miss the cache runs the same paintArt into a new image, so both ways share one
 * set of drawing helpers. The cache is per thread and outlives the call, and it drops sprites only
 * in endPaint, after the last copy.
 */
#include "render/painter.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace render {
namespace {

using Tint = std::optional<stage::Rgb>;

// Keeps alphas and gradient stops in the range Qt accepts, so 1.3 becomes 1 and -0.2 becomes 0.
double unit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// A flat tint takes the place of every drawn colour and leaves the alpha alone. Painting all of
// an object in one colour with its own alphas gives, pixel by pixel, that colour over the union
// of its coverage, which is the flat tint; so tinting needs no layer of its own.
QColor colourOf(stage::Rgb drawn, double alpha, const Tint& tint) {
    const stage::Rgb rgb = tint ? *tint : drawn;
    QColor c(stage::red(rgb), stage::green(rgb), stage::blue(rgb));
    c.setAlphaF(static_cast<float>(unit(alpha)));
    return c;
}

QPointF point(stage::Point p) {
    return {p.x, p.y};
}
QRectF rectOf(const stage::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// A missing fill gives no brush, and a gradient without stops falls back to the fill's flat
// colour. Under a tint all stops take the tint's colour and differ only in alpha, so a fade stays
// a fade.
QBrush brushOf(const std::optional<stage::Fill>& fill, const Tint& tint) {
    if (!fill) return Qt::NoBrush;
    if (fill->gradient && !fill->gradient->stops.empty()) {
        std::vector<stage::GradientStop> stops = fill->gradient->stops;
        // Qt wants the stops in ascending order. The stable sort leaves stops at the same position
        // in their listed order, and it works on a copy because the tree is only read here.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        QGradientStops qs;
        qs.reserve(static_cast<qsizetype>(stops.size()));
        for (const stage::GradientStop& s : stops) {
            // The fill's alpha scales each stop's own: a stop at 0.5 in a fill at 0.5 is painted
            // at 0.25. Clamping the position after the sort cannot upset the order.
            qs.append({unit(s.at), colourOf(s.colour, s.alpha * fill->alpha, tint)});
        }
        QLinearGradient g(point(fill->gradient->from), point(fill->gradient->to));
        g.setStops(qs);
        return QBrush(g);
    }
    return QBrush(colourOf(fill->colour, fill->alpha, tint));
}

QPen penOf(const std::optional<stage::Stroke>& stroke, const Tint& tint) {
    // Qt draws a pen of width 0 as a one-pixel line at any scale, so a zero width has to become no
    // pen at all. The negated test turns away negative and NaN widths too.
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
    // A painter path fills by the odd-even rule unless told otherwise. With the winding rule,
    // overlapping figures drawn in the same direction join instead of cutting holes, as for the
    // polygons in paintPrimitive.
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
                // Qt takes the control points first and the end point last, so p2 is where a Quad
                // ends and p3 is where a Cubic ends.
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

// Sets both brush and pen for each primitive, so nothing carries over from the one painted before.
// Point lists shorter than two and empty paths draw nothing.
void paintPrimitive(QPainter& p, const stage::Primitive& prim, const Tint& tint) {
    if (!prim.fill && !prim.stroke) return;
    // Open figures take no fill even if one is given, so a Polyline or Line without a stroke
    // leaves no mark.
    const bool open =
        prim.kind == stage::Primitive::Polyline || prim.kind == stage::Primitive::Line;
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
            // Only the first two points count; any further ones are ignored.
            if (prim.points.size() >= 2) p.drawLine(point(prim.points[0]), point(prim.points[1]));
            break;
        case stage::Primitive::Path:
            if (!prim.path.empty()) p.drawPath(pathOf(prim.path));
            break;
    }
}

int qtAlignment(stage::Align align) {
    switch (align) {
        case stage::Align::Left:
            return Qt::AlignLeft;
        case stage::Align::Centre:
            return Qt::AlignHCenter;
        case stage::Align::Right:
            return Qt::AlignRight;
    }
    // Reached only by a value outside the enumerators, which is then laid out as Left.
    return Qt::AlignLeft;
}

void paintText(QPainter& p, const stage::Text& text, const Tint& tint) {
    if (text.text().empty()) return;
    const stage::TextStyle& style = text.style();
    QFont font(QString::fromStdString(style.font));
    // Qt takes only whole pixel sizes above zero, so 12.6 becomes 13 and 0.3 is raised to 1. The
    // size is in stage units here; the painter's transform scales it to the device.
    font.setPixelSize(std::max(1, qRound(style.size)));
    font.setBold(style.bold);
    p.setFont(font);
    // The style has no alpha of its own here: text is drawn at 1 and fades only through the
    // painter's opacity, which the callers set.
    p.setPen(colourOf(style.colour, 1, tint));
    // Text is centred vertically in its box whatever its horizontal alignment.
    p.drawText(rectOf(text.box()), qtAlignment(style.align) | Qt::AlignVCenter |
                                                (style.wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
               QString::fromStdString(text.text()));
}

// --- the sprite cache ---------------------------------------------------------------------------
//
// Qt's anti-aliased rasteriser costs some ten microseconds for each curved figure or outline,
// too much for a screen of hundreds of them thirty times a second. Yet most objects look the
// same from frame to frame, or only move. So each shape and text is painted once into a
// sprite at its device scale, with its tint and alpha, at a quarter-pixel phase of its
// position, and later frames copy the sprite. Compositing a sprite made by painting the
// primitives over transparency gives the pixels that painting them directly would
// (source-over is associative). Objects too big to be worth keeping are painted directly.

class Hasher {
  public:
    // Each value is mixed into the running state, so the order of the calls matters: the same
    // values added in another order give another hash.
    void add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    // Hashes the bit pattern, with -0.0 turned into 0.0 first. The two compare equal in SpriteKey,
    // so they must hash alike or the map would miss a sprite it holds.
    void add(double v) { add(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v)); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v)); }
    void add(stage::Point p) {
        add(p.x);
        add(p.y);
    }
    void add(const stage::Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    void add(const std::string& text) {
        // The length goes in first, so that the end of a string cannot run into what is added
        // after it.
        add(static_cast<std::uint64_t>(text.size()));
        // Going through unsigned char gives the same hash whether or not char is signed on the
        // platform.
        for (const char c : text) add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// Everything about an object's own art that shows in its pixels.
std::uint64_t artOf(const stage::Node& node) {
    // Tint, item alpha and transform are left out because SpriteKey holds them separately. Any new
    // field that alters how a Shape or Text is painted must be added here, or a changed object
    // would go on showing its old sprite.
    Hasher h;
    h.add(static_cast<int>(node.kind()));
    if (node.kind() == stage::NodeKind::Text) {
        const auto& t = static_cast<const stage::Text&>(node);
        h.add(t.text());
        h.add(t.box());
        h.add(t.style().font);
        h.add(t.style().size);
        h.add(t.style().bold);
        h.add(t.style().wrap);
        h.add(static_cast<std::uint64_t>(t.style().colour));
        h.add(static_cast<int>(t.style().align));
        return h.value();
    }
    // Whatever is not Text is read as a Shape, so call this only for nodes of those two kinds.
    for (const stage::Primitive& p : static_cast<const stage::Shape&>(node).items()) {
        h.add(static_cast<int>(p.kind));
        h.add(p.box);
        h.add(p.radius);
        // Counts go in before the lists, and presence flags before the optional parts, so that
        // values of one part cannot pass for those of the next.
        h.add(static_cast<std::uint64_t>(p.points.size()));
        for (const stage::Point q : p.points) h.add(q);
        h.add(static_cast<std::uint64_t>(p.path.size()));
        for (const stage::PathOp& op : p.path) {
            h.add(static_cast<int>(op.kind));
            h.add(op.p1);
            h.add(op.p2);
            h.add(op.p3);
        }
        h.add(p.fill.has_value());
        if (p.fill) {
            h.add(static_cast<std::uint64_t>(p.fill->colour));
            h.add(p.fill->alpha);
            h.add(p.fill->gradient.has_value());
            if (p.fill->gradient) {
                h.add(p.fill->gradient->from);
                h.add(p.fill->gradient->to);
                h.add(static_cast<std::uint64_t>(p.fill->gradient->stops.size()));
                for (const stage::GradientStop& g : p.fill->gradient->stops) {
                    h.add(g.at);
                    h.add(static_cast<std::uint64_t>(g.colour));
                    h.add(g.alpha);
                }
            }
        }
        h.add(p.stroke.has_value());
        if (p.stroke) {
            h.add(static_cast<std::uint64_t>(p.stroke->colour));
            h.add(p.stroke->alpha);
            h.add(p.stroke->width);
        }
    }
    return h.value();
}

// Positions are rounded to the nearest quarter pixel, so a sprite lies at most an eighth of a
// pixel from its true place on each axis.
constexpr int kPhases = 4;                        // sprite positions per device pixel, each way
// Compared with the device box before its margin. A 256 x 256 box on whole pixels makes a 258 x
// 258 image, 266,256 bytes at four bytes a pixel.
constexpr double kMaxSpriteArea = 256.0 * 256.0;  // device pixels
// 32 MiB, checked only when a paint ends, so the cache may grow past it during one.
constexpr std::size_t kCacheBytes = 32u << 20;

// Holds what decides a sprite's pixels, and leaves out the whole-pixel position so that an object
// moved by whole pixels finds its sprite again. The matrix terms are compared exactly, so the
// slightest change of scale or rotation needs a new sprite.
struct SpriteKey {
    std::uint64_t art = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;  // the device transform without its translation
    int phaseX = 0, phaseY = 0;
    bool tinted = false;
    stage::Rgb tint = 0;
    int alpha = 255;  // in 1/255ths
    bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const {
        Hasher h;
        h.add(k.art);
        h.add(k.m11);
        h.add(k.m12);
        h.add(k.m21);
        h.add(k.m22);
        // Phases stay below 4, so each pair gives its own number: 3 and 1 give 193.
        h.add(k.phaseX * 64 + k.phaseY);
        // The extra bit keeps a tint of 0 apart from no tint.
        h.add(static_cast<std::uint64_t>(k.tinted ? k.tint | (1u << 24) : 0));
        h.add(k.alpha);
        return static_cast<std::size_t>(h.value());
    }
};

struct Sprite {
    QImage image;
    QPoint offset;  // of the image's top-left from the object's whole-pixel origin
    std::uint64_t lastUse = 0;
};

// Paints only the node's own art and does not go down to children. A node that is neither Shape
// nor Text paints nothing.
void paintArt(QPainter& p, const stage::Node& node, const Tint& tint) {
    if (node.kind() == stage::NodeKind::Shape) {
        for (const stage::Primitive& prim : static_cast<const stage::Shape&>(node).items()) {
            paintPrimitive(p, prim, tint);
        }
    } else if (node.kind() == stage::NodeKind::Text) {
        paintText(p, static_cast<const stage::Text&>(node), tint);
    }
}

class SpriteCache {
  public:
    // Finds the sprite or makes and keeps it. The reference stays good while more sprites are
    // added, because an unordered_map does not move its elements when it grows, but not past
    // endPaint, which may erase it.
    const Sprite& get(const SpriteKey& key, const stage::Node& node, const stage::Rect& bounds,
                      const Tint& tint, double alpha) {
        auto it = sprites_.find(key);
        if (it == sprites_.end()) {
            it = sprites_.emplace(key, make(key, node, bounds, tint, alpha)).first;
            bytes_ += static_cast<std::size_t>(it->second.image.sizeInBytes());
        }
        // Stamps the sprite with the current paint, so all sprites used in one paint share an age.
        it->second.lastUse = clock_;
        return it->second;
    }

    // Called once a paint is done: over budget, drops the sprites used longest ago.
    void endPaint() {
        ++clock_;
        if (bytes_ <= kCacheBytes) return;
        std::vector<std::pair<std::uint64_t, SpriteKey>> byAge;
        byAge.reserve(sprites_.size());
        for (const auto& [key, sprite] : sprites_) byAge.emplace_back(sprite.lastUse, key);
        std::sort(byAge.begin(), byAge.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [age, key] : byAge) {
            // Goes down to half the budget rather than just below it, so that a cache hovering
            // near the limit does not sort and evict at every paint.
            if (bytes_ <= kCacheBytes / 2) break;
            auto it = sprites_.find(key);
            // The size must come off the total before the erase, which destroys the image it is
            // read from.
            bytes_ -= static_cast<std::size_t>(it->second.image.sizeInBytes());
            sprites_.erase(it);
        }
    }

  private:
    static Sprite make(const SpriteKey& key, const stage::Node& node, const stage::Rect& bounds,
                       const Tint& tint, double alpha) {
        // The object's transform with only the phase as translation; paintTree adds the whole
        // pixels back when it lays the sprite.
        const QTransform place(key.m11, key.m12, key.m21, key.m22, double(key.phaseX) / kPhases,
                               double(key.phaseY) / kPhases);
        // One pixel more each way holds the anti-aliased fringe.
        const QRectF box = place.mapRect(rectOf(bounds)).adjusted(-1, -1, 1, 1);
        // Rounds outward to whole pixels, and the origin may be negative. A 10-unit box at 0,
        // scale 1 and phase 1 spans -0.75 to 11.25 with its margin, so the origin is -1 and the
        // image is 13 pixels wide.
        const QPoint origin(static_cast<int>(std::floor(box.left())),
                            static_cast<int>(std::floor(box.top())));
        const QSize size(static_cast<int>(std::ceil(box.right())) - origin.x(),
                         static_cast<int>(std::ceil(box.bottom())) - origin.y());
        Sprite sprite{QImage(size, QImage::Format_ARGB32_Premultiplied), origin, 0};
        // An image that could not be created is kept as it is, and paintTree lays nothing for it.
        if (sprite.image.isNull()) return sprite;
        // A new QImage holds undefined pixels, so it must be cleared before anything is blended
        // onto it.
        sprite.image.fill(Qt::transparent);
        QPainter p(&sprite.image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Places the object first and then shifts it, so that the box's top-left corner falls on
        // the image's pixel 0, 0.
        p.setTransform(place * QTransform::fromTranslate(-origin.x(), -origin.y()));
        p.setOpacity(alpha);
        paintArt(p, node, tint);
        return sprite;
    }

    std::unordered_map<SpriteKey, Sprite, SpriteKeyHash> sprites_;
    std::uint64_t clock_ = 0;
    std::size_t bytes_ = 0;
};

SpriteCache& spriteCache() {
    // One cache for each thread, so painting on several threads needs no lock, but they share no
    // sprites.
    thread_local SpriteCache cache;
    return cache;
}

}  // namespace

void paintTree(QPainter& painter, const stage::Node& root) {
    painter.save();
    // From here on the world transform maps straight to device pixels (over the device's
    // pixel ratio), so sprites can be placed on whole device pixels.
    const QTransform base = painter.combinedTransform();
    // The base transform already includes the view transform, so it must be read before this line,
    // and leaving the view transform on would apply it twice.
    painter.setViewTransformEnabled(false);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform toDevice = QTransform::fromScale(dpr, dpr);
    const QTransform fromDevice = QTransform::fromScale(1 / dpr, 1 / dpr);
    // The caller's opacity is kept out of the sprites and applied when they are laid, so a fade of
    // the whole painter reuses the same sprites.
    const qreal baseOpacity = painter.opacity();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    SpriteCache& cache = spriteCache();

    for (const stage::DrawItem& item : stage::drawList(root)) {
        const double alpha = unit(item.alpha);
        if (!(alpha > 0)) continue;
        const std::optional<stage::Rect> bounds = item.node->ownBounds();
        if (!bounds) continue;
        const stage::Affine& m = item.matrix;
        // Qt applies the left matrix first: the item's own, then the caller's, then the step to
        // device pixels.
        const QTransform world = QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty) * base;
        const QTransform device = world * toDevice;
        const QRectF deviceBox = device.mapRect(rectOf(*bounds));
        const double area = deviceBox.width() * deviceBox.height();

        // Sprites cannot serve these cases: the key has no perspective terms, and a non-finite
        // position has no whole pixel or phase. The negated comparison also sends a NaN area to
        // direct painting.
        if (!(area <= kMaxSpriteArea) || device.type() == QTransform::TxProject ||
            !std::isfinite(device.dx()) || !std::isfinite(device.dy())) {
            painter.setWorldTransform(world);
            // No sprite carries the item's alpha on this path, so it is multiplied in here.
            painter.setOpacity(baseOpacity * alpha);
            paintArt(painter, *item.node, item.tint);
            continue;
        }

        // Floor rather than truncation keeps the fraction between 0 and 1 for negative positions
        // too: -0.25 splits into -1 and 0.75, which is phase 3.
        double wholeX = std::floor(device.dx()), wholeY = std::floor(device.dy());
        int phaseX = static_cast<int>(std::lround((device.dx() - wholeX) * kPhases));
        int phaseY = static_cast<int>(std::lround((device.dy() - wholeY) * kPhases));
        // A fraction that rounds up to a full pixel moves on to the next one: 10.9 gives 3.6,
        // rounded to 4, so it becomes pixel 11 at phase 0. Left at 4, the same picture would be
        // kept under a second key.
        if (phaseX == kPhases) phaseX = 0, wholeX += 1;
        if (phaseY == kPhases) phaseY = 0, wholeY += 1;
        const SpriteKey key{artOf(*item.node),
                            device.m11(),
                            device.m12(),
                            device.m21(),
                            device.m22(),
                            phaseX,
                            phaseY,
                            item.tint.has_value(),
                            item.tint.value_or(0),
                            static_cast<int>(std::lround(alpha * 255))};
        // Passes the alpha as rounded in the key, not the exact one, so that a sprite does not
        // depend on which item asked first: 0.5 becomes 128, painted as 128/255.
        const Sprite& sprite = cache.get(key, *item.node, *bounds, item.tint, key.alpha / 255.0);
        if (sprite.image.isNull()) continue;
        // Cancels the pixel ratio, so one sprite pixel covers one device pixel. With whole-number
        // positions the image is copied without resampling.
        painter.setWorldTransform(fromDevice);
        // The item's alpha is already in the sprite, so only the caller's opacity is applied.
        painter.setOpacity(baseOpacity);
        painter.drawImage(QPointF(wholeX + sprite.offset.x(), wholeY + sprite.offset.y()),
                          sprite.image);
    }
    cache.endPaint();
    painter.restore();
}

}  // namespace render
