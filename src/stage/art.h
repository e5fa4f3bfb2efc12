#pragma once
// The vocabulary of the game's vector art: colours, fills, strokes, shape primitives and text
// styles. Art is plain data so that a headless test and the window agree on every box.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace stage {

// A 24-bit colour, 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr int red(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int green(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Rgb c) { return static_cast<int>(c & 0xFF); }

struct GradientStop {
    double at = 0;  // 0..1 along the gradient line
    Rgb colour = 0;
    double alpha = 1;
};

// A linear gradient from (x1, y1) to (x2, y2) in the shape's own coordinates.
struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

struct Fill {
    Rgb colour = 0;
    double alpha = 1;
    std::optional<LinearGradient> gradient;  // replaces `colour` when set
};

struct Stroke {
    Rgb colour = 0;
    double alpha = 1;
    double width = 1;
};

struct PathOp {
    enum Kind { Move, Line, Quad, Cubic, Close };
    Kind kind = Move;
    // Move/Line use p1; Quad uses p1 (control) and p2; Cubic uses p1, p2 (controls) and p3.
    Point p1{}, p2{}, p3{};
};

// One drawn figure of a shape: its geometry with an optional fill and stroke.
struct Primitive {
    enum Kind { Rect, RoundRect, Ellipse, Polygon, Polyline, Path, Line };
    Kind kind = Rect;
    stage::Rect box;            // Rect, RoundRect, Ellipse
    double radius = 0;          // RoundRect corner radius
    std::vector<Point> points;  // Polygon (closed), Polyline (open), Line (two points)
    std::vector<PathOp> path;   // Path
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;
};

// The box that a primitive's geometry covers, stroke included, in the shape's own coordinates.
// Curves are bounded by their control points, which is never smaller than the curve.
std::optional<stage::Rect> primitiveBounds(const Primitive& p);
// A box, in the shape's own coordinates, in which the primitive leaves every pixel fully
// opaque: the inside of a rectangle or rounded rectangle filled with no transparency at all.
// None for every other figure, which a painter then never counts on to hide what lies under it.
std::optional<stage::Rect> opaqueBox(const Primitive& p);

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string font = "DejaVu Sans";
    double size = 16;  // pixel size
    bool bold = false;
    Rgb colour = 0x000000;
    Align align = Align::Left;
    // Long texts the game writes (pitch reports, wicket comments) may break onto further lines
    // within the box instead of being cut at its edge.
    bool wrap = false;
};

// Short constructors for art tables.
Primitive rect(double x, double y, double w, double h, std::optional<Fill> fill,
               std::optional<Stroke> stroke = std::nullopt);
Primitive roundRect(double x, double y, double w, double h, double radius, std::optional<Fill> fill,
                    std::optional<Stroke> stroke = std::nullopt);
Primitive ellipse(double x, double y, double w, double h, std::optional<Fill> fill,
                  std::optional<Stroke> stroke = std::nullopt);
Primitive polygon(std::vector<Point> points, std::optional<Fill> fill,
                  std::optional<Stroke> stroke = std::nullopt);
Primitive polyline(std::vector<Point> points, Stroke stroke);
Primitive line(Point from, Point to, Stroke stroke);
Primitive path(std::vector<PathOp> ops, std::optional<Fill> fill,
               std::optional<Stroke> stroke = std::nullopt);

inline Fill solid(Rgb colour, double alpha = 1) { return Fill{colour, alpha, std::nullopt}; }
inline Fill vertical(double top, double bottom, Rgb from, Rgb to) {
    return Fill{from, 1, LinearGradient{{0, top}, {0, bottom}, {{0, from, 1}, {1, to, 1}}}};
}
inline Stroke pen(Rgb colour, double width = 1, double alpha = 1) {
    return Stroke{colour, alpha, width};
}

}  // namespace stage
