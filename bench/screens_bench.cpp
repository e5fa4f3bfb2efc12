// The game's own screens, reached by play, painted as the window paints them: at 480 x 800
// device pixels (a pixel ratio of 1) and at a phone's 1080 x 1800.
//
//   KeptCopy     the whole stage copied from the picture the canvas keeps (an expose, a window
//                uncovered): no drawing at all
//   DrawnAfresh  the whole stage drawn anew with paintTree, nothing kept: what a redraw from
//                scratch costs
//   FirstPaint   the first paint after a resize: the canvas draws everything afresh, in bands on
//                Qt's thread pool, so its time is wall time and its CPU that of every thread
//   StillFrame   a display frame with nothing moving: the sync finds nothing to paint
//   IdleSync     a sync with nothing changed since the last: the count of changes unmoved, no
//                tree read, on every screen
//   UnseenChange a sync after a change that does not show (an object made and dropped
//                elsewhere): the tree read, the match's 1,560 objects included, nothing
//                painted: the floor of every frame in which something changed
//   BallCycle    every display frame of 40 balls played as a player plays them, the window's
//                sync and paint timed one by one (see ball_cycle.h); one iteration, its time the
//                sum of the frames'
//
// Counters: `painted` is the share of the stage's pixels a frame paints, `items` the objects
// drawn, `kept_MB` what the canvas keeps. BallCycle's are of a frame's sync and paint over every
// frame of the balls: `median_ms`, `p99_ms`, `max_ms`, `over16` and `over33` (frames over 16 ms
// and 33 ms), `cpu_max_ms` (every thread's), `cpu_per_ball_ms` (every thread's, the stage's
// advance included), `cores` (those the process may run on) and `worst_at`, the worst frame's
// place in its ball in display frames from the press (0 is the first frame after it).
//
// `bench_screens --ball-table` prints the ball cycle's table at both sizes, with the worst
// frames and what the stage showed in them, and exits (`--ball-table=1080x1800` for one size;
// `--balls=N` and `--seed=N` change the balls played, here and in BallCycle; `--ball-log` adds
// every frame that brought something or took over 8 ms; `--repeat=N` plays the balls N times
// and counts each frame at its slowest run, its median run beside it). Run it pinned, as a
// phone runs: `taskset -c 0-3` for four cores, `taskset -c 0` for one; the table says how many
// cores it had, and gives the CPU of every thread per frame and per ball.
//
// `bench_screens --match-table` plays a whole match at the window's pace, every frame the
// window's own with both its syncs (see match_table.h), and prints a row for each ball's cycle
// (its CPU, its share of a core, the kernel's part, the worst frame) and then the ball table's
// summary of its frames (`--match-table=1080x1800` for one size; `--balls=N` stops after N
// balls, `--leave-all` leaves every ball alone, `--real-time` brings the frames at 30 a second
// as the window's clock does, a whole match taking its four minutes and more, rather than one
// after another at once; `--repeat=N`, `--seed=N` and `--ball-log` as above).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ball_cycle.h"
#include "match_table.h"
#include "moments.h"
#include "render/painter.h"
#include "run_benchmarks.h"
#include "stage/node.h"

namespace {

struct Resolution {
    const char* name;
    double scale;  // device pixels per stage unit
};
constexpr Resolution kResolutions[] = {{"480x800", 1.0}, {"1080x1800", 2.25}};

QImage deviceImage(const render::Canvas& canvas) {
    QImage image(canvas.stageRect().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

void paintOnto(QImage& image, const render::Canvas& canvas, const QRegion& region) {
    QPainter painter(&image);
    canvas.paint(painter, region);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

double pixels(const QRegion& region) {
    double n = 0;
    for (const QRect& r : region) n += double(r.width()) * r.height();
    return n;
}

void keptCounters(benchmark::State& state, const render::Canvas& canvas) {
    const auto kept = canvas.kept();
    state.counters["items"] = double(kept.backdropItems + kept.foregroundItems);
    state.counters["kept_MB"] = double(kept.bytes) / (1 << 20);
}

// A screen reached by play, in a canvas that has painted it once, and a device to paint on.
struct Shown {
    std::unique_ptr<moments::GameRun> run;
    render::Canvas canvas;
    QImage image;

    Shown(const moments::Moment& moment, Resolution res) : run(moments::reach(moment)) {
        canvas.place({0, 0}, res.scale);
        image = deviceImage(canvas);
        paintOnto(image, canvas, canvas.sync(run->stage().root()));
    }
};

void keptCopy(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    Shown s(moment, res);
    for (auto _ : state) paintOnto(s.image, s.canvas, s.canvas.stageRect());
    keptCounters(state, s.canvas);
}

void drawnAfresh(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    const auto run = moments::reach(moment);
    QImage image(QSize(int(480 * res.scale), int(800 * res.scale)),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.scale(res.scale, res.scale);
        render::paintTree(painter, run->stage().root());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void firstPaint(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    const auto run = moments::reach(moment);
    render::Canvas canvas;
    QImage image(QSize(int(480 * res.scale) + 1, int(800 * res.scale) + 1),
                 QImage::Format_ARGB32_Premultiplied);
    int shift = 0;
    for (auto _ : state) {
        // A placement one pixel over from the last is a new size as far as the canvas goes.
        canvas.place({0, shift ^= 1}, res.scale);
        paintOnto(image, canvas, canvas.sync(run->stage().root()));
    }
    keptCounters(state, canvas);
}

void stillFrame(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    Shown s(moment, res);
    double painted = 0, frames = 0;
    for (auto _ : state) {
        s.run->stage().advanceFrames(1);
        const QRegion changed = s.canvas.sync(s.run->stage().root());
        if (!changed.isEmpty()) paintOnto(s.image, s.canvas, changed);
        painted += pixels(changed);
        ++frames;
    }
    state.counters["painted"] = painted / frames / pixels(s.canvas.stageRect());
}

void idleSync(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    Shown s(moment, res);
    for (auto _ : state) {
        const QRegion changed = s.canvas.sync(s.run->stage().root());
        if (!changed.isEmpty()) state.SkipWithError("a sync with nothing changed painted");
    }
}

void unseenChange(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    Shown s(moment, res);
    for (auto _ : state) {
        { const stage::Clip unseen("unseen"); }  // made and gone: the count moves
        const QRegion changed = s.canvas.sync(s.run->stage().root());
        if (!changed.isEmpty()) state.SkipWithError("a change that does not show painted");
    }
}

bench::CycleOptions gCycle;  // the balls BallCycle, --ball-table and --match-table play
bool gBallsGiven = false;    // --balls= was given: --match-table stops after that many
bool gLog = false;           // --ball-table prints every frame that brought something too
int gRepeat = 1;             // --ball-table counts each frame at its slowest of this many runs

QSize deviceOf(Resolution res) {
    return QSize(int(480 * res.scale), int(800 * res.scale));
}

void ballCycle(benchmark::State& state, Resolution res) {
    bench::CycleOptions options = gCycle;
    options.device = deviceOf(res);
    std::vector<bench::FrameTime> frames;
    for (auto _ : state) {
        frames = bench::playBalls(options);
        double total = 0;
        for (const bench::FrameTime& f : frames) total += f.wallMs;
        state.SetIterationTime(total / 1e3);
    }
    const bench::Spread s = bench::spreadOf(frames, bench::ofABall);
    state.counters["frames"] = s.frames;
    state.counters["median_ms"] = s.median;
    state.counters["p99_ms"] = s.p99;
    state.counters["max_ms"] = s.max;
    state.counters["over16"] = s.over16;
    state.counters["over33"] = s.over33;
    state.counters["cpu_max_ms"] = s.cpuMax;
    state.counters["cpu_per_ball_ms"] = bench::ballCpuOf(frames).mean;
    state.counters["cores"] = bench::coresAllowed();
    // The worst frame's place in its ball: frames from the press.
    const auto worst =
        std::max_element(frames.begin(), frames.end(),
                         [](const auto& a, const auto& b) { return a.wallMs < b.wallMs; });
    if (worst != frames.end()) state.counters["worst_at"] = worst->fromPress;
}

void registerAll() {
    for (const moments::Moment& m : moments::screens()) {
        for (const Resolution res : kResolutions) {
            const std::string at = "/" + m.name + "/" + res.name;
            benchmark::RegisterBenchmark(("KeptCopy" + at).c_str(), keptCopy, m, res)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("DrawnAfresh" + at).c_str(), drawnAfresh, m, res)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("FirstPaint" + at).c_str(), firstPaint, m, res)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
            benchmark::RegisterBenchmark(("StillFrame" + at).c_str(), stillFrame, m, res)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("IdleSync" + at).c_str(), idleSync, m, res)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("UnseenChange" + at).c_str(), unseenChange, m, res)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const Resolution res : kResolutions) {
        benchmark::RegisterBenchmark((std::string("BallCycle/") + res.name).c_str(), ballCycle, res)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseManualTime();
    }
}

// The sizes a table's option asks for: both with no value, else the one named.
std::vector<Resolution> sizesOf(const char* option, const char* value) {
    if (!value) return {std::begin(kResolutions), std::end(kResolutions)};
    for (const Resolution res : kResolutions) {
        if (std::strcmp(value, res.name) == 0) return {res};
    }
    std::fprintf(stderr, "%s= takes 480x800 or 1080x1800\n", option);
    std::exit(2);
}

struct Tables {
    std::vector<Resolution> ball, match;  // the sizes each table is printed at
};

// Takes this program's own options out of argv, leaving the benchmark library's. Returns the
// sizes --ball-table and --match-table ask for, none when they are not there.
Tables ownOptions(int& argc, char** argv) {
    Tables tables;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const auto value = [&](const char* name) -> const char* {
            const std::size_t n = std::strlen(name);
            return std::strncmp(a, name, n) == 0 ? a + n : nullptr;
        };
        if (const char* v = value("--balls=")) {
            gCycle.balls = std::max(1, std::atoi(v));
            gBallsGiven = true;
        } else if (const char* v = value("--seed=")) {
            gCycle.seed = unsigned(std::strtoul(v, nullptr, 10));
        } else if (const char* v = value("--repeat=")) {
            gRepeat = std::max(1, std::atoi(v));
        } else if (std::strcmp(a, "--ball-log") == 0) {
            gLog = true;
        } else if (std::strcmp(a, "--leave-all") == 0) {
            gCycle.leaveAll = true;
        } else if (std::strcmp(a, "--real-time") == 0) {
            gCycle.realTime = true;
        } else if (std::strcmp(a, "--ball-table") == 0) {
            tables.ball = sizesOf("--ball-table", nullptr);
        } else if (const char* v = value("--ball-table=")) {
            tables.ball = sizesOf("--ball-table", v);
        } else if (std::strcmp(a, "--match-table") == 0) {
            tables.match = sizesOf("--match-table", nullptr);
        } else if (const char* v = value("--match-table=")) {
            tables.match = sizesOf("--match-table", v);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return tables;
}

std::string titleOf(const char* what, Resolution res, const bench::CycleOptions& options) {
    return std::string(what) + " at " + res.name + ", seed " + std::to_string(options.seed) +
           (gRepeat > 1 ? ", each frame the slowest of " + std::to_string(gRepeat) + " runs"
                        : std::string());
}

void printTables(const Tables& tables) {
    for (const Resolution res : tables.ball) {
        bench::CycleOptions options = gCycle;
        options.device = deviceOf(res);
        const std::vector<bench::FrameTime> frames = bench::acrossRuns(options, gRepeat);
        if (gLog) bench::printLog(stdout, frames);
        bench::printTable(stdout, titleOf("ball cycle", res, options).c_str(), frames);
    }
    for (const Resolution res : tables.match) {
        bench::CycleOptions options = gCycle;
        options.device = deviceOf(res);
        options.balls = gBallsGiven ? gCycle.balls : 0;
        const std::vector<bench::FrameTime> frames =
            bench::acrossRuns(options, gRepeat, bench::playMatch);
        const std::string title =
            titleOf(options.realTime ? "a whole match, as the window plays it in real time,"
                                     : "a whole match, as the window plays it,",
                    res, options);
        std::printf("\n%s\n", title.c_str());
        if (gLog) bench::printLog(stdout, frames);
        bench::printBallRows(stdout, frames);
        bench::printTable(stdout, title.c_str(), frames);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Tables tables = ownOptions(argc, argv);
    if (!tables.ball.empty() || !tables.match.empty()) {
        try {
            printTables(tables);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    registerAll();
    return bench::runBenchmarks(argc, argv);
}
