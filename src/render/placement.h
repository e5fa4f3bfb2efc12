#pragma once
// Where the stage lies in a window, and how the window's pixels and the device's pixels map onto
// each other. The window and every test of what it shows use these same few functions, so a test
// that builds the window's picture from what the canvas reports sees what the window would.
//
// Qt hands a paint its region in window pixels and turns them into device pixels a rectangle at
// a time, rounding each edge to the nearest device pixel (qtPaintClip); at a fractional ratio
// that can fall a device pixel short of a rectangle's far edge. So damage goes to the window
// rounded outward with a window pixel to spare, and a paint covers every device pixel of the region
// it is given, out to the window's last device row and column where the region reaches the window's
// edge (a window whose device size is no whole multiple of the ratio has a last row or column no
// window pixel holds whole).

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class QPainter;

namespace stage {
class Node;
}

namespace render {

class Canvas;

struct Placement {
    QSize device;      // the window in device pixels
    double ratio = 1;  // device pixels per window pixel
    double scale = 1;  // device pixels per stage unit
    QPoint origin;     // the stage's top-left corner, in device pixels of the window
    // The device pixels the stage covers.
    QRect stageRect() const;
    // The window's own size in window pixels (fractional for an odd device size).
    double windowWidth() const { return device.width() / ratio; }
    double windowHeight() const { return device.height() / ratio; }
};

// The device pixels the stage covers at `scale` device pixels per stage unit: its edges rounded
// up, so that the last row and column it reaches are its own.
QSize stageSize(double scale);

// The stage scaled to fit a window of `device` pixels, its 480:800 shape kept and centred the
// other way, its corner on a whole device pixel so that the kept picture is copied 1:1.
Placement placeStage(QSize device, double ratio);

// The window pixels to repaint so that the paint reaches every pixel of `device`.
QRegion windowRegion(const QRegion& device, const Placement& placement);

// The device pixels a paint of `window` (window pixels) must cover: each rectangle rounded
// outward, out to the window's last device row and column where it reaches the window's edge,
// and never beyond the window.
QRegion deviceRegion(const QRegion& window, const Placement& placement);

// The device pixels a paint of `window` (window pixels) surely reaches, however Qt rounds each
// rectangle's corner and size: what changed there is painted by it, and the rest must be asked
// for anew.
QRegion paintedRegion(const QRegion& window, const Placement& placement);

// The device pixels Qt lets a paint of `window` (window pixels) reach: each rectangle's edges
// scaled to device pixels and rounded to the nearest, each on its own (not its corner and its
// size: at 1.25 a window pixel at 1 reaches device pixels 1 and 2), within the window's device
// pixels. The window never calls it (Qt clips its paints itself); the paint check paints through
// it, and a window test holds it to what a real backing store lets a paint reach.
QRegion qtPaintClip(const QRegion& window, const Placement& placement);

// The stage point under a window point; none in a bar beside the stage.
std::optional<QPointF> stagePoint(QPointF window, const Placement& placement);
// The stage point under a window point, pulled onto the stage's edge when it lies beyond it.
QPointF clampedStagePoint(QPointF window, const Placement& placement);

// Paints `window` (window pixels) of a window in which the canvas's stage lies as `placement`
// says: the stage as the canvas's last sync left it, the bars beside it black (art parked beyond
// the stage's edges never shows in them). The painter maps the window's device pixels 1:1.
void paintWindow(QPainter& painter, const Canvas& canvas, const Placement& placement,
                 const QRegion& window);

// What a sync of the canvas found changed, and what to ask for so that all of it is repainted.
struct Changed {
    QRegion device;  // the device pixels whose picture changed, as the canvas reported them
    QRegion window;  // the window pixels to ask for: every widget showing the stage there
};

// The canvas placed as `placement` says and brought up to date with the tree: what a display
// frame does before it asks for a paint.
Changed syncWindow(Canvas& canvas, const stage::Node& root, const Placement& placement);

// What a paint left to ask for.
struct Painted : Changed {
    // The window pixels to ask for anew of the widget that painted: what changed beyond what
    // its paint surely reached (`window` is for every other widget showing the stage there).
    QRegion missed;
};

// A paint of `window` (window pixels, as Qt hands it): the canvas placed and synced, so that
// whatever changed since the last frame is painted now where this paint reaches and asked for
// where it does not, then the region painted as paintWindow paints it. The window and every
// model of it paint through this one function.
Painted paintStage(QPainter& painter, Canvas& canvas, const stage::Node& root,
                   const Placement& placement, const QRegion& window);

}  // namespace render
