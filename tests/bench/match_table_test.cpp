// The match table plays more than once and counts each frame at its slowest run, as a phone's
// spikes are what a busy machine shows. A run made slow on purpose, at one frame of one ball,
// must show in what the table reports, whichever run it was.

#include <gtest/gtest.h>

#include <QSize>

#include <chrono>
#include <thread>
#include <vector>

#include "match_table.h"

namespace {

constexpr int kRuns = 3;
constexpr int kPlantedFrame = 20;  // the ball in flight: no frame of its own costs as much
constexpr double kPlantedMs = 250;

class SlowestRun : public ::testing::TestWithParam<int> {};

TEST_P(SlowestRun, APlantedSlowFrameShowsAsItsBallsWorst) {
    const int slowRun = GetParam();
    bench::CycleOptions options;
    options.device = QSize(480, 800);
    options.balls = 1;
    options.inFrame = [&](int run, int ball, int fromPress) {
        if (run == slowRun && ball == 0 && fromPress == kPlantedFrame)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kPlantedMs));
    };
    // Pressed again as soon as the badge is back: the pace changes nothing of the choice.
    const std::vector<bench::FrameTime> frames = bench::acrossRuns(
        options, kRuns, [](const bench::CycleOptions& o) { return bench::playMatch(o, 0); });

    const std::vector<bench::BallRow> rows = bench::ballRows(frames);
    ASSERT_EQ(rows.size(), 1u);
    const bench::FrameTime& worst = rows[0].worst;
    EXPECT_EQ(worst.fromPress, kPlantedFrame) << "the ball's worst frame is the planted one";
    EXPECT_GE(worst.wallMs, kPlantedMs) << "counted at its slowest run";
    EXPECT_LT(worst.medianWallMs, kPlantedMs) << "its median run is one of the others";
    // The delay lies between the frame's two syncs: the frame, not its first sync, is slow.
    EXPECT_LT(worst.syncMs, kPlantedMs);

    const bench::Spread s = bench::spreadOf(frames, bench::ofABall);
    EXPECT_GE(s.max, kPlantedMs);
    EXPECT_LT(s.medianRunMax, kPlantedMs);
}

INSTANTIATE_TEST_SUITE_P(EachRun, SlowestRun, ::testing::Range(0, kRuns));

}  // namespace
