// The ad bar on a real X server, driven as a player drives it: xdotool moves the pointer, clicks
// and types through the server, so that the server decides which window a click lands in and
// which has the keyboard. Whatever the page holds over the game's close control (a list of
// choices, an input's suggestions), whatever the pointer does after the press (slides off over
// the page) and whatever the page holds the pointer in (a drag it started), one press on the
// control closes the bar and opens nothing; the quit keys close the game in every such state
// and after a bar whose page's process died. CTest runs it under Xvfb with no window manager,
// where a keyboard left with no window of the game's lands on the screen's root.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWidget>

#include <signal.h>

#include <algorithm>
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

// Moves the pointer and lets the server catch up (xdotool's own wait for the move waits for
// ever where the pointer already is).
QStringList moveTo(QPoint screen) {
    return {"mousemove", QString::number(screen.x()), QString::number(screen.y()), "sleep", "0.1"};
}

bool clickAt(QPoint screen) {
    return xdotool(moveTo(screen) << "click" << "1");
}

// What the player does while the event loop goes on: the steps run one after another in a shell
// of their own, each an xdotool command or a pause ("sleep 0.3"). A drag runs the game's event
// loop inside the page's work, and the test's own code only once the drag is over.
void meanwhile(const QStringList& steps) {
    QProcess::startDetached(QStringLiteral("sh"), {"-c", steps.join("; ")});
}

QString xdo(const QStringList& args) {
    return "xdotool " + args.join(' ');
}

std::string windowName(const QWidget* w) {
    return w ? w->metaObject()->className() : "no window of the game's";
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

    // The page's titles, each as it came: a drag holds the test's code until it is over.
    std::vector<std::string> titles;
    void noteTitles() {
        QObject::connect(widget()->page(), &QWebEnginePage::titleChanged, widget(),
                         [this](const QString& t) { titles.push_back(t.toStdString()); });
    }
    bool titled(const char* t) const {
        return std::find(titles.begin(), titles.end(), t) != titles.end();
    }
    // The quit keys, through the server to whichever window has the keyboard.
    bool quitKeysClose() {
        if (!xdotool({"key", "ctrl+q"})) return false;
        return waitFor([&] { return !window.isVisible(); }, 3000);
    }
    // A link the player can hold and drag, in the page's middle.
    static constexpr QPoint kLink{200, 330};
    static const char* linkToDrag() {
        return "<html><body style='margin:0;height:800px' onmouseup='document.title=\"lifted\"'>"
               "<a href='https://127.0.0.1:1/prize' ondragstart='document.title=\"dragging\"'"
               " style='position:absolute;left:100px;top:300px;width:200px;height:60px;"
               "background:#fc0'>a prize</a></body></html>";
    }
    // Holds the page's link and drags it away, then does `during`; lets go 3 s later.
    void dragTheLinkThen(const QString& during) {
        const QPoint from = widget()->mapToGlobal(kLink);
        meanwhile({xdo(moveTo(from) << "mousedown" << "1"), "sleep 0.3",
                   xdo(moveTo(from + QPoint(20, 20))), "sleep 0.2",
                   xdo(moveTo(from + QPoint(60, 80))), "sleep 0.8", during, "sleep 3",
                   xdo({"mouseup", "1"})});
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

namespace {

// The suggestions of an input along the page's top drop over the control; the player picks none
// of them: his press on the control closes the bar and sends the page nowhere.
TEST_F(RealXAdBar, OneClickOnTheControlOverAnInputsSuggestionsClosesTheBar) {
    server.pages["/page.html"] = testing_app::inputWithSuggestions();
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    const QPoint control = close->mapToGlobal(close->rect().center());
    QWidget* suggestions = nullptr;
    ASSERT_TRUE(waitFor([&] {
        if (!clickAt(widget()->mapToGlobal(QPoint(60, 12)))) return false;
        QTest::qWait(200);
        if (!xdotool({"key", "Down", "Down"})) return false;
        QTest::qWait(300);
        for (QWidget* w : widget()->findChildren<QWidget*>()) {
            if (w->isWindow() && w->isVisible() && w->geometry().contains(control)) suggestions = w;
        }
        return suggestions != nullptr;
    })) << "the suggestions never came over the control";

    ASSERT_TRUE(clickAt(control));
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }, 2000)) << "at the first click";
    QTest::qWait(500);
    EXPECT_EQ(links.opened, std::vector<std::string>{});
    EXPECT_TRUE(quitKeysClose()) << "the keys went to " << windowName(QApplication::activeWindow());
}

// The press on the control closes the bar; the finger that slides off over the page before it
// lifts has nothing left to do there.
TEST_F(RealXAdBar, APressOnTheControlThatSlidesOffClosesTheBarAtThePress) {
    server.pages["/page.html"] = testing_app::kPageThatTellsOfALift;
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    const QPoint control = close->mapToGlobal(close->rect().center());
    const QPoint page = widget()->mapToGlobal(QPoint(240, 400));
    ASSERT_TRUE(xdotool(moveTo(control) << "mousedown" << "1"));
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }, 2000)) << "at the press";
    ASSERT_TRUE(xdotool(moveTo(page) << "mouseup" << "1"));
    QTest::qWait(300);
    EXPECT_NE(title(), "lifted");
}

// While the player drags a link of the page, another button pressed on the control closes the
// bar at once, and the drag with it.
TEST_F(RealXAdBar, ThePressOnTheControlDuringADragOfThePageClosesTheBar) {
    server.pages["/page.html"] = linkToDrag();
    ASSERT_TRUE(show("/page.html"));
    noteTitles();
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    const QPoint control = close->mapToGlobal(close->rect().center());
    dragTheLinkThen(xdo(moveTo(control) << "click" << "3"));
    ASSERT_TRUE(waitFor([&] { return titled("dragging") || view()->disposed(); }, 5000));
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }, 2500)) << "while the drag went on";
    EXPECT_TRUE(titled("dragging")) << "the page never started its drag";
    QTest::qWait(3500);  // past the player's letting go
    EXPECT_EQ(links.opened, std::vector<std::string>{});
    EXPECT_TRUE(quitKeysClose()) << "the keys went to " << windowName(QApplication::activeWindow());
}

TEST_F(RealXAdBar, TheQuitKeysCloseTheGameDuringADragOfThePage) {
    server.pages["/page.html"] = linkToDrag();
    ASSERT_TRUE(show("/page.html"));
    noteTitles();
    dragTheLinkThen(xdo({"key", "ctrl+q"}));
    EXPECT_TRUE(waitFor([&] { return !window.isVisible(); }, 2500)) << "while the drag went on";
    EXPECT_TRUE(titled("dragging")) << "the page never started its drag";
    QTest::qWait(3500);
}

// The page's process dies under the bar (it crashed, or was killed): the bar goes at once, and
// the keyboard, which the player's tap on the page had given the bar's window, is the game's.
TEST_F(RealXAdBar, ABarWhosePagesProcessDiesGoesAndLeavesTheKeyboardToTheGame) {
    server.pages["/page.html"] =
        "<html><body style='margin:0;height:800px'><script>document.addEventListener('mousedown',"
        " function () { document.title = 'tapped'; });</script></body></html>";
    ASSERT_TRUE(show("/page.html"));
    ASSERT_TRUE(waitFor([&] {
        if (!clickAt(widget()->mapToGlobal(QPoint(240, 400)))) return false;
        QTest::qWait(200);
        return title() == "tapped";
    }));
    const qint64 pageProcess = widget()->page()->renderProcessPid();
    ASSERT_GT(pageProcess, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pageProcess), SIGKILL), 0);
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }, 5000)) << "the bar stayed up, blank";
    EXPECT_TRUE(quitKeysClose()) << "the keys went to " << windowName(QApplication::activeWindow());
}

}  // namespace
