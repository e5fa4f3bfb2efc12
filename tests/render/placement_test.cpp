// Where the stage lies in a window, and how the window's pixels and the device's map onto each
// other: whatever the canvas reports as changed must be repainted whole, however Qt rounds the
// window's pixels to the device's, and every device pixel of the window must be reachable.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "render/painter.h"
#include "render/placement.h"
#include "stage/stage.h"

namespace {

struct Window {
    QSize device;
    double ratio;
    // The device pixels the stage covers, worked out by hand: the scale is the smaller of the
    // device's width over 480 and its height over 800, the stage's other length that scale times
    // its own, and every device pixel it reaches, even in part, is its own (600.6 columns are
    // 601); it lies centred the other way, its corner rounded to a whole device pixel.
    QRect stage;
};
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.device.width() << "x" << w.device.height() << " at " << w.ratio;
}

// Wider and taller than the stage's 3:5, of its shape, and device sizes that are no whole
// multiple of the ratio.
const Window kWindows[] = {
    {{480, 800}, 1, {0, 0, 480, 800}},            // 1
    {{700, 800}, 1, {110, 0, 480, 800}},          // 1
    {{750, 2028}, 1.5, {0, 389, 750, 1250}},      // scale 1.5625
    {{1081, 1799}, 3, {1, 0, 1080, 1799}},        // 2.24875: 1079.4 columns from 0.8
    {{1920, 1080}, 2, {636, 0, 648, 1080}},       // 1.35
    {{601, 1001}, 1.25, {0, 0, 601, 1001}},       // 1.25125: 600.6 columns from 0.2
    {{1333, 1777}, 1.75, {133, 0, 1067, 1777}},   // 2.22125: 1066.2 columns from 133.4
    {{2100, 1900}, 2.625, {480, 0, 1140, 1900}},  // 2.375
    {{1080, 1800}, 2.625, {0, 0, 1080, 1800}},    // 2.25
    {{479, 1201}, 1.5, {0, 201, 479, 799}},       // 0.99791...: 798.33 rows from 201.33
};

// A box in words, as a failure names it.
std::string box(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

class Placement : public ::testing::TestWithParam<Window> {};

TEST_P(Placement, TheStageFitsCentredOnWholeDevicePixels) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    const QRect stage = p.stageRect();
    EXPECT_TRUE(QRect(QPoint(0, 0), w.device).adjusted(0, 0, 1, 1).contains(stage)) << "spills out";
    // It fills the window one way.
    EXPECT_TRUE(std::abs(stage.width() - w.device.width()) <= 1 ||
                std::abs(stage.height() - w.device.height()) <= 1);
    // Centred the other: the bars either side differ by at most a pixel.
    EXPECT_LE(std::abs(stage.left() - (w.device.width() - stage.right() - 1)), 1);
    EXPECT_LE(std::abs(stage.top() - (w.device.height() - stage.bottom() - 1)), 1);
}

// No black last column or row beside a stage that fills the window one way, and no stage pixel
// given to a bar.
TEST_P(Placement, TheStageCoversEveryDevicePixelItReaches) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    EXPECT_EQ(box(p.stageRect()), box(w.stage));
    render::Canvas canvas;
    canvas.place(p.origin, p.scale);
    EXPECT_EQ(box(canvas.stageRect()), box(w.stage)) << "the canvas keeps another size";
}

// Qt's clip of a paint (render::qtPaintClip) is held to Qt's own backing store by a window test.
TEST_P(Placement, WhatChangedIsRepaintedWholeHoweverQtRoundsTheWindow) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    std::mt19937 random(7);
    auto coordinate = [&](int length) {
        return std::uniform_int_distribution<int>(0, length - 1)(random);
    };
    for (int i = 0; i < 2000; ++i) {
        const int x = coordinate(w.device.width()), y = coordinate(w.device.height());
        const QRect changed(x, y, 1 + coordinate(w.device.width() - x),
                            1 + coordinate(w.device.height() - y));
        const QRegion window = render::windowRegion(changed, p);
        ASSERT_EQ(render::qtPaintClip(window, p) & changed, QRegion(changed))
            << "Qt's paint of the window pixels misses some of " << changed.x() << ","
            << changed.y() << " " << changed.width() << "x" << changed.height();
        ASSERT_EQ(render::deviceRegion(window, p) & changed, QRegion(changed))
            << "the paint covers less than it was told";
    }
}

// Two changes that overlap make a region kept in bands of rows, and Qt rounds each band on its
// own: where two bands meet on a window row that is no whole device row, none may fall short.
TEST_P(Placement, ChangesThatOverlapAreRepaintedWholeHoweverQtRoundsTheirBands) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    std::mt19937 random(11);
    auto rect = [&] {
        auto at = [&](int length) { return std::uniform_int_distribution<int>(0, length - 1)(random); };
        const int x = at(w.device.width()), y = at(w.device.height());
        return QRect(x, y, 1 + at(std::min(200, w.device.width() - x)),
                     1 + at(std::min(200, w.device.height() - y)));
    };
    for (int i = 0; i < 2000; ++i) {
        const QRect a = rect(), b = rect();
        const QRegion changed = QRegion(a) + b;
        const QRegion window = render::windowRegion(changed, p);
        ASSERT_EQ(render::qtPaintClip(window, p) & changed, changed)
            << "Qt's paint of the window pixels misses some of " << a.x() << "," << a.y() << " "
            << a.width() << "x" << a.height() << " and " << b.x() << "," << b.y() << " "
            << b.width() << "x" << b.height();
    }
}

// A paint Qt hands a region that stops a window pixel short of the far edges is kept from the
// last device pixels; whatever changed there must not count as painted by it.
TEST_P(Placement, APaintShortOfTheEdgeCoversNoMoreThanItsOwnPixels) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    const int width = static_cast<int>(std::floor(p.windowWidth() + 1e-9)) - 1;
    const int height = static_cast<int>(std::floor(p.windowHeight() + 1e-9)) - 1;
    const QRect own(0, 0, static_cast<int>(std::ceil(width * w.ratio)),
                    static_cast<int>(std::ceil(height * w.ratio)));
    EXPECT_EQ(render::deviceRegion(QRect(0, 0, width, height), p) - own, QRegion());
}

// What a paint counts as painted, Qt lets it paint, however it rounds the region it hands over.
TEST_P(Placement, APaintCountsAsPaintedOnlyWhatQtLetsItPaint) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    const int width = static_cast<int>(std::ceil(p.windowWidth() - 1e-9));
    const int height = static_cast<int>(std::ceil(p.windowHeight() - 1e-9));
    std::mt19937 random(13);
    auto at = [&](int length) { return std::uniform_int_distribution<int>(0, length - 1)(random); };
    for (int i = 0; i < 2000; ++i) {
        const int x = at(width), y = at(height);
        const QRect area(x, y, 1 + at(width - x), 1 + at(height - y));
        ASSERT_EQ(render::paintedRegion(area, p) - render::qtPaintClip(area, p), QRegion())
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }
}

TEST_P(Placement, APaintOfTheWholeWindowReachesEveryDevicePixel) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    // Qt's window is its device size over the ratio, rounded; a paint of all of it.
    const QRect window(0, 0, qRound(w.device.width() / w.ratio),
                       qRound(w.device.height() / w.ratio));
    EXPECT_EQ(render::deviceRegion(window, p), QRegion(QRect(QPoint(0, 0), w.device)));
}

// A paint the window gets (an expose, or what it asked for) paints what changed since the last
// frame where Qt lets it reach and asks for the rest anew, so that what it asked for, painted in
// turn, leaves no changed device pixel unpainted: however the paint's edges fall between device
// pixels, a change that ends one device pixel beside them included. Both paints go through
// render::paintStage, as the window's do, clipped as Qt clips them (render::qtPaintClip).
TEST_P(Placement, APaintPaintsWhatChangedOrAsksForIt) {
    const Window w = GetParam();
    const render::Placement p = render::placeStage(w.device, w.ratio);
    auto root = stage::clip("root");
    root->add(stage::shape("field", {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
    auto& mover = root->add(stage::clip("box_mc"));
    mover.add(stage::shape("face", {stage::rect(0, 0, 13, 9, stage::solid(0xE0E0E0))}));
    mover.setPosition(200, 300);

    render::Canvas canvas;
    QImage picture(w.device, QImage::Format_RGB32);
    render::syncWindow(canvas, *root, p);
    const int width = static_cast<int>(std::ceil(p.windowWidth() - 1e-9));
    const int height = static_cast<int>(std::ceil(p.windowHeight() - 1e-9));
    std::mt19937 random(17);
    auto between = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto near = [&](double at, int length) {
        return std::clamp(static_cast<int>(std::lround(at + between(-3, 3))), 0, length);
    };
    for (int i = 0; i < 300; ++i) {
        // The box moves a little; the paint's edges fall near the edges of what changed.
        mover.setPosition(std::clamp(mover.x() + between(-4, 4), 0.0, 460.0),
                          std::clamp(mover.y() + between(-4, 4), 0.0, 780.0));
        const double s = p.scale / p.ratio;  // window pixels per stage unit
        const QPointF corner = QPointF(p.origin) / p.ratio + QPointF(mover.x(), mover.y()) * s;
        const int x0 = near(corner.x(), width - 1), y0 = near(corner.y(), height - 1);
        const int x1 = std::max(x0 + 1, near(corner.x() + 13 * s, width));
        const int y1 = std::max(y0 + 1, near(corner.y() + 9 * s, height));
        const QRect area(x0, y0, x1 - x0, y1 - y0);

        QRegion changed;
        {
            QPainter painter(&picture);
            painter.setClipRegion(render::qtPaintClip(area, p));
            const render::Painted painted = render::paintStage(painter, canvas, *root, p, area);
            changed = painted.device;
            // What it left stands out: the picture there is no longer what was painted.
            painter.setClipping(false);
            for (const QRect& r : changed - render::qtPaintClip(area, p))
                painter.fillRect(r, Qt::magenta);
            painter.setClipRegion(render::qtPaintClip(painted.missed, p));
            const render::Painted next =
                render::paintStage(painter, canvas, *root, p, painted.missed);
            ASSERT_TRUE(next.device.isEmpty());
        }
        ASSERT_FALSE(changed.isEmpty());
        for (const QRect& r : changed) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    ASSERT_NE(picture.pixel(x, y), qRgb(255, 0, 255))
                        << "device pixel " << x << "," << y << " changed and is painted neither by "
                        << "the paint of " << box(area) << " nor by what it asked for";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement, ::testing::ValuesIn(kWindows));

TEST(StagePoint, ABarIsNoStagePointAndTheStagesCornersAre) {
    const render::Placement p = render::placeStage({900, 800}, 1);  // bars of 210 either side
    EXPECT_FALSE(render::stagePoint({100, 400}, p));
    EXPECT_FALSE(render::stagePoint({800, 400}, p));
    const auto corner = render::stagePoint({210, 0}, p);
    ASSERT_TRUE(corner);
    EXPECT_DOUBLE_EQ(corner->x(), 0);
    const auto inner = render::stagePoint({689.5, 799.5}, p);
    ASSERT_TRUE(inner);
    EXPECT_NEAR(inner->x(), 479.5, 1e-9);
    EXPECT_EQ(render::clampedStagePoint({0, 900}, p), QPointF(0, 800 - 1e-6));
}

}  // namespace
