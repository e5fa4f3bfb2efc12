// What the canvas keeps has a bound: at a phone's 1080 x 1800 the backdrop, the picture and the
// sprites stay within 28 MB at every sync, through balls that bring an over's end with both
// scoreboards, a wicket's card and the batsman badge's return, played as the benchmark plays
// them (bench/ball_cycle.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "ball_cycle.h"
#include "render/painter.h"

namespace {

constexpr std::size_t kBoundBytes = std::size_t{28} << 20;

TEST(CanvasMemory, StaysWithinItsBoundThroughBallsAtAPhonesResolution) {
    bench::CycleOptions options;
    options.device = QSize(1080, 1800);
    // The sixth ball ends the first over (the scoreboards), the ninth is a wicket (its card).
    options.balls = 10;
    std::size_t most = 0;
    long syncs = 0, firstOver = -1;
    options.afterSync = [&](const render::Canvas& canvas) {
        const std::size_t bytes = canvas.kept().bytes;
        most = std::max(most, bytes);
        ++syncs;
        if (bytes > kBoundBytes && firstOver < 0) firstOver = syncs;
    };
    const std::vector<bench::FrameTime> frames = bench::playBalls(options);
    EXPECT_LE(most, kBoundBytes) << "first over it at sync " << firstOver << " of " << syncs;
    const auto shows = [&](const char* what) {
        return std::any_of(frames.begin(), frames.end(), [&](const bench::FrameTime& f) {
            return f.shows.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(shows("scoreboardBatting_mc shows")) << "the balls reach an over's end";
    EXPECT_TRUE(shows("out_mc shows")) << "the balls bring a card";
    // Sprites are kept while they may be wanted: the bound is met by letting them go, not by
    // keeping none.
    EXPECT_GT(most, std::size_t{2 * 1080 * 1800 * 4}) << "the backdrop and the picture alone";
}

}  // namespace
