#include "render/placement.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/painter.h"
#include "stage/stage.h"

namespace render {
namespace {

constexpr double kWidth = stage::kStageWidth;
constexpr double kHeight = stage::kStageHeight;

// One axis of a window rectangle [from, to) in device pixels: rounded outward, out to the last
// device pixel when it reaches the end of the window's last whole pixel.
std::pair<int, int> deviceSpan(double from, double to, double ratio, int deviceLength) {
    int a = static_cast<int>(std::floor(from * ratio));
    int b = static_cast<int>(std::ceil(to * ratio));
    // Only a rectangle that reaches the window's last whole pixel: one that stops a window pixel
    // short of the edge is not painted there, and what lies there must be asked for anew.
    if (to >= std::floor(deviceLength / ratio + 1e-9)) b = deviceLength;
    return {std::clamp(a, 0, deviceLength), std::clamp(b, 0, deviceLength)};
}

// The fewest window pixels that make a whole number of device pixels at `ratio` (8 at 2.625, 4
// at 1.25 and 1.75, 2 at 1.5), or 1 for a ratio with none up to 8.
int wholeStep(double ratio) {
    for (int g = 1; g <= 8; ++g) {
        const double d = g * ratio;
        if (std::abs(d - std::round(d)) < 1e-9) return g;
    }
    return 1;
}

// Qt turns a region into device pixels a rectangle at a time, and a region is kept in bands of
// rows: were a rectangle's far edge ever rounded apart from the near edge of the band below (as
// rounding a corner and a size on their own does), the two could leave a device row between
// them. Every edge on a row and column that is a whole device pixel rounds exactly however it is
// rounded, so no two rectangles leave a gap between them.
std::pair<int, int> windowSpan(int from, int to, double ratio, double windowLength) {
    const int limit = static_cast<int>(std::ceil(windowLength));
    const int g = wholeStep(ratio);
    int a = static_cast<int>(std::floor(from / ratio)) - 1;
    int b = static_cast<int>(std::ceil(to / ratio)) + 1;
    a = (a >= 0 ? a / g : (a - g + 1) / g) * g;
    b = (b + g - 1) / g * g;
    return {std::clamp(a, 0, limit), std::clamp(b, 0, limit)};
}

// One axis of a window rectangle [from, to) as Qt surely paints it: it rounds the corner and the
// size on their own, so the far edge may fall a device pixel short of where it lies unless the
// edges are whole device pixels.
std::pair<int, int> paintedSpan(int from, int to, double ratio, int deviceLength) {
    const double a = from * ratio, b = to * ratio;
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    const int x0 = static_cast<int>(whole(a) ? std::round(a) : std::ceil(a));
    const int x1 = static_cast<int>(whole(a) && whole(b) ? std::round(b) : std::ceil(b) - 1);
    return {std::clamp(x0, 0, deviceLength), std::clamp(x1, 0, deviceLength)};
}

}  // namespace

QSize stageSize(double scale) {
    return QSize(static_cast<int>(std::ceil(kWidth * scale - 1e-9)),
                 static_cast<int>(std::ceil(kHeight * scale - 1e-9)));
}

QRect Placement::stageRect() const {
    return QRect(origin, stageSize(scale));
}

Placement placeStage(QSize device, double ratio) {
    Placement p;
    p.device = device;
    p.ratio = ratio > 0 ? ratio : 1.0;
    const double w = device.width(), h = device.height();
    p.scale = std::max(0.0, std::min(w / kWidth, h / kHeight));
    p.origin = QPoint(static_cast<int>(std::lround((w - kWidth * p.scale) / 2)),
                      static_cast<int>(std::lround((h - kHeight * p.scale) / 2)));
    return p;
}

QRegion windowRegion(const QRegion& device, const Placement& placement) {
    QRegion out;
    for (const QRect& d : device) {
        const auto [x0, x1] =
            windowSpan(d.left(), d.left() + d.width(), placement.ratio, placement.windowWidth());
        const auto [y0, y1] =
            windowSpan(d.top(), d.top() + d.height(), placement.ratio, placement.windowHeight());
        if (x1 > x0 && y1 > y0) out += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return out;
}

// Each rectangle of window pixels mapped to device pixels by `span`, one axis at a time.
template <class Span>
QRegion toDevice(const QRegion& window, const Placement& placement, const Span& span) {
    QRegion out;
    for (const QRect& r : window) {
        const auto [x0, x1] =
            span(r.left(), r.left() + r.width(), placement.ratio, placement.device.width());
        const auto [y0, y1] =
            span(r.top(), r.top() + r.height(), placement.ratio, placement.device.height());
        if (x1 > x0 && y1 > y0) out += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return out;
}

QRegion deviceRegion(const QRegion& window, const Placement& placement) {
    return toDevice(window, placement, deviceSpan);
}

QRegion paintedRegion(const QRegion& window, const Placement& placement) {
    return toDevice(window, placement, paintedSpan);
}

QRegion qtPaintClip(const QRegion& window, const Placement& placement) {
    QRegion out;
    const double r = placement.ratio;
    for (const QRect& w : window) {
        const int x0 = qRound(w.left() * r), y0 = qRound(w.top() * r);
        const int x1 = qRound((w.left() + w.width()) * r);
        const int y1 = qRound((w.top() + w.height()) * r);
        out += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return out & QRect(QPoint(0, 0), placement.device);
}

std::optional<QPointF> stagePoint(QPointF window, const Placement& placement) {
    if (!(placement.scale > 0)) return std::nullopt;
    const double x = (window.x() * placement.ratio - placement.origin.x()) / placement.scale;
    const double y = (window.y() * placement.ratio - placement.origin.y()) / placement.scale;
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return std::nullopt;
    return QPointF(x, y);
}

QPointF clampedStagePoint(QPointF window, const Placement& placement) {
    const double s = placement.scale > 0 ? placement.scale : 1.0;
    const double x = (window.x() * placement.ratio - placement.origin.x()) / s;
    const double y = (window.y() * placement.ratio - placement.origin.y()) / s;
    return QPointF(std::clamp(x, 0.0, kWidth - 1e-6), std::clamp(y, 0.0, kHeight - 1e-6));
}

void paintWindow(QPainter& painter, const Canvas& canvas, const Placement& placement,
                 const QRegion& window) {
    const QRegion device = deviceRegion(window, placement);
    for (const QRect& r : device - canvas.stageRect()) painter.fillRect(r, Qt::black);
    canvas.paint(painter, device);
}

Changed syncWindow(Canvas& canvas, const stage::Node& root, const Placement& placement) {
    canvas.place(placement.origin, placement.scale);
    Changed out;
    out.device = canvas.sync(root);
    out.window = windowRegion(out.device, placement);
    return out;
}

Painted paintStage(QPainter& painter, Canvas& canvas, const stage::Node& root,
                   const Placement& placement, const QRegion& window) {
    Painted out;
    static_cast<Changed&>(out) = syncWindow(canvas, root, placement);
    if (!out.device.isEmpty())
        out.missed = windowRegion(out.device - paintedRegion(window, placement), placement);
    paintWindow(painter, canvas, placement, window);
    return out;
}

}  // namespace render
