// One display frame of the stage, without painting: every playing clip steps on, frame
// scripts and per-frame callbacks run.
//
//   GameFrame/<screen>  the game's own screens reached by play, with nothing touched
//   GameDeliveryFrame   a frame of a ball in flight, hit windows and all
//   BusyFrame           a made-up stage busier than any screen (40 clips stepping, 40 overlap
//                       queries a frame), to see the cost grow with the tree

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "busy_screen.h"
#include "moments.h"
#include "run_benchmarks.h"

namespace {

std::size_t countObjects(const stage::Node& n) {
    std::size_t count = 1;
    for (const auto& c : n.children()) count += countObjects(*c);
    return count;
}

void gameFrame(benchmark::State& state, const moments::Moment& moment) {
    const auto run = moments::reach(moment);
    for (auto _ : state) run->stage().advanceFrames(1);
    state.counters["objects"] = static_cast<double>(countObjects(run->stage().root()));
}

// From the press of the start badge until the ball has passed the bat.
constexpr int kDeliveryFrames = 75;

void gameDeliveryFrame(benchmark::State& state) {
    std::unique_ptr<moments::GameRun> run;
    int frame = kDeliveryFrames;
    for (auto _ : state) {
        if (frame == kDeliveryFrames) {
            state.PauseTiming();
            run = moments::reach(moments::named("match-pre-ball"));
            run->play(moments::deliveryFrom(0));
            frame = 0;
            state.ResumeTiming();
        }
        run->stage().advanceFrames(1);
        ++frame;
    }
}

void busyFrame(benchmark::State& state) {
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
    state.counters["objects"] = static_cast<double>(countObjects(stage.root()));
}

void registerAll() {
    for (const moments::Moment& m : moments::screens()) {
        benchmark::RegisterBenchmark(("GameFrame/" + m.name).c_str(), gameFrame, m)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("GameDeliveryFrame", gameDeliveryFrame)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BusyFrame", busyFrame)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    return bench::runBenchmarks(argc, argv);
}
