// The game's own screens in a canvas, frame after frame, as the window shows them: through a
// delivery, a shot, a wicket and its card tapped away, the summary and a new screen, and a
// change of size on the way. After every frame the picture mended from what sync reported
// equals the picture laid over the whole stage anew, and now and then one drawn afresh.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <string>

#include "canvas_helpers.h"
#include "moments.h"
#include "render/painter.h"

namespace {

using canvastest::sameWithin;
using canvastest::Window;

class Match {
  public:
    explicit Match(double scale)
        : run_(moments::reach(moments::named("match-pre-ball"))), window_(scale) {
        shown();
    }

    void play(const std::string& lines) {
        run_->play(lines);
        shown();
    }
    // Frame by frame until `done` holds, checking every picture; at most `limit` frames.
    void frames(int limit, const std::function<bool()>& done = {}) {
        for (int i = 0; i < limit && !(done && done()); ++i) {
            run_->stage().advanceFrames(1);
            shown();
            if (::testing::Test::HasFatalFailure()) return;
        }
        if (done) {
            ASSERT_TRUE(done()) << "not reached within " << limit << " frames";
        }
    }
    bool showing(const char* path) const {
        const stage::Node* n = run_->stage().find(path);
        return n && n->showing();
    }
    bool bound(const char* path) const {
        const stage::Node* n = run_->stage().find(path);
        return n && n->hasAnyHandler();
    }
    void resize(double scale) {
        window_.place(scale);
        shown();
    }
    int checked() const { return frame_; }

  private:
    void shown() {
        window_.show(run_->stage().root());
        ++frame_;
        ASSERT_EQ(window_.image, window_.whole()) << "frame " << frame_;
        if (frame_ % 12 == 1) {
            ASSERT_TRUE(
                sameWithin(window_.image, canvastest::fresh(run_->stage().root(), scaleOf())))
                << "frame " << frame_;
        }
    }
    double scaleOf() const { return window_.image.width() / 480.0; }

    std::unique_ptr<moments::GameRun> run_;
    Window window_;
    int frame_ = 0;
};

class Moments : public ::testing::TestWithParam<double> {};

TEST_P(Moments, EveryFrameMendedEqualsTheWholePicture) {
    const double scale = GetParam();
    Match m(scale);
    auto bound = [&m](const char* path) { return [&m, path] { return m.bound(path); }; };
    auto showing = [&m](const char* path) { return [&m, path] { return m.showing(path); }; };
    // A good ball on the off side, driven as it reaches the bat.
    ASSERT_NO_FATAL_FAILURE(m.play("random 0.5 0.25 0.5\npress start_btn\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(200, bound("orangeLeft_btn")));
    ASSERT_NO_FATAL_FAILURE(m.play("tap orangeLeft_btn\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(300, showing("start_btn")));
    // The window is made larger between two balls.
    ASSERT_NO_FATAL_FAILURE(m.resize(scale * 1.25));
    // A good ball left alone hits the stumps; the wicket card comes up and is tapped away.
    ASSERT_NO_FATAL_FAILURE(m.play("random 0.5 0.25 0.1 0.99\npress start_btn\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(300, showing("out_mc")));
    ASSERT_NO_FATAL_FAILURE(m.frames(15));
    ASSERT_NO_FATAL_FAILURE(m.play("tap out_mc\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(400, showing("start_btn")));
    // The second wicket ends the innings: the summary, then the group tables and the squad.
    ASSERT_NO_FATAL_FAILURE(m.play("random 0.5 0.25 0.1 0.99\npress start_btn\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(400, showing("matchsummary_mc")));
    ASSERT_NO_FATAL_FAILURE(m.frames(10));
    ASSERT_NO_FATAL_FAILURE(m.play("tap matchsummary_mc\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(10, showing("table_mc")));
    ASSERT_NO_FATAL_FAILURE(m.play("tap table_mc\nexpect screen 3\n"));
    ASSERT_NO_FATAL_FAILURE(m.frames(10));
    EXPECT_GT(m.checked(), 300);
}

INSTANTIATE_TEST_SUITE_P(Scales, Moments, ::testing::Values(1.0, 1.5), [](const auto& info) {
    return info.param == 1.0 ? "ratio1" : "ratio1_5";
});

// A first paint at a phone's resolution is painted in bands of rows side by side; together they
// must be the picture one paint of the whole tree makes. One band is that paint, pixel for pixel.
// Several are each clipped to their rows, and Qt's rasteriser rounds the anti-aliased edge of a
// clipped shape a level or so apart from an unclipped one: measured over these screens at
// ratios 1.5 to 3, at most 3 levels on at most 0.21 % of the pixels (the match before a ball at
// 1.5; a band painted into an image of its own rows, as before, rounded its gradients apart too:
// 2 levels on up to 15 %). Qt's very first drawing of a glyph at a size rounds a few levels apart
// from every later one, whoever draws it: the splash's title, the first text of a run, drawn so
// differs on 0.31 % of the pixels by up to 4 levels at ratio 1 (0.22 % by up to 8 at 1.5), bands
// or none, so the tree is painted once before.
constexpr int kBandLevels = 3;
constexpr double kBandShare = 0.005;
TEST(FirstPaint, EqualsTheTreePaintedWhole) {
    for (const moments::Moment& moment : moments::screens()) {
        SCOPED_TRACE(moment.name);
        const auto run = moments::reach(moment);
        for (const double scale : {1.0, 1.5, 2.625, 3.0}) {
            SCOPED_TRACE(scale);
            canvastest::painted(run->stage().root(), scale);
            Window window(scale);
            window.show(run->stage().root());
            const QImage whole = canvastest::painted(run->stage().root(), scale);
            if (scale == 1) {
                EXPECT_EQ(canvastest::difference(window.image, whole), "");
            } else {
                EXPECT_TRUE(sameWithin(window.image, whole, kBandLevels, kBandShare));
            }
        }
    }
}

TEST(StillScreens, CostNoPaintAtAll) {
    for (const char* name : {"splash", "menu", "squad", "match-summary", "group-tables"}) {
        SCOPED_TRACE(name);
        const auto run = moments::reach(moments::named(name));
        Window window(1);
        window.show(run->stage().root());
        for (int f = 0; f < 90; ++f) {
            run->stage().advanceFrames(1);
            ASSERT_TRUE(window.show(run->stage().root()).isEmpty()) << "frame " << f;
        }
    }
}

}  // namespace
