// The real window over a small stage of its own: letterboxed at sizes that do not match the
// stage's shape, clicked through real mouse events, grabbed, and left to run on its clock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "app/stage_window.h"
#include "stage/stage.h"

namespace {

constexpr QRgb kField = qRgb(0x20, 0x50, 0x20);
constexpr stage::Rgb kTint = 0xFF8800;
const stage::Rect kKit{200, 400, 120, 120};

// One screen: a green field, a button whose face reaches past the stage's top-left corner (so
// that a click in a bar would land on it if the window let it through), and a shaded kit shape
// under a flat tint.
struct TestStage {
    stage::Stage stage;
    int taps = 0;

    TestStage() {
        stage.defineScreen(
            1, {"TestScreen",
                [] {
                    auto root = stage::clip("TestScreen");
                    root->add(stage::shape("field",
                                           {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
                    auto& go = root->add(stage::button("go_btn"));
                    go.add(stage::shape(
                        "face", {stage::rect(-100, -100, 240, 200, stage::solid(0xE0E0E0))}));
                    auto& kit = root->add(stage::shape(
                        "kit_mc",
                        {stage::rect(kKit.x, kKit.y, kKit.w, kKit.h,
                                     stage::vertical(kKit.y, kKit.bottom(), 0x3366FF, 0x001133),
                                     stage::pen(0x000000, 4))}));
                    kit.setTint(kTint);
                    return root;
                },
                [this] {
                    stage.at("go_btn").bind(stage::InputKind::Tap, "count",
                                            [this](const stage::InputEvent&) { ++taps; });
                }});
        stage.gotoScreen(1);
    }
};

// The part of the window where the stage shows: the box around the field's colour.
QRect fieldArea(const QImage& image) {
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kField) continue;
            l = std::min(l, x);
            t = std::min(t, y);
            r = std::max(r, x);
            b = std::max(b, y);
        }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

struct WindowSize {
    int w, h;
};

void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class Letterbox : public ::testing::TestWithParam<WindowSize> {};

TEST_P(Letterbox, ClicksReachTheStageOnlyInsideItAndTheTintShowsFlat) {
    const WindowSize size = GetParam();
    TestStage t;
    app::StageWindow window(t.stage);
    window.resize(size.w, size.h);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.size(), QSize(size.w, size.h));

    const double s = std::min(size.w / 480.0, size.h / 800.0);
    const QPointF origin((size.w - 480 * s) / 2, (size.h - 800 * s) / 2);
    auto toWidget = [&](double x, double y) {
        return QPointF(origin.x() + x * s, origin.y() + y * s);
    };

    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(size.w, size.h));
    // The stage fills the window one way and is centred the other, with its shape kept.
    const QRect field = fieldArea(image);
    const QRectF expected(origin, QSizeF(480 * s, 800 * s));
    EXPECT_NEAR(field.left(), expected.left(), 1);
    EXPECT_NEAR(field.top(), expected.top(), 1);
    EXPECT_NEAR(field.right() + 1, expected.right(), 1);
    EXPECT_NEAR(field.bottom() + 1, expected.bottom(), 1);

    // A point in the bar beside (or above) the stage, level with the button's face.
    const QPoint inBar = origin.x() > 0 ? QPoint(int(origin.x() / 2), int(toWidget(0, 50).y()))
                                        : QPoint(int(toWidget(70, 0).x()), int(origin.y() / 2));
    EXPECT_EQ(image.pixel(inBar), qRgb(0, 0, 0)) << "the face beyond the stage showed in the bar";
    QTest::mouseClick(&window, Qt::LeftButton, {}, inBar);
    EXPECT_EQ(t.taps, 0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, toWidget(70, 50).toPoint());
    EXPECT_EQ(t.taps, 1);
    // A finger does the same as the mouse.
    static QPointingDevice* finger = QTest::createTouchDevice();
    for (const QPoint p : {inBar, toWidget(70, 50).toPoint()}) {
        QTest::touchEvent(&window, finger).press(0, p, &window);
        QTest::touchEvent(&window, finger).release(0, p, &window);
    }
    EXPECT_EQ(t.taps, 2);

    // Every pixel well inside the kit's outline is the tint itself, outline and shading alike;
    // just outside it the field shows.
    int tinted = 0;
    for (int y = 0; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x) {
            const double sx = (x + 0.5 - origin.x()) / s, sy = (y + 0.5 - origin.y()) / s;
            const double margin = 1 + 1 / s;
            const bool inside = sx > kKit.x - 2 + margin && sx < kKit.right() + 2 - margin &&
                                sy > kKit.y - 2 + margin && sy < kKit.bottom() + 2 - margin;
            const bool outside = sx < kKit.x - 2 - margin || sx > kKit.right() + 2 + margin ||
                                 sy < kKit.y - 2 - margin || sy > kKit.bottom() + 2 + margin;
            if (inside) {
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, kTint) << "at " << x << "," << y;
                ++tinted;
            } else if (outside && std::abs(sx - 300) < 40 && std::abs(sy - 460) < 100) {
                ASSERT_EQ(image.pixel(x, y), kField) << "at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(tinted, 100 * 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Letterbox,
                         ::testing::Values(WindowSize{600, 800}, WindowSize{480, 1000},
                                           WindowSize{700, 1000}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

TEST(Window, OpensAtTheStageSizeOrScaledDownToTheScreensHeight) {
    TestStage t;
    app::StageWindow window(t.stage);
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height();
    if (room >= 900) {
        EXPECT_EQ(window.size(), QSize(480, 800));
    } else {
        EXPECT_LT(window.height(), room);
        EXPECT_NEAR(window.width(), window.height() * 480.0 / 800.0, 1);
    }
}

TEST(Clock, RunsTheStageInStepWithRealTimeAndCatchesUpALateTick) {
    QElapsedTimer real;
    real.start();
    TestStage t;
    app::StageWindow window(t.stage);
    window.show();

    QTest::qWait(200);
    const auto afterRun = t.stage.frameNumber();
    const auto bound = real.elapsed() * stage::kFramesPerSecond / 1000;
    EXPECT_LE(afterRun, bound) << "the stage ran ahead of real time";
    EXPECT_GE(afterRun, 3) << "about 6 frames in 200 ms";

    // A tick held up for 300 ms brings all the missed frames at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QTest::qWait(10);
    const auto afterStall = t.stage.frameNumber();
    EXPECT_GE(afterStall - afterRun, 300 * stage::kFramesPerSecond / 1000 - 1);
    EXPECT_LE(afterStall, real.elapsed() * stage::kFramesPerSecond / 1000);
}

}  // namespace
