// What Qt lets a paint reach at a fractional pixel ratio, read back from a real window's backing
// store, against render::qtPaintClip: the model of Qt's clip that the paint check paints through
// and the placement tests hold the window's accounting to. Run once per ratio (QT_SCALE_FACTOR,
// set by CTest), in windows whose device size is no whole multiple of the ratio. (At a ratio of
// 1, Qt 6.4 sets no clip at all on a paint of part of a window, which comes to the same for the
// window: render::paintWindow paints only the region it is handed, and there that is exact.)
//
// The window fills far beyond whatever region it is handed, so the only thing that keeps its
// colour off a pixel is Qt's clip. Each case paints the whole window black, then one region in
// a colour, and every device pixel of that colour must be one the model says the paint reaches,
// and every one the model names must have it.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "render/placement.h"

namespace {

constexpr QRgb kPaint = qRgb(0xE0, 0x30, 0x20);

double ratioAsked() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

// A window that fills everything it can with one colour, whatever region it is handed, and
// notes the region.
class Filler : public QWidget {
  public:
    Filler() { setAttribute(Qt::WA_OpaquePaintEvent); }
    QColor colour = Qt::black;
    QRegion handed;

  protected:
    void paintEvent(QPaintEvent* event) override {
        handed = event->region();
        QPainter painter(this);
        painter.fillRect(rect().adjusted(-8, -8, 8, 8), colour);
    }
};

// The device pixels the window holds, read from its backing store (the very image it paints
// into on the offscreen platform); reading it paints nothing.
QImage held(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image) {
        ADD_FAILURE() << "the window keeps no image of its own";
        return {};
    }
    QImage image =
        static_cast<QImage*>(store->paintDevice())->convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The pixels of one colour, as a region.
QRegion pixelsOf(const QImage& image, QRgb colour) {
    QRegion out;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if ((row[x] & 0xFFFFFF) != (colour & 0xFFFFFF)) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < image.width() && (row[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) ++x;
            out += QRect(from, y, x - from, 1);
        }
    }
    return out;
}

std::string describe(const QRegion& region) {
    std::string out;
    int shown = 0;
    for (const QRect& r : region) {
        if (++shown > 12) return out + " ...";
        out += (out.empty() ? "" : " + ") + std::to_string(r.x()) + "," + std::to_string(r.y()) +
               " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
    }
    return out.empty() ? "nothing" : out;
}

struct WindowSize {
    int w, h;
};
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

// Regions of a window `w` x `h` as a paint gets them: odd rectangles, overlapping ones kept in
// several bands of rows, ones that reach the window's far edges, one-pixel ones, and random
// unions of a few.
std::vector<QRegion> regions(int w, int h) {
    std::vector<QRegion> out = {
        QRect(7, 3, 11, 5),
        QRect(1, 1, 1, 1),
        QRect(0, 0, w, h),
        QRect(w - 7, h - 5, 7, 5),
        QRect(3, h - 1, w - 3, 1),
        QRegion(QRect(3, 5, 17, 9)) + QRect(11, 9, 23, 13) + QRect(1, 30, 5, 3),
        QRegion(QRect(0, 10, w, 3)) + QRect(5, 13, 9, 7) + QRect(2, 21, w - 2, 1),
        QRegion(QRect(5, 5, 5, 5)) + QRect(10, 10, 5, 5) + QRect(15, 15, 5, 5),
    };
    std::mt19937 random(5);
    auto at = [&](int length) { return std::uniform_int_distribution<int>(0, length - 1)(random); };
    for (int i = 0; i < 40; ++i) {
        QRegion r;
        for (int n = 1 + at(4); n > 0; --n) {
            const int x = at(w), y = at(h);
            r += QRect(x, y, 1 + at(std::min(60, w - x)), 1 + at(std::min(60, h - y)));
        }
        out.push_back(r);
    }
    return out;
}

class QtClip : public ::testing::TestWithParam<WindowSize> {};

TEST_P(QtClip, APaintReachesTheDevicePixelsTheModelSays) {
    const WindowSize size = GetParam();
    Filler window;
    window.resize(size.w, size.h);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), ratioAsked())
        << "the screen's pixel ratio is not the one asked for";

    for (const QRegion& region : regions(size.w, size.h)) {
        window.colour = Qt::black;
        window.repaint();
        const QImage before = held(window);
        ASSERT_TRUE((QRegion(before.rect()) - pixelsOf(before, qRgb(0, 0, 0))).isEmpty())
            << "a paint of the whole window leaves pixels unpainted";

        window.colour = kPaint;
        window.handed = QRegion();
        window.repaint(region);
        const QImage after = held(window);
        const render::Placement p = render::placeStage(after.size(), window.devicePixelRatioF());
        const QRegion painted = pixelsOf(after, kPaint);
        const QRegion model = render::qtPaintClip(window.handed, p);
        // A region built row by row lists its rectangles otherwise than one built whole.
        EXPECT_TRUE((painted ^ model).isEmpty())
            << "a paint of " << describe(window.handed) << " (asked for " << describe(region)
            << ") reached " << describe(painted) << "; the model says " << describe(model)
            << ": Qt painted " << describe(painted - model) << " beyond it and left "
            << describe(model - painted);
    }
}

// Device sizes that are no whole multiple of the ratio, at 1.25, 1.75 and 2.625 alike.
INSTANTIATE_TEST_SUITE_P(Windows, QtClip,
                         ::testing::Values(WindowSize{333, 517}, WindowSize{201, 123},
                                           WindowSize{480, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
