// The game's window as the desktop sees it: its icon, painted from the game's own art at every
// size a desktop asks for, and the quit shortcut that closes it as its close box does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <ostream>

#include "app/stage_window.h"
#include "app/window_icon.h"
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
