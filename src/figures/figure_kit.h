#pragma once
// The drawing vocabulary of the cricketer figures: points and directions, limbs as capsules,
// bars that lie along a bone, smooth blobs, and the kit's own pieces (helmet, grille, pads,
// bat, gloves, boots). Everything is plain stage art, so the figures stay data.
//
// A kit part (helmet, shirt, stripe, legs, pads, skin) is painted at run time with a flat tint
// that turns its whole silhouette one colour. So every piece here keeps its shading and its
// outline inside the outline of the piece it belongs to: under a tint, the part reads as a
// clean shape; under the neutral tint, it shows the drawn shading.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/art.h"
#include "stage/node.h"

namespace figures::kit {

using stage::Fill;
using stage::PathOp;
using stage::Point;
using stage::Primitive;
using stage::Rgb;
using stage::Stroke;

// --- points -----------------------------------------------------------------------------------

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
inline Point unit(Point a) {
    const double l = length(a);
    return l > 1e-9 ? a * (1 / l) : Point{0, 1};
}
// A quarter turn clockwise on screen.
inline Point normal(Point a) { return {-a.y, a.x}; }
// The direction `degrees` clockwise on screen from straight down (0 down, 90 left, 180 up,
// -90 right), the way a bat hangs from the hands.
inline Point heading(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {-std::sin(r), std::cos(r)};
}

// --- colours --------------------------------------------------------------------------------

// The four values a surface is drawn with: its body, the lit side, the shaded side, the edge.
struct Tone {
    Rgb base;
    Rgb light;
    Rgb shade;
    Rgb edge;
};

namespace colour {
inline constexpr Tone kWhite{0xF4F5F1, 0xFFFFFF, 0xC3CAD4, 0x6F7885};     // shirt and trousers
inline constexpr Tone kPad{0xFBFBF8, 0xFFFFFF, 0xCDD2D9, 0x737C89};       // pads, gloves
inline constexpr Tone kStripe{0x1F6FD1, 0x4A93EC, 0x154E99, 0x123F7C};    // the kit's band
inline constexpr Tone kHelmet{0x1C2B47, 0x3E5A86, 0x111B2E, 0x0A111E};    // navy shell
inline constexpr Tone kSkin{0xD29C74, 0xE8B890, 0xA87452, 0x7A5038};
inline constexpr Tone kWillow{0xD9B079, 0xEDCB98, 0xA97842, 0x6B4623};    // the bat's blade
inline constexpr Rgb kGrip = 0x2E3B4E;
inline constexpr Rgb kGrille = 0xB9C2CC;
inline constexpr Rgb kGrilleDark = 0x5D6772;
inline constexpr Rgb kHair = 0x2B1D14;
inline constexpr Rgb kSole = 0x39404A;
inline constexpr Rgb kBall = 0xC4232B;
inline constexpr Rgb kTrim = 0x1F6FD1;  // the blue on gloves and boots, never painted
}  // namespace colour

// A gradient across a piece, from its lit side at `from` to its shaded side at `to`.
inline Fill across(Point from, Point to, Rgb lit, Rgb shaded) {
    return Fill{lit, 1, stage::LinearGradient{from, to, {{0, lit, 1}, {1, shaded, 1}}}};
}
// A surface lit from the upper left, as the floodlights fall on the figures.
inline Fill litFrom(Point centre, double reach, const Tone& t) {
    return Fill{t.base, 1,
                stage::LinearGradient{centre + Point{-reach, -reach}, centre + Point{reach, reach},
                                      {{0, t.light, 1}, {0.45, t.base, 1}, {1, t.shade, 1}}}};
}

// --- primitives -------------------------------------------------------------------------------

// A capsule along the joints: a thick stroke with round ends and joins.
inline Primitive capsule(std::vector<Point> joints, double width, Rgb colour, double alpha = 1) {
    return stage::polyline(std::move(joints), stage::pen(colour, width, alpha));
}

// A limb: the capsule with a fine edge and a lit line along its upper-left side, all inside
// the outer capsule.
inline std::vector<Primitive> limb(const std::vector<Point>& joints, double width, const Tone& t) {
    std::vector<Point> lit;
    lit.reserve(joints.size());
    const Point shift{-width * 0.17, -width * 0.17};
    for (const Point& p : joints) lit.push_back(p + shift);
    return {capsule(joints, width, t.edge), capsule(joints, width - 1.4, t.base),
            capsule(std::move(lit), width * 0.36, t.light, 0.8)};
}

// A closed polygon with its corners rounded by `radius`; the sides stay straight between the
// corners, so a band laid on two sides lies exactly on the outline.
inline Primitive roundedPolygon(const std::vector<Point>& pts, double radius,
                                std::optional<Fill> fill, std::optional<Stroke> stroke = {}) {
    const std::size_t n = pts.size();
    std::vector<PathOp> ops;
    for (std::size_t i = 0; i < n; ++i) {
        const Point v = pts[i], prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        const double a = std::min(radius, 0.45 * length(prev - v));
        const double b = std::min(radius, 0.45 * length(next - v));
        const Point in = v + unit(prev - v) * a, out = v + unit(next - v) * b;
        ops.push_back({i == 0 ? PathOp::Move : PathOp::Line, in, {}, {}});
        ops.push_back({PathOp::Quad, v, out, {}});
    }
    ops.push_back({PathOp::Close, {}, {}, {}});
    return stage::path(std::move(ops), std::move(fill), stroke);
}

// A rounded bar of `width` lying along a..b.
inline Primitive bar(Point a, Point b, double width, double radius, std::optional<Fill> fill,
                     std::optional<Stroke> stroke = {}) {
    const Point n = normal(unit(b - a)) * (width / 2);
    return roundedPolygon({a - n, b - n, b + n, a + n}, radius, std::move(fill), stroke);
}

// An ellipse turned `degrees` clockwise about its centre.
inline Primitive oval(Point c, double rx, double ry, double degrees, std::optional<Fill> fill,
                      std::optional<Stroke> stroke = {}) {
    const double k = 0.5523;
    const Point u = heading(degrees - 90) * rx;  // the x axis turned
    const Point v = heading(degrees) * ry;       // the y axis turned
    auto at = [&](double x, double y) { return c + u * x + v * y; };
    std::vector<PathOp> ops{
        {PathOp::Move, at(1, 0), {}, {}},
        {PathOp::Cubic, at(1, k), at(k, 1), at(0, 1)},
        {PathOp::Cubic, at(-k, 1), at(-1, k), at(-1, 0)},
        {PathOp::Cubic, at(-1, -k), at(-k, -1), at(0, -1)},
        {PathOp::Cubic, at(k, -1), at(1, -k), at(1, 0)},
        {PathOp::Close, {}, {}, {}},
    };
    return stage::path(std::move(ops), std::move(fill), stroke);
}

// A smooth closed curve through the points.
inline Primitive blob(const std::vector<Point>& pts, std::optional<Fill> fill,
                      std::optional<Stroke> stroke = {}) {
    const std::size_t n = pts.size();
    std::vector<PathOp> ops{{PathOp::Move, pts[0], {}, {}}};
    for (std::size_t i = 0; i < n; ++i) {
        const Point p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n],
                    p3 = pts[(i + 2) % n];
        ops.push_back({PathOp::Cubic, p1 + (p2 - p0) * (1.0 / 6), p2 - (p3 - p1) * (1.0 / 6), p2});
    }
    ops.push_back({PathOp::Close, {}, {}, {}});
    return stage::path(std::move(ops), std::move(fill), stroke);
}

inline void append(std::vector<Primitive>& to, std::vector<Primitive> more) {
    for (Primitive& p : more) to.push_back(std::move(p));
}

// --- the body -------------------------------------------------------------------------------

// A torso from its four corners. Its sides are straight between the shoulders and the waist,
// where bands lie.
struct Torso {
    Point shoulderL, shoulderR, hipL, hipR;

    // The neck rises above the shoulders, so the shoulders slope.
    Point neckL() const { return lerp(shoulderL, shoulderR, 0.36) + Point{0, -5}; }
    Point neckR() const { return lerp(shoulderL, shoulderR, 0.64) + Point{0, -5}; }
    // The waist sits a little in from the line of shoulder and hip, so the shirt tapers.
    Point waistL() const {
        return lerp(shoulderL, hipL, 0.62) + unit(hipR - hipL) * 1.5;
    }
    Point waistR() const {
        return lerp(shoulderR, hipR, 0.62) + unit(hipL - hipR) * 1.5;
    }
    std::vector<Point> outline() const {
        return {neckL(), shoulderL, waistL(), hipL, hipR, waistR(), shoulderR, neckR()};
    }
    // Points on the two sides between the shoulders and the waist, `t` from 0 to 1.
    Point sideL(double t) const { return lerp(shoulderL, waistL(), t); }
    Point sideR(double t) const { return lerp(shoulderR, waistR(), t); }
};

inline std::vector<Primitive> torsoArt(const Torso& t, const Tone& tone, double corner = 5) {
    const Point mid = lerp(lerp(t.shoulderL, t.shoulderR, 0.5), lerp(t.hipL, t.hipR, 0.5), 0.5);
    const double reach = length(t.shoulderR - t.shoulderL) * 0.6;
    std::vector<Primitive> out{
        roundedPolygon(t.outline(), corner, litFrom(mid, reach, tone), stage::pen(tone.edge, 1.1))};
    // The collar, the spine's crease and a fold at the waist, drawn inside the outline.
    const Point nm = lerp(t.neckL(), t.neckR(), 0.5);
    out.push_back(stage::path({{PathOp::Move, lerp(t.neckL(), nm, 0.12) + Point{0, 1.2}, {}, {}},
                               {PathOp::Quad, nm + Point{0, 4}, lerp(t.neckR(), nm, 0.12) + Point{0, 1.2}, {}}},
                              std::nullopt, stage::pen(tone.shade, 1.6)));
    const Point neck = lerp(t.neckL(), t.neckR(), 0.5) + Point{0, 3};
    const Point seat = lerp(t.hipL, t.hipR, 0.5) + Point{0, -4};
    out.push_back(stage::line(neck, lerp(neck, seat, 0.85), stage::pen(tone.shade, 1.2, 0.7)));
    out.push_back(stage::line(lerp(t.waistL(), t.hipL, 0.5) + unit(t.hipR - t.hipL) * 3,
                              lerp(lerp(t.waistL(), t.hipL, 0.5), lerp(t.waistR(), t.hipR, 0.5), 0.45),
                              stage::pen(tone.shade, 1, 0.6)));
    return out;
}

// A band across the torso between heights `from` and `to` of its sides (0 the shoulders,
// 1 the waist); it lies on the sides, so it never spills out of the shirt.
inline std::vector<Primitive> torsoBand(const Torso& t, double from, double to, const Tone& tone) {
    const Point a = t.sideL(from), b = t.sideR(from), c = t.sideR(to), d = t.sideL(to);
    return {stage::polygon({a, b, c, d}, across(a, c, tone.light, tone.shade)),
            stage::line(lerp(d, a, 0.25), lerp(c, b, 0.25), stage::pen(tone.light, 0.9, 0.7))};
}

// A panel down one side of the torso (`right` for the screen-right side), between heights
// `from` and `to` of that side and `width` deep; it lies on the side, inside the shirt.
inline std::vector<Primitive> torsoSide(const Torso& t, bool right, double from, double to, double width,
                                        const Tone& tone) {
    const auto side = [&](double k) { return right ? t.sideR(k) : t.sideL(k); };
    const auto inward = [&](double k) { return unit((right ? t.sideL(k) : t.sideR(k)) - side(k)) * width; };
    const Point a = side(from), b = side(to);
    return {stage::polygon({a, b, b + inward(to), a + inward(from)}, across(a, b + inward(to), tone.light, tone.shade))};
}

// --- the kit ---------------------------------------------------------------------------------

// A helmet of radius `r` centred on `c`, seen from behind and above: the shell, the peak that
// shows beyond it, and the neck guard. `turn` from -1 (looking to screen left) to 1 (right).
inline std::vector<Primitive> helmet(Point c, double r, double turn, const Tone& t = colour::kHelmet) {
    std::vector<Primitive> out;
    const Point peak = c + Point{turn * r * 0.75, -r * 0.78 + std::abs(turn) * r * 0.35};
    out.push_back(oval(peak, r * 0.88, r * 0.36, turn * 35, across(peak + Point{0, -r}, peak + Point{0, r}, t.light, t.shade),
                       stage::pen(t.edge, 1)));
    out.push_back(bar(c + Point{-r * 0.62, r * 0.82}, c + Point{r * 0.62, r * 0.82}, r * 0.42, r * 0.2,
                      stage::solid(t.shade), stage::pen(t.edge, 1)));
    out.push_back(stage::ellipse(c.x - r, c.y - r, 2 * r, 2 * r * 0.98,
                                 litFrom(c, r, t), stage::pen(t.edge, 1.1)));
    // Ridges along the shell and the gleam of the floodlights.
    out.push_back(stage::path({{PathOp::Move, c + Point{-r * 0.35, -r * 0.85}, {}, {}},
                               {PathOp::Quad, c + Point{-r * 0.5, 0}, c + Point{-r * 0.3, r * 0.8}, {}}},
                              std::nullopt, stage::pen(t.light, 1, 0.55)));
    out.push_back(stage::path({{PathOp::Move, c + Point{r * 0.35, -r * 0.85}, {}, {}},
                               {PathOp::Quad, c + Point{r * 0.5, 0}, c + Point{r * 0.3, r * 0.8}, {}}},
                              std::nullopt, stage::pen(t.edge, 1, 0.55)));
    out.push_back(oval(c + Point{-r * 0.4, -r * 0.45}, r * 0.32, r * 0.18, -35, stage::solid(0xFFFFFF, 0.35)));
    return out;
}

// The grille of a helmet as `helmet` draws it: from behind only its sides show; turned, its
// bars curve round the chin on that side.
inline std::vector<Primitive> grille(Point c, double r, double turn) {
    std::vector<Primitive> out;
    const auto side = [&](double s, double reach) {
        // s = -1 left, 1 right; reach 0 (just the edge) to 1 (seen from the side)
        const Point top = c + Point{s * r * (0.92 + 0.1 * reach), -r * (0.2 + 0.15 * reach)};
        const Point chin = c + Point{s * r * (0.55 + 0.55 * reach), r * (0.95 + 0.1 * reach)};
        const Point bulge = c + Point{s * r * (1.05 + 0.45 * reach), r * 0.55};
        for (int i = 0; i < 3; ++i) {
            const double k = i * 0.3;
            const Point a = lerp(top, c + Point{s * r * 0.9, r * 0.1}, k);
            out.push_back(stage::path({{PathOp::Move, a, {}, {}}, {PathOp::Quad, bulge + Point{-s * k * r * 0.4, 0}, lerp(chin, c + Point{s * r * 0.5, r * 0.8}, k), {}}},
                                      std::nullopt, stage::pen(colour::kGrilleDark, 2.2)));
            out.push_back(stage::path({{PathOp::Move, a, {}, {}}, {PathOp::Quad, bulge + Point{-s * k * r * 0.4, 0}, lerp(chin, c + Point{s * r * 0.5, r * 0.8}, k), {}}},
                                      std::nullopt, stage::pen(colour::kGrille, 1.1)));
        }
    };
    if (turn > -0.35) side(1, std::max(0.0, turn));
    if (turn < 0.35) side(-1, std::max(0.0, -turn));
    return out;
}

// The neck below the helmet, and the cheek and ear on the side the head turns to.
inline std::vector<Primitive> neck(Point c, double r, double turn, const Tone& t = colour::kSkin) {
    std::vector<Primitive> out{bar(c + Point{0, r * 0.55}, c + Point{0, r * 1.35}, r * 0.95, r * 0.35,
                                   across(c + Point{-r, 0}, c + Point{r, 0}, t.light, t.shade),
                                   stage::pen(t.edge, 0.8))};
    if (std::abs(turn) > 0.2) {
        const double s = turn > 0 ? 1 : -1;
        out.push_back(oval(c + Point{s * r * 0.78, r * 0.42}, r * 0.3, r * 0.4, 0, stage::solid(t.base),
                           stage::pen(t.edge, 0.8)));
    }
    return out;
}

// A head seen from the front: the face with its ears and neck, all one silhouette of skin.
inline std::vector<Primitive> head(Point c, double r, double turn, const Tone& t = colour::kSkin) {
    const Point neckTop = c + Point{0, r * 0.6}, neckBottom = c + Point{0, r * 1.55};
    std::vector<Primitive> out{
        bar(neckTop, neckBottom, r * 0.85, r * 0.3, across(c + Point{-r, 0}, c + Point{r, 0}, t.light, t.shade)),
    };
    for (const double s : {-1.0, 1.0}) {
        const double show = 1 - std::max(0.0, s * turn);  // the far ear hides as the head turns
        if (show > 0.3) {
            out.push_back(oval(c + Point{s * r * (0.82 - 0.2 * turn * s), r * 0.1}, r * 0.22, r * 0.32, 0,
                               stage::solid(t.shade), stage::pen(t.edge, 0.6)));
        }
    }
    out.push_back(oval(c + Point{turn * r * 0.15, 0}, r * 0.82, r, 0, litFrom(c, r, t), stage::pen(t.edge, 0.8)));
    return out;
}

// Hair, brows, eyes and mouth on a head drawn by `head`: never painted, so they keep their
// colour whatever skin the head is given.
inline std::vector<Primitive> hairAndFace(Point c, double r, double turn) {
    const Point f = c + Point{turn * r * 0.35, 0};  // where the face looks
    std::vector<Primitive> out{
        stage::path({{PathOp::Move, c + Point{-r * 0.86, r * 0.05}, {}, {}},
                     {PathOp::Cubic, c + Point{-r * 0.95, -r * 1.25}, c + Point{r * 0.95, -r * 1.25}, c + Point{r * 0.86, r * 0.05}},
                     {PathOp::Quad, c + Point{r * 0.7, -r * 0.55}, f + Point{0, -r * 0.5}, {}},
                     {PathOp::Quad, c + Point{-r * 0.7, -r * 0.55}, c + Point{-r * 0.86, r * 0.05}, {}},
                     {PathOp::Close, {}, {}, {}}},
                    stage::solid(colour::kHair))};
    for (const double s : {-1.0, 1.0}) {
        const Point eye = f + Point{s * r * 0.34, r * 0.05};
        out.push_back(stage::line(eye + Point{-r * 0.2, -r * 0.22}, eye + Point{r * 0.2, -r * 0.25},
                                  stage::pen(colour::kHair, r * 0.14)));
        out.push_back(stage::ellipse(eye.x - r * 0.09, eye.y - r * 0.09, r * 0.18, r * 0.2, stage::solid(0x1B1410)));
    }
    out.push_back(stage::line(f + Point{-r * 0.2, r * 0.55}, f + Point{r * 0.2, r * 0.55},
                              stage::pen(0x7A3F2E, r * 0.1)));
    return out;
}

// A helmet seen from the front: the shell and its ear guards, with the peak over the brow.
inline std::vector<Primitive> helmetFront(Point c, double r, const Tone& t = colour::kHelmet) {
    std::vector<Primitive> out;
    for (const double s : {-1.0, 1.0}) {
        out.push_back(bar(c + Point{s * r * 0.82, -r * 0.1}, c + Point{s * r * 0.78, r * 0.62}, r * 0.38, r * 0.18,
                          stage::solid(t.shade), stage::pen(t.edge, 0.8)));
    }
    out.push_back(stage::path({{PathOp::Move, c + Point{-r * 1.0, r * 0.05}, {}, {}},
                               {PathOp::Cubic, c + Point{-r * 1.05, -r * 1.35}, c + Point{r * 1.05, -r * 1.35}, c + Point{r * 1.0, r * 0.05}},
                               {PathOp::Close, {}, {}, {}}},
                              litFrom(c + Point{0, -r * 0.4}, r, t), stage::pen(t.edge, 1)));
    out.push_back(oval(c + Point{0, -r * 0.02}, r * 1.1, r * 0.24, 0, stage::solid(t.base), stage::pen(t.edge, 0.9)));
    out.push_back(oval(c + Point{-r * 0.35, -r * 0.6}, r * 0.3, r * 0.15, -25, stage::solid(0xFFFFFF, 0.35)));
    return out;
}

// The grille across the face of a helmet drawn by `helmetFront`.
inline std::vector<Primitive> grilleFront(Point c, double r) {
    std::vector<Primitive> out;
    const auto bars = [&](Rgb colour, double width) {
        for (const double y : {0.38, 0.72}) {
            out.push_back(stage::path({{PathOp::Move, c + Point{-r * 0.8, r * (y - 0.15)}, {}, {}},
                                       {PathOp::Quad, c + Point{0, r * (y + 0.28)}, c + Point{r * 0.8, r * (y - 0.15)}, {}}},
                                      std::nullopt, stage::pen(colour, width)));
        }
        out.push_back(stage::line(c + Point{0, r * 0.2}, c + Point{0, r * 0.98}, stage::pen(colour, width)));
    };
    bars(colour::kGrilleDark, 2);
    bars(colour::kGrille, 1);
    return out;
}

// A bat hanging from the top hand at `grip` in the direction `degrees` (see `heading`), of
// `length` from the top of the handle to the toe, with both gloves on the handle. `face` shows
// the blade's flat face (1) or its back with the ridge (0).
inline std::vector<Primitive> batWithGloves(Point grip, double degrees, double length, double width = 9,
                                            bool gloves = true) {
    const Point u = heading(degrees);
    const Point top = grip - u * (length * 0.06);
    const Point shoulder = top + u * (length * 0.34);
    const Point toe = top + u * length;
    const Point n = normal(u);
    std::vector<Primitive> out;
    // Handle, then the blade with its shoulders, its edges and the ridge down the back.
    out.push_back(capsule({top, shoulder + u * 2}, 3.6, colour::kGrip));
    for (int i = 1; i < 5; ++i) {
        const Point p = lerp(top, shoulder, i * 0.2);
        out.push_back(stage::line(p - n * 1.6, p + n * 1.6 + u * 1.2, stage::pen(0x56677E, 0.7)));
    }
    const Point s1 = shoulder + u * 3;
    out.push_back(roundedPolygon({shoulder - n * 1.6, shoulder + n * 1.6, s1 + n * (width / 2), toe + n * (width / 2),
                                  toe - n * (width / 2), s1 - n * (width / 2)},
                                 2.4, across(s1 - n * width, s1 + n * width, colour::kWillow.light, colour::kWillow.shade),
                                 stage::pen(colour::kWillow.edge, 1)));
    out.push_back(stage::line(s1 + u * 2, toe - u * 2, stage::pen(colour::kWillow.shade, 1.4, 0.8)));
    out.push_back(bar(lerp(s1, toe, 0.12) - n * (width / 2 - 0.8), lerp(s1, toe, 0.12) + n * (width / 2 - 0.8), 3.2, 0.5,
                      stage::solid(0x223A6B)));  // the maker's label
    if (gloves) {
        for (const double at : {0.0, 7.0}) {
            const Point g = grip + u * at;
            out.push_back(oval(g, 5.2, 4.4, degrees, litFrom(g, 5, colour::kPad), stage::pen(colour::kPad.edge, 0.9)));
            out.push_back(stage::line(g - n * 3 + u * 1, g + n * 3 + u * 1, stage::pen(colour::kPad.shade, 0.9)));
            out.push_back(stage::line(g - n * 3.4 - u * 3.2, g + n * 3.4 - u * 3.2, stage::pen(colour::kTrim, 1.6)));
        }
    }
    return out;
}

// A batting pad on the shin from knee to ankle: the bolster with its ribs and the knee roll.
inline std::vector<Primitive> pad(Point knee, Point ankle, double width, const Tone& t = colour::kPad) {
    const Point u = unit(ankle - knee), n = normal(u);
    const Point top = knee - u * (width * 0.8), bottom = ankle + u * 1.5;
    std::vector<Primitive> out{
        bar(top, bottom, width, width * 0.38, across(top - n * width, top + n * width, t.light, t.shade),
            stage::pen(t.edge, 1))};
    for (const double k : {-0.22, 0.0, 0.22}) {
        out.push_back(stage::line(top + u * (width * 0.75) + n * (k * width), bottom - u * 3 + n * (k * width),
                                  stage::pen(t.shade, 1, 0.8)));
    }
    out.push_back(oval(knee + u * 1.5, width * 0.42, width * 0.32, 0, std::nullopt, stage::pen(t.shade, 1, 0.8)));
    return out;
}

// A boot at the ankle with its toe turned `toe` (-1 screen left .. 1 right, 0 away).
inline std::vector<Primitive> boot(Point ankle, double toe, double size = 1) {
    const Point c = ankle + Point{toe * 4 * size, 1.5 * size};
    const double rx = (5 + 2.5 * std::abs(toe)) * size, ry = 3.6 * size;
    return {oval(c + Point{0, 1.2 * size}, rx, ry, 0, stage::solid(colour::kSole)),
            oval(c, rx, ry * 0.95, 0, litFrom(c, rx, colour::kPad), stage::pen(colour::kPad.edge, 0.8)),
            stage::line(c + Point{-rx * 0.5, -0.5}, c + Point{rx * 0.5, -0.5}, stage::pen(colour::kTrim, 1.2))};
}

// The soft shadow under a figure, centred on x = `cx` at the ground.
inline std::vector<Primitive> shadow(double cx, double width, double y = 0) {
    return {stage::ellipse(cx - width / 2, y - width * 0.09, width, width * 0.18, stage::solid(0x000000, 0.16)),
            stage::ellipse(cx - width * 0.35, y - width * 0.06, width * 0.7, width * 0.12, stage::solid(0x000000, 0.16))};
}

// --- whole figures ----------------------------------------------------------------------------

// One part of a drawing: its kind ("helmet", "shirt", .., or an unpainted piece such as "bat")
// and its art. The figure adds the pose number or its own ending to the kind to name it.
struct Piece {
    std::string kind;
    std::vector<Primitive> items;
};

// Where a batsman's bat lies in the paint order: behind the legs (held in front of the body,
// away from the camera), between the legs and the back, or over everything (swung back toward
// the camera).
enum class BatLayer { Back, Mid, Front };

// A right-handed batsman seen from behind, as a skeleton; (0, 0) between the feet.
struct BatsmanPose {
    Point head;
    double turn;  // -1 looking to the leg side (screen left) .. 1 to the off side
    Point shoulderL, shoulderR, hipL, hipR;
    Point elbowL, elbowR;
    Point kneeL, kneeR, ankleL, ankleR;
    double toeL, toeR;
    Point grip;       // the top hand on the handle
    double batAngle;  // degrees, see `heading`
    double batLength;
    BatLayer layer;
    bool armsOver = false;  // the arms cross the back, between it and the camera
};

// The parts of a batsman from behind, in paint order: shadow, legs, pads, boots, shirt, stripe,
// neck, helmet, grille, and the bat (with the gloves) where its layer puts it. The five kit
// parts carry their kit names; everything else is never painted.
inline std::vector<Piece> rearBatsman(const BatsmanPose& p, double headRadius = 11) {
    std::vector<Piece> out;
    const Point bottomHand = p.grip + heading(p.batAngle) * 7;
    const auto bat = [&] { out.push_back({"bat", batWithGloves(p.grip, p.batAngle, p.batLength)}); };

    out.push_back({"shadow", shadow((p.ankleL.x + p.ankleR.x) / 2, 64, -1)});
    if (p.layer == BatLayer::Back) bat();

    // Trousers: the seat, the thighs and the shins under the pads.
    std::vector<Primitive> legs;
    const Point seat = lerp(p.hipL, p.hipR, 0.5);
    append(legs, limb({p.hipL + Point{2, 2}, p.kneeL, p.ankleL}, 14, colour::kWhite));
    append(legs, limb({p.hipR + Point{-2, 2}, p.kneeR, p.ankleR}, 14, colour::kWhite));
    legs.push_back(roundedPolygon({p.hipL + Point{-1.5, -5}, p.hipR + Point{1.5, -5}, p.hipR + Point{0.5, 5},
                                   seat + Point{0, 9}, p.hipL + Point{-0.5, 5}},
                                  5, litFrom(seat, 14, colour::kWhite), stage::pen(colour::kWhite.edge, 1)));
    legs.push_back(stage::line(seat + Point{0, -3}, seat + Point{0, 8}, stage::pen(colour::kWhite.shade, 1)));
    out.push_back({"legs", std::move(legs)});

    std::vector<Primitive> pads = pad(p.kneeL, p.ankleL, 13.5);
    append(pads, pad(p.kneeR, p.ankleR, 13.5));
    out.push_back({"pads", std::move(pads)});

    std::vector<Primitive> boots = boot(p.ankleL, p.toeL);
    append(boots, boot(p.ankleR, p.toeR));
    out.push_back({"boots", std::move(boots)});
    if (p.layer == BatLayer::Mid) bat();

    const Torso torso{p.shoulderL, p.shoulderR, p.hipL + Point{-1, -3}, p.hipR + Point{1, -3}};
    // The sleeves stop short of the hands so that the gloves show beyond them.
    std::vector<Primitive> arms =
        limb({p.shoulderL + Point{2, 2}, p.elbowL, lerp(p.elbowL, p.grip, 0.78)}, 8.5, colour::kWhite);
    append(arms, limb({p.shoulderR + Point{-2, 2}, p.elbowR, lerp(p.elbowR, bottomHand, 0.78)}, 8.5,
                      colour::kWhite));
    std::vector<Primitive> shirt;
    if (!p.armsOver) append(shirt, arms);
    append(shirt, torsoArt(torso, colour::kWhite));
    if (p.armsOver) append(shirt, std::move(arms));
    out.push_back({"shirt", std::move(shirt)});
    out.push_back({"stripe", torsoBand(torso, 0.2, 0.42, colour::kStripe)});
    out.push_back({"neck", neck(p.head, headRadius, p.turn)});
    out.push_back({"helmet", helmet(p.head, headRadius, p.turn)});
    out.push_back({"grille", grille(p.head, headRadius, p.turn)});
    if (p.layer == BatLayer::Front) bat();
    return out;
}

// --- frames ----------------------------------------------------------------------------------

// The names of the parts one drawing of a figure shows, in paint order.
using Drawing = std::vector<std::string>;

// Adds a part to the clip and to the drawing that shows it. Art that only decorates lets input
// through to what lies under it.
inline void addPart(stage::Clip& clip, Drawing& drawing, std::string name, std::vector<Primitive> items,
                    bool takesInput = false) {
    auto& s = clip.add(stage::shape(name, std::move(items)));
    s.setTakesInput(takesInput);
    drawing.push_back(std::move(name));
}

// A frame that shows the drawing moved by (dx, dy) and scaled by `scale` about (0, 0).
inline stage::Frame show(const Drawing& drawing, double dx = 0, double dy = 0, double scale = 1,
                         bool stop = false) {
    stage::Frame f;
    f.stop = stop;
    for (const std::string& name : drawing) {
        f.parts.push_back(stage::Placement{name, dx, dy, 0, scale, scale, 1});
    }
    return f;
}

}  // namespace figures::kit
