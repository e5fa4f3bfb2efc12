#pragma once
// A stand-in for the window in canvas tests: an image that gets only what each sync reports as
// changed, and the pictures to hold it against.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "render/image.h"
#include "render/painter.h"
#include "render/placement.h"
#include "stage/stage.h"

namespace canvastest {

struct Window {
    render::Canvas canvas;
    QImage image;

    explicit Window(double scale) { place(scale); }

    void place(double scale) {
        canvas.place(QPoint(0, 0), scale);
        image = QImage(canvas.stageRect().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);  // nothing unpainted may pass for black
    }

    // One display frame as the window runs it: sync, then paint only what changed.
    QRegion show(const stage::Node& root) {
        const QRegion changed = canvas.sync(root);
        QPainter painter(&image);
        canvas.paint(painter, changed);
        return changed;
    }

    // The backdrop with the foreground laid over the whole stage anew.
    QImage whole() {
        return canvas.composedAfresh().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

// The tree painted by a canvas that has seen nothing before: everything drawn afresh.
inline QImage fresh(const stage::Node& root, double scale) {
    return render::renderImage(root, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The tree painted straight by paintTree, no canvas keeping or leaving out anything.
inline QImage painted(const stage::Node& root, double scale) {
    QImage image(render::stageSize(scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    render::paintTree(painter, root);
    return image;
}

// How many pixels of two pictures of one size differ, and by how many levels at most in a
// channel.
struct Differing {
    long pixels = 0;
    int worst = 0;
    double share = 0;  // of all the pixels
};
inline Differing differing(const QImage& a, const QImage& b) {
    Differing d;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x]) continue;
            ++d.pixels;
            d.worst = std::max({d.worst, std::abs(qRed(pa[x]) - qRed(pb[x])),
                                std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                std::abs(qBlue(pa[x]) - qBlue(pb[x])),
                                std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
        }
    }
    d.share = double(d.pixels) / (double(a.width()) * a.height());
    return d;
}

// How two pictures of one size differ, in words; empty when they are the same.
inline std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    const Differing d = differing(a, b);
    if (d.pixels == 0) return {};
    return std::to_string(d.pixels) + " pixels (" + std::to_string(100.0 * d.share) +
           " %) differ, by up to " + std::to_string(d.worst) + " levels";
}

// The picture kept by a canvas that has watched the screen for a while may differ from one
// drawn afresh, by rounding only, where it shows foreground shapes from their sprites. A sprite
// lays an object's own primitives over transparency before it is laid over the backdrop, where
// a fresh paint lays each primitive straight over what is there: in 8-bit premultiplied colour
// the two orders round apart by a level or so where an object's own translucent primitives
// overlap. And a gradient is looked up from the sprite's own pixel grid, a whole number of
// pixels away, which rounds its colour steps a level apart here and there. A paint clipped to a
// box (a mend, a band of a first paint) rounds some anti-aliased edges a level apart from an
// unclipped one, on top of that. So a channel may differ by a few levels (4 at most seen, where a
// figure's sprite lies over a clipped band's edge), on a few hundredths of the pixels; a missing
// or misplaced object differs by far more.
constexpr int kLevels = 4;
constexpr double kShare = 0.05;

inline ::testing::AssertionResult sameWithin(const QImage& a, const QImage& b, int levels = kLevels,
                                             double shareAllowed = kShare) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
    const Differing d = differing(a, b);
    if (d.worst <= levels && d.share <= shareAllowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference(a, b);
}

// Where nothing can round apart (no sprites): every pixel the same.
inline ::testing::AssertionResult identical(const QImage& a, const QImage& b) {
    return sameWithin(a, b, 0, 0);
}

}  // namespace canvastest
