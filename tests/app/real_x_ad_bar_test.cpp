// The ad bar on a real X server, driven as a player drives it: xdotool moves the pointer, clicks
// and types through the server, so that the server decides which window a click lands in and
// which has the keyboard. The page opens a list of choices that lies over the game's close
// control and, long after the tap that opened it, tries the store every 100 ms; one click on the
// control closes the bar and opens nothing, and the quit keys then close the game. CTest runs it
// under Xvfb with no window manager, where a keyboard left with no window of the game's lands on
// the screen's root.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "app/window_icon.h"
#include "real_ad_bar.h"

namespace {

using testing_app::waitFor;

// Runs xdotool with `args`; true when it did what it was asked.
bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool clickAt(QPoint screen) {
    return xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()),
                    "click", "1"});
}

struct RealXAdBar : testing_app::RealAdBar {
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
        }
        app::setUpGameWindow(window);
        testing_app::RealAdBar::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(RealXAdBar, OneClickOnTheControlOverAListClosesTheBarAndTheQuitKeysThenWork) {
    // A narrow list along the page's top, whose choices open below it, over the control's place.
    server.pages["/page.html"] = testing_app::listThatTriesTheStoreLater(
        "position:absolute;left:0;top:0;width:480px;height:22px",
        "<option>one</option><option>two</option><option>three</option><option>four</option>"
        "<option>five</option><option>six</option>");
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    const QPoint control = close->mapToGlobal(close->rect().center());

    // The player opens the list; the page's window takes the keyboard with the click.
    ASSERT_TRUE(waitFor([&] {
        if (!clickAt(widget()->mapToGlobal(QPoint(60, 11)))) return false;
        QTest::qWait(300);
        return QApplication::activePopupWidget() != nullptr;
    })) << "the list never opened";
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_TRUE(list->geometry().contains(control))
        << "the list lies at " << list->geometry().x() << "," << list->geometry().y() << " "
        << list->width() << "x" << list->height() << ", the control at " << control.x() << ","
        << control.y();
    ASSERT_TRUE(waitFor([&] { return title() == "storming"; }, 10000));
    QTest::qWait(300);
    ASSERT_EQ(links.opened, std::vector<std::string>{}) << "the list's tap is long spent";

    ASSERT_TRUE(clickAt(control));
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }, 2000)) << "at the first click";
    QTest::qWait(500);
    EXPECT_EQ(links.opened, std::vector<std::string>{});

    ASSERT_TRUE(xdotool({"key", "ctrl+q"}));
    EXPECT_TRUE(waitFor([&] { return !window.isVisible(); }, 3000))
        << "the quit keys went to "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "no window of the game's");
}

}  // namespace
