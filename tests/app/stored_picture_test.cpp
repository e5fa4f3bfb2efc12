// What the window really holds, not what a repaint of it would show: the window runs the game on
// its own clock and event loop, and at moments a player meets (a new screen, a ball in flight,
// the window moved, a shot tapped while the ball flies, a wicket card, the ad bar over the stage
// and gone again) the pixels in its backing store are held against the stage painted afresh at
// the same placement. Run once per pixel ratio (QT_SCALE_FACTOR, set by CTest).
//
// QWidget::grab() repaints the whole window, so it shows what a paint would draw, never what is
// left of earlier paints. The stored pixels are read from the window's backing store itself,
// QBackingStore::paintDevice(): on the offscreen platform that is the very image the window
// paints into and flushes from, and reading it paints nothing (each read checks that no paint
// event went by). QScreen::grabWindow(winId) reads the same store without a paint too, but the
// offscreen platform crops it to the window's size in window pixels, so above a ratio of 1 it
// holds only the top-left corner of the device pixels.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/stage_window.h"
#include "menus/ad_bar.h"
#include "moments.h"
#include "real_ad_bar.h"
#include "render/painter.h"
#include "render/placement.h"
#include "stage/stage.h"

namespace {

// Sprites and anti-aliasing may round a few levels apart from a fresh paint: the canvas's own
// tests hold its picture to that, and the window adds nothing to it. On how many pixels depends on
// the ratio: a few hundredths up to a ratio of 2, a tenth or so at 3, where the stage's wide
// gradients cover many device pixels a level apart. Past those few levels, a handful of stray
// pixels is all that may differ: stray pixels a device pixel wide along the edges of what moved
// are a paint that fell a pixel or two short of the damage. A stale patch is a run of touching
// pixels far off: a trail left by a moving ball, a button that went and stayed, a misplaced stage.
constexpr int kRoundingLevels = 3;
constexpr double kRoundingShare = 0.15;
constexpr long kStrayPixels = 8;
constexpr int kStaleLevels = 40;
constexpr int kStalePatch = 20;

double ratioAsked() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

std::string ratioName() {
    std::string name = std::to_string(ratioAsked());
    name.erase(name.find_last_not_of('0') + 1);
    if (name.back() == '.') name.pop_back();
    std::replace(name.begin(), name.end(), '.', '_');
    return "ratio" + name;
}

// Counts the paint events a widget and its children get while it lives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& top) {
        top.installEventFilter(this);
        for (QWidget* w : top.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The device pixels a top-level window holds, as its last paints left them. The store hands out
// its image afresh at each paint, so it is read at once and copied.
QImage storedPixels(QWidget& top) {
    PaintCounter counter(top);
    QBackingStore* store = top.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image) {
        ADD_FAILURE() << "the window keeps no image of its own";
        return {};
    }
    QImage held = static_cast<QImage*>(store->paintDevice())->convertToFormat(QImage::Format_RGB32);
    held.setDevicePixelRatio(1);
    EXPECT_EQ(counter.paints, 0) << "reading the window painted it";
    return held;
}

// The window's placement of the stage, from what it holds: the same function the window uses.
render::Placement placementOf(const QImage& held, const QWidget& window) {
    return render::placeStage(held.size(), window.devicePixelRatioF());
}

// The stage painted afresh at a placement: black, the tree over it, nothing of it in the bars.
QImage paintedAfresh(const stage::Stage& stage, const render::Placement& p) {
    QImage image(p.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setClipRect(p.stageRect());
    painter.translate(p.origin);
    painter.scale(p.scale, p.scale);
    render::paintTree(painter, stage.root());
    return image;
}

int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

std::string outputDir() {
    const std::string dir = std::string(CREASE_STORED_PICTURES_DIR) + "/" + ratioName();
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

// `held` (what the window holds) against `fresh` over `within` of both; on a failure both go to
// PNGs named `name` in the build's folder of stored pictures.
::testing::AssertionResult agrees(const QImage& held, const QImage& fresh, const QRect& within,
                                  const std::string& name) {
    if (held.size() != fresh.size())
        return ::testing::AssertionFailure()
               << name << ": the window holds " << held.width() << "x" << held.height()
               << " pixels, the placement " << fresh.width() << "x" << fresh.height();
    const QRect area = within & held.rect();
    const int w = area.width(), h = area.height();
    long differing = 0, beyondRounding = 0, farOff = 0;
    std::vector<char> far(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb* a =
            reinterpret_cast<const QRgb*>(held.constScanLine(area.top() + y)) + area.left();
        const QRgb* b =
            reinterpret_cast<const QRgb*>(fresh.constScanLine(area.top() + y)) + area.left();
        for (int x = 0; x < w; ++x) {
            const int gap = channelGap(a[x], b[x]);
            if (gap > 0) ++differing;
            if (gap > kRoundingLevels) ++beyondRounding;
            if (gap > kStaleLevels) {
                ++farOff;
                far[std::size_t(y) * w + x] = 1;
            }
        }
    }
    // The largest patch of touching far-off pixels (sides and corners), and where it lies.
    int largest = 0;
    QRect largestBox;
    std::vector<int> todo;
    for (int start = 0; start < w * h; ++start) {
        if (far[start] != 1) continue;
        far[start] = 2;
        todo.assign(1, start);
        int size = 0;
        QRect box;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            ++size;
            const int x = at % w, y = at / w;
            box |= QRect(area.left() + x, area.top() + y, 1, 1);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    char& n = far[std::size_t(ny) * w + nx];
                    if (n == 1) {
                        n = 2;
                        todo.push_back(ny * w + nx);
                    }
                }
            }
        }
        if (size > largest) {
            largest = size;
            largestBox = box;
        }
    }
    const double pixels = double(w) * h;
    if (largest < kStalePatch && differing <= kRoundingShare * pixels &&
        beyondRounding <= kStrayPixels)
        return ::testing::AssertionSuccess();

    const std::string base = outputDir() + "/" + name;
    held.save(QString::fromStdString(base + "-window.png"));
    fresh.save(QString::fromStdString(base + "-fresh.png"));
    auto result = ::testing::AssertionFailure();
    result << name << ": " << differing << " pixels differ (" << 100 * differing / pixels << " %), "
           << beyondRounding << " by more than " << kRoundingLevels << " levels, " << farOff
           << " by more than " << kStaleLevels << "; the largest patch of those has " << largest
           << " pixels";
    if (largest > 0)
        result << " at " << largestBox.x() << "," << largestBox.y() << " " << largestBox.width()
               << "x" << largestBox.height();
    return result << ". The pictures: " << base << "-window.png, " << base << "-fresh.png";
}

// Lets the window run as the game would for `ms` (its clock ticking, its paints going out), then
// delivers what is posted, the paint the last tick asked for among it, without running the
// clock again: what the window holds is then the frame the stage stands at.
void run(int ms) {
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents();
}

// Whether what the window holds is the stage as it stands, painted afresh.
::testing::AssertionResult holdsTheStage(QWidget& window, const stage::Stage& stage,
                                         const std::string& name) {
    const QImage held = storedPixels(window);
    const render::Placement p = placementOf(held, window);
    return agrees(held, paintedAfresh(stage, p), held.rect(), name);
}

// A tap that lands in the gap between a display frame and the paint it asked for, as a player's
// does whenever something moves: input comes before the window's paint in the event queue.
class TapBeforeThePaint : public QObject {
  public:
    TapBeforeThePaint(QWidget& window, std::function<std::optional<QPoint>()> where)
        : window_(window), where_(std::move(where)) {
        window.installEventFilter(this);
    }
    bool tapped = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (tapped || watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
        if (const auto at = where_()) {
            tapped = true;
            QTest::mouseClick(&window_, Qt::LeftButton, {}, *at);
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<std::optional<QPoint>()> where_;
};

struct WindowSize {
    int w, h;
};
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

bool showing(const stage::Stage& stage, const char* path) {
    const stage::Node* n = stage.find(path);
    return n && n->showing();
}

// The middle of an object of the stage, in the window's pixels.
QPoint middleOf(const app::StageWindow& window, const stage::Stage& stage, const char* path) {
    const stage::Node* n = stage.find(path);
    const auto bounds = n ? stage::stageBounds(*n) : std::nullopt;
    return bounds ? window.widgetRect(*bounds).center() : QPoint();
}

class StoredPicture : public ::testing::TestWithParam<WindowSize> {};

TEST_P(StoredPicture, IsTheStageAfreshAfterANewScreenAMoveAShotAndACard) {
    const WindowSize size = GetParam();
    const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
    moments::GameRun game;
    stage::Stage& stage = game.stage();
    app::StageWindow window(stage);
    window.resize(size.w, size.h);
    window.move(10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), ratioAsked());
    run(100);
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-splash"));

    // A tap on the splash: the intro menu comes.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      middleOf(window, stage, "splashIntro.twentyovers_btn"));
    run(100);
    ASSERT_TRUE(showing(stage, "introMenuButtons")) << "the tap missed the splash's button";
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-menu"));

    // On to the match, a ball away: a good ball on the off side.
    const std::string& menu = moments::named("menu").script;
    const std::string& preBall = moments::named("match-pre-ball").script;
    ASSERT_EQ(preBall.rfind(menu, 0), 0u);
    game.play(preBall.substr(menu.size()) + "random 0.5 0.25 0.5\n");
    run(100);
    QTest::mouseClick(&window, Qt::LeftButton, {}, middleOf(window, stage, "start_btn"));
    run(300);
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-flight"));
    // The window moved on the screen while the ball flies.
    window.move(window.pos() + QPoint(37, 23));
    run(100);
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-moved"));

    // The shot, tapped as the ball reaches the bat: its buttons go at the tap.
    TapBeforeThePaint shot(window, [&]() -> std::optional<QPoint> {
        const stage::Node* button = stage.find("orangeLeft_btn");
        if (!button || !button->showing() || !button->hasAnyHandler()) return std::nullopt;
        return middleOf(window, stage, "orangeLeft_btn");
    });
    for (int i = 0; i < 800 && !shot.tapped; ++i) QTest::qWait(10);
    ASSERT_TRUE(shot.tapped) << "the ball never came within the bat's reach";
    run(60);
    ASSERT_FALSE(showing(stage, "orangeLeft_btn")) << "the tap missed the shot's button";
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-shot"));

    // The next ball hits the stumps and the wicket card comes up (the waits played at once).
    game.play(
        "until visible start_btn 400\nrandom 0.5 0.25 0.1 0.99\npress start_btn\n"
        "until visible out_mc 400\n");
    run(300);
    ASSERT_TRUE(showing(stage, "out_mc"));
    ASSERT_TRUE(holdsTheStage(window, stage, name + "-card"));
}

// Wider and taller than the stage's 3:5.
INSTANTIATE_TEST_SUITE_P(Letterboxed, StoredPicture,
                         ::testing::Values(WindowSize{520, 600}, WindowSize{360, 760}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

// The ad bar over the squad screen in a window wider than the stage: the game's close control
// shows in the overlay's window where its peephole lies, and once the bar goes the game's own
// window shows the stage where the bar lay.
struct AdBar : testing_app::RealAdBar {};

TEST_F(AdBar, StoredPictureShowsTheGamesCloseControlOverItAndTheStageWhereItLayOnceItGoes) {
    // Wider by an even number of window pixels, so that the overlay's device pixels lie on the
    // game window's at every ratio tested.
    window.resize(520, 800);
    run(200);
    const QPointer<QWidget> hole = gamesCloseControl();
    ASSERT_NE(hole, nullptr);
    const QPointer<QWidget> over = window.overlayWindowOf(widget());
    ASSERT_NE(over, nullptr);
    run(300);

    const QImage held = storedPixels(window);
    const render::Placement p = placementOf(held, window);
    const QImage fresh = paintedAfresh(stage, p);
    const double r = p.ratio;
    // The overlay window's device pixels from its corner over the game window's.
    const QPoint overCorner = window.widgetRect(menus::kAdBarArea).topLeft();
    const QPointF shift = QPointF(overCorner) * r;
    ASSERT_EQ(shift, QPointF(shift.toPoint())) << "the overlay lies between device pixels";
    // The device pixels wholly inside the peephole, in the overlay's window and in the game's.
    const QRectF g = QRectF(hole->geometry());
    const QRect inOverlay(
        QPoint(int(std::ceil(g.left() * r)), int(std::ceil(g.top() * r))),
        QPoint(int(std::floor(g.right() * r)) - 1, int(std::floor(g.bottom() * r)) - 1));
    ASSERT_FALSE(inOverlay.isEmpty());
    const QImage overlay = storedPixels(*over);
    QImage expected(overlay.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.drawImage(-shift.toPoint(), fresh);
    }
    EXPECT_TRUE(agrees(overlay, expected, inOverlay, "adbar-peephole"));

    // The control takes the finger; the bar goes and the game's window shows the stage there.
    QTest::mouseClick(hole, Qt::LeftButton, {}, hole->rect().center());
    ASSERT_TRUE(view()->disposed());
    ASSERT_TRUE(testing_app::waitFor([&] { return over.isNull() || !over->isVisible(); }));
    run(300);
    const QImage after = storedPixels(window);
    const QRect barArea =
        render::deviceRegion(window.widgetRect(menus::kAdBarArea), p).boundingRect();
    EXPECT_TRUE(
        agrees(after, paintedAfresh(stage, placementOf(after, window)), barArea, "adbar-gone"));
}

}  // namespace
