// The game's own screens, reached by play, painted as the window paints them: at 480 x 800
// device pixels (a pixel ratio of 1) and at a phone's 1080 x 1800.
//
//   FullPaint    the whole stage from what the canvas keeps (an expose, a window uncovered)
//   FirstPaint   the first paint after a resize: everything drawn afresh
//   StillFrame   a display frame with nothing moving: the sync finds nothing to paint
//   DeliveryFrame one display frame of a ball in flight: the sync and the paint of what changed
//
// Counters: `painted` is the share of the stage's pixels a frame paints, `items` the objects
// drawn, `kept_MB` what the canvas keeps.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "moments.h"
#include "run_benchmarks.h"
#include "render/painter.h"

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

void fullPaint(benchmark::State& state, const moments::Moment& moment, Resolution res) {
    Shown s(moment, res);
    for (auto _ : state) paintOnto(s.image, s.canvas, s.canvas.stageRect());
    keptCounters(state, s.canvas);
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

// Frames from the press of the start badge until the ball has passed the bat and the batsman
// has left it.
constexpr int kDeliveryFrames = 75;

void deliveryFrame(benchmark::State& state, Resolution res) {
    const moments::Moment& before = moments::named("match-pre-ball");
    std::unique_ptr<moments::GameRun> run;
    render::Canvas canvas;
    canvas.place({0, 0}, res.scale);
    QImage image = deviceImage(canvas);
    int frame = kDeliveryFrames;
    double painted = 0, frames = 0;
    std::vector<double> costs;
    auto bowl = [&] {
        run = moments::reach(before);
        // The canvas meets the screen as the window would: a few still frames first.
        canvas.sync(run->stage().root());
        for (int i = 0; i < 10; ++i) {
            run->stage().advanceFrames(1);
            canvas.sync(run->stage().root());
        }
        run->play(moments::deliveryFrom(0));
        frame = 0;
    };
    for (auto _ : state) {
        if (frame == kDeliveryFrames) {
            state.PauseTiming();
            bowl();
            state.ResumeTiming();
        }
        run->stage().advanceFrames(1);
        const QRegion changed = canvas.sync(run->stage().root());
        paintOnto(image, canvas, changed);
        painted += pixels(changed);
        ++frames;
        ++frame;
    }
    state.counters["painted"] = painted / frames / pixels(canvas.stageRect());
    keptCounters(state, canvas);
}

void registerAll() {
    for (const moments::Moment& m : moments::screens()) {
        for (const Resolution res : kResolutions) {
            const std::string at = "/" + m.name + "/" + res.name;
            benchmark::RegisterBenchmark(("FullPaint" + at).c_str(), fullPaint, m, res)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("FirstPaint" + at).c_str(), firstPaint, m, res)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("StillFrame" + at).c_str(), stillFrame, m, res)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const Resolution res : kResolutions) {
        benchmark::RegisterBenchmark((std::string("DeliveryFrame/") + res.name).c_str(),
                                     deliveryFrame, res)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerAll();
    return bench::runBenchmarks(argc, argv);
}
