/*
 * Builds the primitives of the vector art and measures them. The constructors set a kind and the
 * geometry fields that go with it; primitiveBounds and opaqueBox later pick their fields by that
 * kind, so the two must agree. The measures lean opposite ways: bounds may be larger than the
 * figure, while the opaque box may be smaller than the area really hidden. Nothing here keeps
 * state between calls.
 */
#include "stage/art.h"

#include <algorithm>

namespace stage {
namespace {

// Starts from the first point rather than from zero, so a figure far from the origin isn't
// stretched to it; hence the early return on an empty list. A single point gives a box of zero
// size, not none.
std::optional<Rect> boxOf(const std::vector<Point>& pts) {
    if (pts.empty()) return std::nullopt;
    double l = pts[0].x, t = pts[0].y, r = pts[0].x, b = pts[0].y;
    for (const Point& p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return Rect{l, t, r - l, b - t};
}

}  // namespace

std::optional<Rect> opaqueBox(const Primitive& p) {
    if (p.kind != Primitive::Rect && p.kind != Primitive::RoundRect) return std::nullopt;
    // Written as a negated comparison so that a NaN alpha is refused too. The fill's own alpha
    // must be full even when a gradient replaces its colour.
    if (!p.fill || !(p.fill->alpha >= 1)) return std::nullopt;
    if (p.fill->gradient) {
        if (p.fill->gradient->stops.empty()) return std::nullopt;
        // One translucent stop is enough to refuse, since the blend towards it lets the background
        // through.
        for (const GradientStop& s : p.fill->gradient->stops) {
            if (!(s.alpha >= 1)) return std::nullopt;
        }
    }
    if (!(p.box.w > 0) || !(p.box.h > 0)) return std::nullopt;
    if (p.kind == Primitive::Rect) return p.box;
    // Qt clamps the radius to half the width across and to half the height down, each on its
    // own: past half the shorter side the corners are quarters of an ellipse. A quarter of
    // radii rx, ry leaves (1 - 1/sqrt 2) < 0.3 of each uncovered at the box's corner, across and
    // down; insetting by 0.3 rx and 0.3 ry keeps clear of it.
    const double r = std::max(p.radius, 0.0);
    // Each inset is at most 15% of its side, so the result keeps a positive size. A 100 by 40 box
    // with radius 30 uses 30 across and 20 down, is inset by 9 and 6, and leaves 82 by 28.
    const double inX = 0.3 * std::min(r, p.box.w / 2), inY = 0.3 * std::min(r, p.box.h / 2);
    return Rect{p.box.x + inX, p.box.y + inY, p.box.w - 2 * inX, p.box.h - 2 * inY};
}

std::optional<Rect> primitiveBounds(const Primitive& p) {
    if (!p.fill && !p.stroke) return std::nullopt;  // draws nothing
    std::optional<Rect> box;
    switch (p.kind) {
        case Primitive::Rect:
        case Primitive::RoundRect:
        case Primitive::Ellipse:
            box = p.box;
            break;
        case Primitive::Polygon:
        case Primitive::Polyline:
        case Primitive::Line:
            box = boxOf(p.points);
            break;
        case Primitive::Path: {
            std::vector<Point> pts;
            for (const PathOp& op : p.path) {
                switch (op.kind) {
                    case PathOp::Move:
                    case PathOp::Line:
                        pts.push_back(op.p1);
                        break;
                    case PathOp::Quad:
                        pts.insert(pts.end(), {op.p1, op.p2});
                        break;
                    case PathOp::Cubic:
                        pts.insert(pts.end(), {op.p1, op.p2, op.p3});
                        break;
                    // Closing returns to a point already collected, so it adds nothing.
                    case PathOp::Close:
                        break;
                }
            }
            box = boxOf(pts);
            break;
        }
    }
    // A stroke is centred on the outline, so half its width falls outside: a box at 10, 10 of 20
    // by 20 with width 4 becomes 8, 8 of 24 by 24.
    if (box && p.stroke) {
        const double half = p.stroke->width / 2;
        box = Rect{box->x - half, box->y - half, box->w + 2 * half, box->h + 2 * half};
    }
    return box;
}

Primitive rect(double x, double y, double w, double h, std::optional<Fill> fill,
               std::optional<Stroke> stroke) {
    Primitive p;
    p.kind = Primitive::Rect;
    p.box = {x, y, w, h};
    p.fill = std::move(fill);
    p.stroke = stroke;
    return p;
}

Primitive roundRect(double x, double y, double w, double h, double radius, std::optional<Fill> fill,
                    std::optional<Stroke> stroke) {
    // The kind has to be set after this call, which marks the primitive as a plain rectangle.
    Primitive p = rect(x, y, w, h, std::move(fill), stroke);
    p.kind = Primitive::RoundRect;
    p.radius = radius;
    return p;
}

Primitive ellipse(double x, double y, double w, double h, std::optional<Fill> fill,
                  std::optional<Stroke> stroke) {
    Primitive p = rect(x, y, w, h, std::move(fill), stroke);
    p.kind = Primitive::Ellipse;
    return p;
}

Primitive polygon(std::vector<Point> points, std::optional<Fill> fill,
                  std::optional<Stroke> stroke) {
    Primitive p;
    p.kind = Primitive::Polygon;
    p.points = std::move(points);
    p.fill = std::move(fill);
    p.stroke = stroke;
    return p;
}

Primitive polyline(std::vector<Point> points, Stroke stroke) {
    Primitive p;
    p.kind = Primitive::Polyline;
    p.points = std::move(points);
    p.stroke = stroke;
    return p;
}

Primitive line(Point from, Point to, Stroke stroke) {
    Primitive p;
    p.kind = Primitive::Line;
    p.points = {from, to};
    p.stroke = stroke;
    return p;
}

Primitive path(std::vector<PathOp> ops, std::optional<Fill> fill, std::optional<Stroke> stroke) {
    Primitive p;
    p.kind = Primitive::Path;
    p.path = std::move(ops);
    p.fill = std::move(fill);
    p.stroke = stroke;
    return p;
}

}  // namespace stage
