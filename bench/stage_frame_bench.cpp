// One display frame of a busy stage: every clip steps on, then a per-frame callback checks
// the ball against each fielder the way the game's hit tests do.

#include <benchmark/benchmark.h>

#include <vector>

#include "busy_screen.h"

namespace {

void BM_StageFrame(benchmark::State& state) {
    stage::Stage stage;
    std::vector<const stage::Node*> fielders;
    const stage::Node* ball = nullptr;
    long hits = 0;
    stage.defineScreen(
        1, {"BusyScreen", bench::busyScreen, [&] {
                ball = &stage.at("ball_mc");
                for (int i = 0; i < bench::kFielders; ++i)
                    fielders.push_back(&stage.at("fielder" + std::to_string(i) + "_mc"));
                stage.frameCallbackOn("hits", [&] {
                    for (const stage::Node* f : fielders) hits += stage::overlaps(*ball, *f);
                });
            }});
    stage.gotoScreen(1);
    for (auto _ : state) stage.advanceFrames(1);
    benchmark::DoNotOptimize(hits);
    state.counters["objects"] = static_cast<double>(bench::countObjects(stage.root()));
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
