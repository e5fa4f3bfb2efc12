// The ad bar in the real window with a real Qt WebEngine view: pages served by a small HTTP
// server of the test's own on 127.0.0.1 move to the close and store locations, the window's own
// banner closes from its close control, the view follows the window's size, and the game's
// close control shows and takes the finger above the page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QHostAddress>
#include <QPoint>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "menus/ad_bar.h"
#include "real_ad_bar.h"

namespace {

using testing_app::RecordedLinks;
using testing_app::waitFor;

const char* kMovesToClose =
    "<html><body>closing<script>setTimeout(function () {"
    " location.href = 'closeappnext://close'; }, 100);</script></body></html>";
// Moves to the store a moment after a tap, as a page that plays a little on the tap first.
const char* kMovesToStore =
    "<html><body style='margin:0'><div style='width:480px;height:800px' onclick='setTimeout("
    "function () { location.href = \"market://details?id=crease.cricket\"; }, 100)'>store"
    "</div></body></html>";

// The ad bar with two pages of its own that move to the close and store locations.
struct RealAdBar : testing_app::RealAdBar {
    void SetUp() override {
        testing_app::RealAdBar::SetUp();
        server.pages["/close.html"] = kMovesToClose;
        server.pages["/store.html"] = kMovesToStore;
    }
    bool served(const QByteArray& requestLine) { return server.served(requestLine); }
};

TEST_F(RealAdBar, APageThatMovesToTheCloseLocationHasTheViewDisposed) {
    view()->load(server.url("/close.html"));
    ASSERT_TRUE(waitFor([&] { return view()->disposed(); }))
        << "the view stands at " << view()->location();
    EXPECT_TRUE(served("GET /close.html HTTP/1.1"));
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(waitFor([&] { return view()->widget() == nullptr; })) << "the widget goes too";
}

TEST_F(RealAdBar, APageThatMovesToAStoreLocationOnATapHasItOpenedOutside) {
    ASSERT_TRUE(show("/store.html"));
    ASSERT_TRUE(tapUntil([&] { return !links.opened.empty(); }));
    EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=crease.cricket _blank"});
    QTest::qWait(300);
    EXPECT_EQ(links.opened.size(), 1u) << "one navigation, one link";
    EXPECT_FALSE(view()->disposed());
}

TEST_F(RealAdBar, ALoadThatFailsIsReadAtTheViewsLocation) {
    quint16 refused = 0;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost, 0));
        refused = gone.serverPort();
    }
    view()->load("http://127.0.0.1:" + std::to_string(refused) + "/?next=closeappnext://close");
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }));
}

TEST_F(RealAdBar, TheWindowsOwnBannerClosesFromItsCloseControl) {
    ASSERT_TRUE(waitFor([&] {
        return widget()->url().path().toStdString() == menus::kAdBarPath &&
               !widget()->page()->isLoading();
    }));
    // The store link goes out on the player's tap, not on a click the page's script makes.
    widget()->page()->runJavaScript("document.getElementById('store').click();");
    QTest::qWait(300);
    EXPECT_EQ(links.opened, std::vector<std::string>{}) << "on a scripted click";
    QPoint store;
    widget()->page()->runJavaScript(
        "var r = document.getElementById('store').getBoundingClientRect();"
        " [r.left + r.width / 2, r.top + r.height / 2]",
        [&](const QVariant& centre) {
            const QVariantList xy = centre.toList();
            if (xy.size() == 2) store = QPoint(xy[0].toInt(), xy[1].toInt());
        });
    ASSERT_TRUE(waitFor([&] { return !store.isNull(); }));
    ASSERT_TRUE(waitFor([&] {
        QTest::mouseClick(surface(), Qt::LeftButton, {}, store);
        QTest::qWait(200);
        return !links.opened.empty();
    }));
    EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=crease.cricket _blank"});
    // The close needs no tap: a page may close the bar whenever it likes.
    widget()->page()->runJavaScript("document.getElementById('close').click();");
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }));
}

TEST_F(RealAdBar, TheViewCoversTheStageInAWindowOfItsOwnAndFollowsTheWindowsSize) {
    // In a frameless window over the game's, never in the game's window itself.
    QWidget* over = window.overlayWindowOf(widget());
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->isWindow());
    EXPECT_EQ(widget()->window(), over);
    EXPECT_NE(widget()->window(), &window);
    EXPECT_TRUE(over->isVisible());
    auto onScreen = [&](QRect inWindow) {
        return QRect(window.mapToGlobal(inWindow.topLeft()), inWindow.size());
    };
    EXPECT_EQ(window.widgetRect(menus::kAdBarArea), QRect(0, 0, 480, 800));
    EXPECT_EQ(over->geometry(), onScreen(QRect(0, 0, 480, 800)));
    EXPECT_EQ(widget()->geometry(), over->rect());

    window.resize(600, 500);  // letterboxed: the stage shows 300 by 500 in the middle
    ASSERT_TRUE(waitFor([&] { return over->geometry() == onScreen(QRect(150, 0, 300, 500)); }))
        << "at " << over->geometry().x() << "," << over->geometry().y() << " " << over->width()
        << "x" << over->height();
    EXPECT_EQ(widget()->geometry(), QRect(0, 0, 300, 500));
    EXPECT_NEAR(widget()->zoomFactor(), 0.625, 1e-6) << "the page keeps the stage's width";

    // The view goes when the bar closes, and its window with it.
    QPointer<QWidget> gone = over;
    view()->dispose();
    EXPECT_TRUE(waitFor([&] { return gone.isNull(); }));
}

TEST_F(RealAdBar, TheGamesCloseControlShowsAboveThePageAndTakesTheFinger) {
    ASSERT_TRUE(widget()->isVisible());
    QWidget* hole = gamesCloseControl();
    ASSERT_NE(hole, nullptr);
    const auto children = window.overlayWindowOf(widget())->children();
    EXPECT_GT(children.indexOf(hole), children.indexOf(widget())) << "stacked above the page";

    QTest::mouseClick(hole, Qt::LeftButton, {}, hole->rect().center());
    EXPECT_TRUE(view()->disposed());
    EXPECT_TRUE(waitFor([&] { return !hole->isVisible(); }));
}

// The player quits with the bar up and the game's control above it: the window goes, and its
// parts go with it while it is still whole (the sanitizer reads any call on a window half gone).
TEST_F(RealAdBar, TheWindowGoesWhileTheGamesCloseControlShowsAboveThePage) {
    ASSERT_NE(gamesCloseControl(), nullptr);
    EXPECT_TRUE(window.close());
}

TEST_F(RealAdBar, AStoreLinkTheFingerTapsInThePageIsOpenedOnce) {
    server.pages["/link.html"] =
        "<html><body style='margin:0'><a href='market://details?id=tapped'"
        " style='display:block;width:480px;height:800px'>store</a></body></html>";
    ASSERT_TRUE(show("/link.html"));
    ASSERT_TRUE(tapUntil([&] { return !links.opened.empty(); }));
    EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=tapped _blank"});
    EXPECT_FALSE(view()->disposed());
}

// The bar goes while its window has the keyboard (the player tapped the page): the game's
// window takes the keyboard back, so that the quit keys and the rest answer at once. One that
// goes while the player is in another program leaves the keyboard there.
struct KeyboardCase {
    const char* name;
    bool barHasTheKeyboard;
    std::function<void(RealAdBar&)> closes;
};

void PrintTo(const KeyboardCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyboardCase kKeyboardCases[] = {
    {"TheGamesCloseControl", true,
     [](RealAdBar& t) {
         QWidget* close = t.gamesCloseControl();
         ASSERT_NE(close, nullptr);
         testing_app::clickThroughTheWindow(close);
     }},
    {"ThePagesOwnClose", true, [](RealAdBar& t) { t.view()->load(t.server.url("/close.html")); }},
    {"ThePagesOwnCloseWhileThePlayerIsElsewhere", false,
     [](RealAdBar& t) { t.view()->load(t.server.url("/close.html")); }},
};

struct KeyboardAfterTheBar : RealAdBar, ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardAfterTheBar, GoesBackToTheGamesWindowIfTheBarHadIt) {
    const KeyboardCase& c = GetParam();
    ASSERT_TRUE(show("/store.html"));
    QWidget elsewhere;  // another program's window
    QWidget* keyboard = c.barHasTheKeyboard ? window.overlayWindowOf(widget()) : &elsewhere;
    ASSERT_NE(keyboard, nullptr);
    keyboard->show();
    keyboard->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(keyboard));

    c.closes(*this);
    ASSERT_TRUE(waitFor([&] { return view()->disposed(); }));
    QWidget* const expected = c.barHasTheKeyboard ? static_cast<QWidget*>(&window) : &elsewhere;
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == expected; }, 3000))
        << "the keyboard is with "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "no window");
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeWindow(), expected);
}

INSTANTIATE_TEST_SUITE_P(Closes, KeyboardAfterTheBar, ::testing::ValuesIn(kKeyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
