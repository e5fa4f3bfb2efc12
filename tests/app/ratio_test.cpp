// The window on a screen of a higher pixel ratio (QT_SCALE_FACTOR, set by CTest for each run of
// this program): the whole stage shows, letterboxed, at the device's own resolution, and a click
// lands on the same stage point as at a ratio of 1.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/stage_window.h"
#include "stage/stage.h"

namespace {

constexpr QRgb kField = qRgb(0x20, 0x50, 0x20);
// One colour for each corner of the stage, ten units square.
constexpr stage::Rgb kCorners[] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FFFF};
const stage::Rect kButton{200, 380, 80, 40};

struct CornerStage {
    stage::Stage stage;
    int taps = 0;

    CornerStage() {
        stage.defineScreen(
            1, {"CornerScreen",
                [] {
                    auto root = stage::clip("CornerScreen");
                    root->add(stage::shape("field",
                                           {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
                    for (int i = 0; i < 4; ++i) {
                        const double x = i % 2 ? 470 : 0, y = i / 2 ? 790 : 0;
                        root->add(stage::shape("corner" + std::to_string(i),
                                               {stage::rect(x, y, 10, 10, stage::solid(kCorners[i]))}));
                    }
                    auto& go = root->add(stage::button("go_btn"));
                    go.add(stage::shape("face", {stage::rect(kButton.x, kButton.y, kButton.w,
                                                             kButton.h, stage::solid(0xE0E0E0))}));
                    return root;
                },
                [this] {
                    stage.at("go_btn").bind(stage::InputKind::Tap, "count",
                                            [this](const stage::InputEvent&) { ++taps; });
                }});
        stage.gotoScreen(1);
    }
};

double expectedRatio() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

struct WindowSize {
    int w, h;
};
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class HighDensity : public ::testing::TestWithParam<WindowSize> {};

TEST_P(HighDensity, TheWholeStageShowsAtTheDevicesResolutionAndClicksLandWhereTheyWould) {
    const WindowSize size = GetParam();
    CornerStage t;
    app::StageWindow window(t.stage);
    window.resize(size.w, size.h);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double ratio = window.devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, expectedRatio()) << "the screen's pixel ratio is not the one asked for";

    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At a ratio such as 1.25 a window's device size is a whole number near its size times it.
    ASSERT_NEAR(image.width(), size.w * ratio, 1);
    ASSERT_NEAR(image.height(), size.h * ratio, 1);

    // The stage's box in device pixels, as wide or as high as the window allows.
    const double s = std::min(size.w * ratio / 480, size.h * ratio / 800);
    const double left = (size.w * ratio - 480 * s) / 2, top = (size.h * ratio - 800 * s) / 2;
    auto device = [&](double x, double y) { return QPoint(int(left + x * s), int(top + y * s)); };
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 475 : 5, y = i / 2 ? 795 : 5;
        EXPECT_EQ(image.pixel(device(x, y)) & 0xFFFFFF, kCorners[i]) << "corner " << i;
    }
    // Just inside the stage's edges the field shows, just outside them the bars.
    EXPECT_EQ(image.pixel(device(240, 1)), kField);
    EXPECT_EQ(image.pixel(device(240, 799)), kField);
    EXPECT_EQ(image.pixel(device(1, 400)), kField);
    EXPECT_EQ(image.pixel(device(479, 400)), kField);
    if (left >= 2) {
        EXPECT_EQ(image.pixel(int(left) - 2, image.height() / 2), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(int(left + 480 * s) + 1, image.height() / 2), qRgb(0, 0, 0));
    }

    // Clicks in window (logical) pixels: inside the button's face and just beside it.
    auto logical = [&](double x, double y) {
        return QPoint(int(std::lround((left + x * s) / ratio)), int(std::lround((top + y * s) / ratio)));
    };
    QTest::mouseClick(&window, Qt::LeftButton, {}, logical(kButton.x - 6, kButton.y + 20));
    EXPECT_EQ(t.taps, 0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, logical(kButton.x + 6, kButton.y + 20));
    QTest::mouseClick(&window, Qt::LeftButton, {}, logical(kButton.right() - 6, kButton.bottom() - 6));
    EXPECT_EQ(t.taps, 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HighDensity,
                         ::testing::Values(WindowSize{480, 800}, WindowSize{600, 800},
                                           WindowSize{333, 700}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
