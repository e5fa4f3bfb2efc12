// The game's window as the desktop sees it: its icon, painted from the game's own art at every
// size a desktop asks for, and the quit shortcut that closes it as its close box does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "app/stage_window.h"
#include "app/window_icon.h"
#include "core/game_controller.h"
#include "render/painter.h"
#include "stage/stage.h"

namespace {

// The badge's gold rim and the green of its ground, whatever the shading.
bool gold(QRgb c) {
    return qAlpha(c) == 255 && qRed(c) > 150 && qGreen(c) > 100 && qBlue(c) < 120 &&
           qRed(c) > qGreen(c) && qGreen(c) > qBlue(c);
}
bool green(QRgb c) {
    return qAlpha(c) == 255 && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 30;
}

TEST(GameIcon, IsTheBadgePaintedAtEverySize) {
    const QIcon icon = app::gameIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QList<QSize> expected;
    for (const int s : app::kIconSizes) expected.append(QSize(s, s));
    EXPECT_EQ(sizes, expected);

    for (const int s : app::kIconSizes) {
        const QImage image =
            icon.pixmap(QSize(s, s), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(s, s));
        int opaque = 0, golds = 0, greens = 0;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                const QRgb c = image.pixel(x, y);
                opaque += qAlpha(c) == 255;
                golds += gold(c);
                greens += green(c);
            }
        }
        // A round badge on a clear square: its corners show the desktop, its middle the ground.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << s;
        EXPECT_EQ(qAlpha(image.pixel(s - 1, 0)), 0) << s;
        EXPECT_GT(opaque, s * s / 2) << s;
        EXPECT_GT(golds, 0) << s << " px: the rim";
        EXPECT_GT(greens, s * s / 10) << s << " px: the ground";
    }
}

// The start badge as the match screen builds it, with the sides' kits taken off: the colours
// it is drawn in.
class MatchBadge {
  public:
    MatchBadge() {
        stage_.gotoScreen(kMatchScreen);
        badge_ = stage_.find("start_btn");
        if (badge_) {
            clearTints(*badge_);
            badge_->show();
        }
    }
    stage::Node* badge() const { return badge_; }
    stage::Node* tab() const { return badge_ ? badge_->child("playMark") : nullptr; }

  private:
    static constexpr int kMatchScreen = 4;
    static void clearTints(stage::Node& n) {
        n.clearTint();
        for (const auto& child : n.children()) clearTints(*child);
    }
    stage::Stage stage_;
    std::unique_ptr<stage::Program> game_ = core::makeGame(stage_);
    stage::Node* badge_ = nullptr;
};

// `art` on a clear square `size` pixels a side, `box` (in stage units) scaled to just fit the
// square and its middle on the square's middle.
QImage paintedToFit(const stage::Node& art, const stage::Rect& box, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double k = size / std::max(box.w, box.h);
    QPainter painter(&image);
    painter.setTransform(QTransform(k, 0, 0, k, size / 2.0 - k * (box.x + box.w / 2),
                                    size / 2.0 - k * (box.y + box.h / 2)));
    render::paintTree(painter, art);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The icon is the badge the player presses before every ball, in its drawn colours, centred and
// as large as it fits, without its play tab: pixel for pixel the picture painted here from the
// match screen's own badge. Another figure, a kit's colours, the tab, a badge off the middle or
// at another scale all differ from it.
TEST(GameIcon, IsTheMatchScreensBadgeWithoutItsPlayTab) {
    MatchBadge match;
    ASSERT_NE(match.badge(), nullptr);
    ASSERT_NE(match.tab(), nullptr);
    match.tab()->hide();
    const std::optional<stage::Rect> box = stage::stageBounds(*match.badge());
    ASSERT_TRUE(box);
    const QIcon icon = app::gameIcon();
    for (const int s : app::kIconSizes) {
        if (s < 48) continue;  // at the small sizes a pixel is more shading than picture
        const QImage expected = paintedToFit(*match.badge(), *box, s);
        match.tab()->show();
        const QImage withTab = paintedToFit(*match.badge(), *box, s);
        match.tab()->hide();
        const QImage image =
            icon.pixmap(QSize(s, s), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(s, s));
        int worst = 0, tabOnly = 0, tabShowing = 0;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                worst = std::max(worst, channelGap(image.pixel(x, y), expected.pixel(x, y)));
                // Where the tab would be and nothing else is, the desktop shows through.
                if (qAlpha(expected.pixel(x, y)) == 0 && qAlpha(withTab.pixel(x, y)) > 0) {
                    ++tabOnly;
                    tabShowing += qAlpha(image.pixel(x, y)) > 0;
                }
            }
        }
        EXPECT_LE(worst, 3) << s << " px: the most a channel of a pixel differs";
        EXPECT_GT(tabOnly, 0) << s << " px";
        EXPECT_EQ(tabShowing, 0) << s << " px: of " << tabOnly
                                 << " pixels that only the tab covers";
    }
}

// A stage of one screen, all green, for a window to show.
struct OneScreen {
    stage::Stage stage;
    OneScreen() {
        stage.defineScreen(
            1, {"Screen",
                [] {
                    auto root = stage::clip("Screen");
                    root->add(stage::shape("field",
                                           {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
                    return root;
                },
                [] {}});
        stage.gotoScreen(1);
    }
};

// Counts the close events that reach the window, accepted as the window accepts them.
struct Closes : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++count;
        return false;
    }
};

struct CloseCase {
    const char* name;
    std::function<void(QWidget&)> act;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class GameWindow : public ::testing::TestWithParam<CloseCase> {};

constexpr int kStillOpen = 7;

TEST_P(GameWindow, ClosesByItsCloseBoxOrTheQuitShortcutOnly) {
    OneScreen one;
    app::StageWindow window(one.stage);
    app::setUpGameWindow(window);
    EXPECT_EQ(window.windowTitle(), "Crease Cricket");
    EXPECT_EQ(window.windowIcon().availableSizes().size(),
              static_cast<qsizetype>(app::kIconSizes.size()));
    Closes closes;
    window.installEventFilter(&closes);
    window.resize(240, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // In the game's own event loop, which ends when its last window closes; a window left open
    // ends it after a while.
    QTimer::singleShot(0, &window, [&] { GetParam().act(window); });
    QTimer::singleShot(300, &window, [] { QCoreApplication::exit(kStillOpen); });
    const int ended = QApplication::exec();

    // Closed as by the close box: the close event, the window gone and the game over.
    EXPECT_EQ(closes.count, GetParam().closes ? 1 : 0);
    EXPECT_EQ(window.isVisible(), !GetParam().closes);
    EXPECT_EQ(ended, GetParam().closes ? 0 : kStillOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameWindow,
    ::testing::Values(
        CloseCase{"TheCloseBox", [](QWidget& w) { w.close(); }, true},
        CloseCase{"CtrlQ", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); },
                  true},
        CloseCase{"CtrlQInTheAdBarsWindow",
                  [](QWidget& w) {
                      // A page over the stage that has the keyboard, in a window of its own.
                      auto* page = new QWidget;
                      page->setFocusPolicy(Qt::StrongFocus);
                      static_cast<app::StageWindow&>(w).addOverlay(page, {40, 100, 400, 60});
                      page->show();
                      page->window()->activateWindow();
                      ASSERT_TRUE(QTest::qWaitForWindowActive(page->window()));
                      page->setFocus();
                      ASSERT_NE(page->window(), &w);
                      QTest::keyClick(page, Qt::Key_Q, Qt::ControlModifier);
                  },
                  true},
        CloseCase{"QAlone", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Q); }, false},
        CloseCase{"CtrlW", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier); },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
