#pragma once
// Paints what a stage tree draws with QPainter.
//
// paintTree paints a tree once, in stage coordinates, into whatever the caller's painter is set
// up for, and keeps nothing. A Canvas shows a stage at a device's own resolution and keeps what
// it painted: the window's picture, mended only where something changed.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <memory>

#include "stage/node.h"

class QPainter;

namespace render {

// Paints stage::drawList(root) anti-aliased on top of whatever the painter's device holds.
// The painter's transform, clip and state are as they were when this returns.
void paintTree(QPainter& painter, const stage::Node& root);

// A stage shown in device pixels, kept as a picture that each sync mends where something
// changed. The art that stays as it is lies flattened in one opaque image, the backdrop,
// painted when the canvas is placed and mended only where something in it changes; what
// changes from frame to frame (and whatever lies over it) is the foreground, laid over the
// backdrop where the picture is mended, its shapes from sprites of their own. Which is which
// the canvas learns by watching: an object that changed in the last three seconds is in the
// foreground, and so for thirty seconds is one that came into view or went out of it (the panel
// before each ball) or that changes again after having settled (a figure, the scores), so that
// showing it again or the next ball is a copy; at the first change after that it goes back into
// the backdrop, a share of the stage at a time. A new screen is drawn afresh; a panel that comes
// into view over what stays is laid over it, and what it hides of the backdrop is painted in
// later frames with time to spare, none in the frame the panel comes (before it is needed, if the
// panel goes sooner). Where an opaque part of the foreground hides most of a box being mended
// (scoreboards stacked over the whole stage), the backdrop and what lies under that part are
// laid only around it. Painting a large part of the stage (a first paint, a panel's backdrop, a
// big mend) is shared out in bands of rows painted side by side on Qt's thread pool. The sprites
// take at most 1.75 times the picture's bytes, so that all it keeps stays within 3.75 times the
// picture (27.8 MB at a phone's 1080 x 1800).
//
// The picture mended sync after sync is, pixel for pixel, the backdrop with the foreground laid
// over it whole, so the window paints only what sync says changed.
class Canvas {
  public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The stage at `scale` device pixels per stage unit, its top-left corner at `origin`. A new
    // placement draws everything afresh at the next sync.
    void place(QPoint origin, double scale);
    // The device pixels the stage covers.
    QRect stageRect() const;

    // Brings what is kept up to date with the tree and returns the device pixels of the window
    // (the placement's origin included) whose picture changed since the last sync: none when
    // nothing that shows changed, the whole stage at the first sync after a placement. The tree is read only here: the picture the paint copies
    // from stays as this sync left it, whatever becomes of the tree.
    QRegion sync(const stage::Node& root);

    // Copies `region` (device pixels) of the picture as of the last sync. The painter's
    // transform must map device pixels one to one (scale it by 1 / the device pixel ratio).
    void paint(QPainter& painter, const QRegion& region) const;

    // The backdrop with the foreground laid over the whole stage anew, what the kept picture
    // must equal: for tests, before the tree changes again.
    QImage composedAfresh();

    // What it keeps, for tests and benchmarks.
    struct Kept {
        std::size_t backdropItems = 0;
        std::size_t foregroundItems = 0;
        std::size_t sprites = 0;
        std::size_t bytes = 0;  // of the backdrop, the picture and the sprites
        // Pixels of the backdrop that a panel hides and that are still to be painted out.
        std::size_t waiting = 0;
    };
    Kept kept() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
