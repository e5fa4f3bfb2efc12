// Painting a full, busy stage: into a fresh image as a PNG shot does, into one image reused
// frame after frame as the window's backing store is, and with every object looking different
// from the frame before (a new tint over all), so that nothing painted before can be reused.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "busy_screen.h"
#include "render/image.h"
#include "render/painter.h"

namespace {

void BM_RenderImage(benchmark::State& state) {
    const auto root = bench::busyScreen();
    for (auto _ : state) {
        QImage image = render::renderImage(*root);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = static_cast<double>(bench::countObjects(*root));
}
BENCHMARK(BM_RenderImage)->Unit(benchmark::kMillisecond);

void BM_PaintTreeReusedImage(benchmark::State& state) {
    const auto root = bench::busyScreen();
    QImage image(stage::kStageWidth, stage::kStageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        render::paintTree(painter, *root);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintTreeReusedImage)->Unit(benchmark::kMillisecond);

void BM_RenderImageAllChanged(benchmark::State& state) {
    const auto root = bench::busyScreen();
    stage::Rgb tint = 0;
    for (auto _ : state) {
        root->setTint(++tint);
        QImage image = render::renderImage(*root);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderImageAllChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
