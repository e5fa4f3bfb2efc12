// The window's picture, built only from what the canvas reports and painted as the window
// paints it, against the tree painted afresh: the monkey plays, the window is resized to random
// device sizes and ratios along the way, and every fault is named with its seed, event and
// placement and the two pictures (in build/<preset>/paint-check).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>
#include <vector>

#include "paint_check.h"

namespace {

// --- the comparison ---------------------------------------------------------------------------

QImage blank() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

struct Marks {
    const char* what;
    std::vector<QPoint> pixels;
    int levels;  // how far off each marked pixel is
    bool stale, beyond;
};

std::vector<QPoint> line(QPoint from, QPoint step, int n) {
    std::vector<QPoint> out;
    for (int i = 0; i < n; ++i) out.push_back(from + step * i);
    return out;
}

std::vector<QPoint> every(int spacing, int n) {
    std::vector<QPoint> out;
    for (int i = 0; i < n; ++i) out.push_back(QPoint(i * spacing % 60, i * spacing / 60 * 2));
    return out;
}

TEST(PaintCheckCompare, TellsStaleInkFromRounding) {
    const Marks cases[] = {
        {"a slanted stroke of 20 pixels touching corner to corner", line({2, 2}, {1, 1}, 20), 90,
         true, true},
        {"a stroke of 19", line({2, 2}, {1, 1}, 19), 90, false, true},
        {"a row of 20 pixels 41 levels off", line({0, 5}, {1, 0}, 20), 41, true, true},
        {"a row of 20 pixels 40 levels off", line({0, 5}, {1, 0}, 20), 40, false, true},
        {"a few lone pixels far off", every(3, paintcheck::kToleranceBeyond), 200, false, false},
        {"more lone pixels far off", every(3, paintcheck::kToleranceBeyond + 1), 200, false, true},
        {"rounding over a large share", every(1, 600), paintcheck::kToleranceLevels, false, false},
        {"a thin seam just past the rounding",
         line({0, 9}, {1, 0}, paintcheck::kToleranceBeyondPatch), paintcheck::kToleranceLevels + 1,
         false, true},
    };
    for (const Marks& c : cases) {
        const QImage fresh = blank();
        QImage window = fresh;
        for (const QPoint& p : c.pixels) window.setPixel(p, qRgb(c.levels, 0, 0));
        const paintcheck::Difference d =
            paintcheck::compare(window, fresh, double(fresh.width()) * fresh.height() * 40);
        EXPECT_EQ(d.stale(), c.stale) << c.what;
        EXPECT_EQ(d.stale() || d.beyondTolerance(), c.beyond) << c.what;
        EXPECT_EQ(d.differing, long(c.pixels.size())) << c.what;
    }
}

// --- the game, played ---------------------------------------------------------------------------

struct Play {
    const char* name;
    std::uint64_t seed;
    monkey::Mode mode;
    std::int64_t events;
    QSize largestWindow;
    bool fromKnockOut;
    std::int64_t shownEvents;
};

// A failing run names itself, not its bytes.
void PrintTo(const Play& run, std::ostream* out) {
    *out << run.name;
}

class PaintCheck : public ::testing::TestWithParam<Play> {};

TEST_P(PaintCheck, WindowShowsWhatAFreshPaintShows) {
    const Play& run = GetParam();
    paintcheck::Options o;
    o.seed = run.seed;
    o.mode = run.mode;
    o.events = run.events;
    o.largestWindow = run.largestWindow;
    o.fromKnockOut = run.fromKnockOut;
    o.shownEvents = run.shownEvents;
    o.resizeOneIn = 100;
    o.pngDir = PAINT_CHECK_PNG_DIR;
    const paintcheck::Result r = paintcheck::run(o);
    ASSERT_FALSE(r.failure) << *r.failure;
    EXPECT_GT(r.figures.resizes, 1);
    EXPECT_GT(r.figures.comparisons, 20);
    if (run.fromKnockOut) {
        EXPECT_GT(r.figures.knockOutComparisons, 0);
    }
}

// Small windows, so that a fresh paint and its comparison are cheap under the sanitizers; every
// ratio, odd device sizes and both shapes come from the seed.
const Play kRuns[] = {
    {"random1", 1, monkey::Mode::Random, 800, QSize(300, 500), false, 0},
    {"random2", 2, monkey::Mode::Random, 800, QSize(300, 500), false, 0},
    {"steered3", 3, monkey::Mode::Steered, 1600, QSize(300, 500), false, 0},
    // The first semi-final comes at event 5600 of this seed.
    {"steered4KnockOut", 4, monkey::Mode::Steered, 20000, QSize(300, 500), true, 1000},
};

INSTANTIATE_TEST_SUITE_P(Seeds, PaintCheck, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
