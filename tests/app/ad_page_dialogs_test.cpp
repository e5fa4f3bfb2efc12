// The ad bar against pages that try to hold the player in it, each served by the test itself on
// 127.0.0.1 into the real window's Qt WebEngine view: no dialog of any kind holds the window,
// each is refused or answered at once, and the game's close control and the window's own close
// go on answering.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointingDevice>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "real_ad_bar.h"

namespace {

using testing_app::commandLine;
using testing_app::RealAdBar;
using testing_app::waitFor;

// Notes every window the web view shows while it watches, as it shows (a window up for a
// moment is seen too): any top-level window but the game's own that comes on the screen, and
// any that is modal. A dialog the view turns away (never on the screen, never modal) is not
// one. Each is closed at once, so that a test that meets one goes on and fails rather than
// hangs.
class WindowWatch : public QObject {
  public:
    explicit WindowWatch(const QWidget& game) : game_(game) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    std::vector<std::string> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            if (!widget->isWindow() || ours(*widget)) return false;
            if (widget->testAttribute(Qt::WA_DontShowOnScreen) && !widget->isModal()) return false;
            note(widget->metaObject()->className());
            QPointer<QWidget> shown = widget;
            QMetaObject::invokeMethod(
                this,
                [shown] {
                    if (auto* dialog = qobject_cast<QDialog*>(shown.data())) dialog->reject();
                    if (shown) shown->close();
                },
                Qt::QueuedConnection);
        } else if (auto* window = qobject_cast<QWindow*>(watched)) {
            // A window of the engine's own, with no widget in it.
            if (window->isTopLevel() && !window->inherits("QWidgetWindow") &&
                !window->inherits("QQuickWindow")) {
                note(window->metaObject()->className());
            }
        }
        if (QGuiApplication::modalWindow()) note("a modal window");
        return false;
    }

  private:
    // The game's window, and the window it lays the ad bar's view in.
    bool ours(const QWidget& window) const {
        return &window == &game_ || window.parentWidget() == &game_;
    }
    void note(const std::string& what) {
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    }

    const QWidget& game_;
};

struct DialogCase {
    const char* name;
    QByteArray page;       // or, when it starts "HTTP/", the server's whole reply
    bool tapped;           // a tap sets it off; the page's title says "tapped" once it has one
    const char* answered;  // the page's title once the page has had its answer; none: nothing
                           // to wait for
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

// Each calls `ask` again and again, as an ad page that wants the player's attention might.
QByteArray loop(const QByteArray& ask) {
    return "<html><body><script>var n = 0; setInterval(function () { " + ask +
           "; if (++n == 20) document.title = 'done'; }, 0);</script></body></html>";
}

// A control over the whole page that a tap works.
QByteArray control(const QByteArray& html) {
    return "<html><body style='margin:0' onclick='document.title=\"tapped\"'>" + html +
           "</body></html>";
}

const char* kPermissions =
    "<html><body><script>Promise.allSettled(["
    " Notification.requestPermission(),"
    " new Promise(function (ok, no) { navigator.geolocation.getCurrentPosition(ok, no); }),"
    " navigator.mediaDevices.getUserMedia({audio: true, video: true})"
    "]).then(function (r) { document.title = 'answered ' + r[0].value + ' ' + r[1].status +"
    " ' ' + r[2].status; });</script></body></html>";

const DialogCase kDialogCases[] = {
    {"Alerts", loop("alert('You have won!')"), false, "done"},
    {"Confirms", loop("confirm('Claim your prize?')"), false, "done"},
    {"Prompts", loop("prompt('Your name?', 'player')"), false, "done"},
    {"AlertsInAFrame",
     "<html><body><iframe srcdoc=\"<script>var n = 0; setInterval(function () {"
     " alert(1); if (++n == 20) parent.document.title = &quot;done&quot;; }, 0);</script>\">"
     "</iframe></body></html>",
     false, "done"},
    {"FileChooser", control("<input type='file' style='width:480px;height:800px'>"), true,
     "tapped"},
    {"ColourChooser", control("<input type='color' style='width:480px;height:800px'>"), true,
     "tapped"},
    {"Permissions", kPermissions, false, "answered denied rejected rejected"},
    // Neither has an answer the page can see (the engine leaves a refused full screen pending
    // and asks again after a refused password): nothing to wait for, only the window to keep
    // free.
    {"FullScreen",
     control("<div style='width:480px;height:800px'"
             " onclick='document.documentElement.requestFullscreen()'>full screen</div>"),
     true, nullptr},
    {"Password",
     "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"prizes\"\r\n"
     "Content-Type: text/html\r\nContent-Length: 5\r\nConnection: close\r\n\r\nsorry",
     false, nullptr},
    {"Print", "<html><body><script>window.print(); document.title = 'done';</script></body></html>",
     false, "done"},
};

struct HoldingPage : testing_app::RealAdBar, ::testing::WithParamInterface<DialogCase> {
    WindowWatch watch{window};
};

TEST_P(HoldingPage, NeverHoldsTheWindow) {
    const DialogCase& c = GetParam();
    if (c.page.startsWith("HTTP/")) {
        server.replies["/page.html"] = c.page;
        view()->load(server.url("/page.html"));
        ASSERT_TRUE(waitFor([&] { return server.served("GET /page.html HTTP/1.1"); }));
    } else {
        server.pages["/page.html"] = c.page;
        ASSERT_TRUE(show("/page.html"));
    }
    if (c.tapped) {
        ASSERT_TRUE(tapUntil([&] { return title() == "tapped"; }));
    }
    if (c.answered) {
        EXPECT_TRUE(waitFor([&] { return title() == c.answered; }, 5000)) << "at " << title();
    }
    QTest::qWait(500);
    EXPECT_EQ(watch.seen, std::vector<std::string>{}) << "what held the window";

    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_TRUE(view()->disposed()) << "the game's close control answers";
    EXPECT_TRUE(window.close()) << "and so does the window";
}

INSTANTIATE_TEST_SUITE_P(Pages, HoldingPage, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The page of a careless network: asks whether to leave, and then, on the player's tap, asks to
// close the ad bar. The close goes through.
TEST_F(RealAdBar, APageThatAsksBeforeItIsLeftStillCloses) {
    WindowWatch watch(window);
    server.pages["/page.html"] =
        "<html><body style='margin:0'><script>window.onbeforeunload = function (e) {"
        " e.preventDefault(); e.returnValue = 'Stay?'; return 'Stay?'; };</script>"
        "<a href='closeappnext://close' onclick='document.title=\"tapped\"'"
        " style='display:block;width:480px;height:800px'>close</a></body></html>";
    ASSERT_TRUE(show("/page.html"));
    ASSERT_TRUE(tapUntil([&] { return view()->disposed(); }));
    EXPECT_EQ(watch.seen, std::vector<std::string>{});
}

// Whatever the page holds open over itself, the game's close control takes the player's first
// tap, delivered as the window system delivers it: to the window that lies topmost there (the
// pop-up's own where it covers the control, whether or not it holds the pointer), or to the
// widget inside it that the press lands on; beside the pop-up or under it, the pop-up opened
// before the control came up or after.
enum class Opens {
    ByTap,       // a left click on the page
    ByMenuTap,   // a right click on the page
    ByTypingIn,  // a tap on the input along the page's top, then Down twice: its suggestions
};

enum class Lands {
    Beside,           // the pop-up lies elsewhere
    OnThePopUp,       // the pop-up lies over the control and its window takes the press
    InsideThePopUp,   // the same, the press going straight to the widget inside it
};

struct PopUpCase {
    const char* name;
    const char* page;
    Opens opens;
    Lands lands;
    // The control came up while the pop-up was open.
    bool controlAfter;
};

void PrintTo(const PopUpCase& c, std::ostream* os) {
    *os << c.name;
}

const char kListOfChoices[] =
    "<html><body style='margin:0'><select style='width:480px;height:800px'>"
    "<option>one</option><option>two</option><option>three</option></select></body></html>";
const char kPlainPage[] =
    "<html><body style='margin:0'><p style='height:800px'>win</p></body></html>";

const QByteArray kSuggestions = testing_app::inputWithSuggestions();

const PopUpCase kPopUps[] = {
    {"ListOfChoices", kListOfChoices, Opens::ByTap, Lands::Beside, false},
    {"Menu", kPlainPage, Opens::ByMenuTap, Lands::Beside, false},
    {"ListOfChoicesOverTheControl", kListOfChoices, Opens::ByTap, Lands::OnThePopUp, false},
    {"ListOfChoicesOverTheControlThatCameUpAfter", kListOfChoices, Opens::ByTap,
     Lands::OnThePopUp, true},
    {"MenuOverTheControl", kPlainPage, Opens::ByMenuTap, Lands::OnThePopUp, false},
    {"MenuOverTheControlThatCameUpAfter", kPlainPage, Opens::ByMenuTap, Lands::OnThePopUp, true},
    {"SuggestionsOverTheControl", kSuggestions.constData(), Opens::ByTypingIn, Lands::OnThePopUp,
     false},
    {"ListOfChoicesOverTheControlPressedInside", kListOfChoices, Opens::ByTap,
     Lands::InsideThePopUp, false},
    {"SuggestionsOverTheControlPressedInside", kSuggestions.constData(), Opens::ByTypingIn,
     Lands::InsideThePopUp, false},
};

struct PageWithAPopUp : testing_app::RealAdBar, ::testing::WithParamInterface<PopUpCase> {
    // The page's pop-up that shows now: the one that holds the pointer, or a window of the
    // view's own that does not (the suggestions under an input).
    QWidget* popUp() {
        if (QWidget* active = QApplication::activePopupWidget()) return active;
        if (!widget()) return nullptr;
        for (QWidget* w : widget()->findChildren<QWidget*>()) {
            if (w->isWindow() && w->isVisible()) return w;
        }
        return nullptr;
    }
    // Taps (and types in) the page until its pop-up shows.
    bool openPopUp(Opens opens) {
        return waitFor([&] {
            if (opens == Opens::ByTypingIn) {
                QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(60, 12));
                QTest::qWait(100);
                QTest::keyClick(surface(), Qt::Key_Down);
                QTest::keyClick(surface(), Qt::Key_Down);
            } else {
                QTest::mouseClick(surface(), opens == Opens::ByMenuTap ? Qt::RightButton
                                                                       : Qt::LeftButton,
                                  {}, QPoint(240, 400));
            }
            QTest::qWait(200);
            return popUp() != nullptr;
        });
    }
    // Lays the open pop-up over the middle of `control`.
    bool coverWithThePopUp(QWidget* control) {
        QWidget* shown = popUp();
        if (!shown) return false;
        const QPoint middle = control->mapToGlobal(control->rect().center());
        shown->setGeometry(QRect(middle - QPoint(120, 120), QSize(240, 240)));
        return waitFor([&] { return shown->geometry().contains(middle); }, 2000);
    }
    // A click at the middle of `control`, as the window system would deliver it there.
    void clickAt(QWidget* control, Lands lands) {
        const QPoint middle = control->mapToGlobal(control->rect().center());
        QWidget* shown = popUp();
        if (lands == Lands::Beside || !shown) {
            testing_app::clickThroughTheWindow(control);
        } else if (lands == Lands::OnThePopUp) {
            QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, shown->mapFromGlobal(middle));
        } else {
            QWidget* inside = shown->childAt(shown->mapFromGlobal(middle));
            if (!inside) inside = shown;
            QTest::mouseClick(inside, Qt::LeftButton, {}, inside->mapFromGlobal(middle));
        }
    }
};

TEST_P(PageWithAPopUp, TheGamesCloseControlTakesTheFirstTap) {
    const PopUpCase& c = GetParam();
    server.pages["/page.html"] = c.page;
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = c.controlAfter ? nullptr : gamesCloseControl();
    ASSERT_TRUE(c.controlAfter || close);
    ASSERT_TRUE(openPopUp(c.opens)) << "the page's pop-up never opened";
    if (c.controlAfter) close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    if (c.lands != Lands::Beside) {
        ASSERT_TRUE(coverWithThePopUp(close));
    }
    ASSERT_NE(popUp(), nullptr);

    clickAt(close, c.lands);
    EXPECT_TRUE(view()->disposed()) << "at the first tap";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Nothing the press could have picked in the pop-up sends the page anywhere.
    QTest::qWait(300);
    EXPECT_EQ(links.opened, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pages, PageWithAPopUp, ::testing::ValuesIn(kPopUps),
                         [](const auto& info) { return std::string(info.param.name); });

// A press on the control that slides off over the page before it lifts has closed the bar at
// the press: nothing of it is left for the page.
TEST_F(RealAdBar, APressOnTheControlClosesTheBarAtThePress) {
    server.pages["/page.html"] = testing_app::kPageThatTellsOfALift;
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    // The bar's window goes with the bar: the finger lifts over whatever lies there then.
    const QPointer<QWindow> over = close->window()->windowHandle();
    const auto lying = [&] { return over ? over.data() : window.windowHandle(); };
    QTest::mousePress(lying(), Qt::LeftButton, {},
                      close->mapTo(close->window(), close->rect().center()));
    EXPECT_TRUE(view()->disposed()) << "at the press";
    QTest::mouseMove(lying(), QPoint(240, 400));
    QTest::mouseRelease(lying(), Qt::LeftButton, {}, QPoint(240, 400));
    QTest::qWait(200);
    EXPECT_NE(title(), "lifted");
}

// A finger does as the mouse does: on the page it is the page's, on the control it closes the
// bar as it lands, and nothing of it reaches the page.
TEST_F(RealAdBar, AFingerOnTheControlClosesTheBarAsItLands) {
    server.pages["/page.html"] =
        "<html><body style='margin:0;height:800px'><script>var n = 0;"
        " document.addEventListener('touchstart', function () { document.title = 'touched ' + ++n; });"
        " document.addEventListener('touchend', function () { document.title += ' lifted'; });"
        "</script></body></html>";
    ASSERT_TRUE(show("/page.html"));
    static QPointingDevice* finger = QTest::createTouchDevice();
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    QWidget* over = close->window();
    const QPoint page(240, 400);
    ASSERT_TRUE(waitFor([&] {
        QTest::touchEvent(over, finger).press(0, page, over);
        QTest::touchEvent(over, finger).release(0, page, over);
        QTest::qWait(200);
        return title().starts_with("touched");
    })) << "the page never heard the finger";
    const std::string before = title();

    const QPoint control = close->mapTo(over, close->rect().center());
    QTest::touchEvent(over, finger).press(0, control, over);
    EXPECT_TRUE(view()->disposed()) << "as the finger landed";
    QTest::touchEvent(window.windowHandle(), finger).move(0, page);
    QTest::touchEvent(window.windowHandle(), finger).release(0, page);
    QTest::qWait(200);
    EXPECT_EQ(title(), widget() ? before : std::string()) << "the page heard the finger";
}

// The page opens its list on the player's tap; long after, it tries the store every 100 ms. The
// player's tap on the control where the list covers it closes the bar and opens nothing: it is
// no tap on the page.
TEST_F(PageWithAPopUp, ATapOnTheControlOverAListIsNoTapOnThePage) {
    server.pages["/page.html"] = testing_app::listThatTriesTheStoreLater(
        "width:480px;height:800px", "<option>one</option><option>two</option>");
    ASSERT_TRUE(show("/page.html"));
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(openPopUp(Opens::ByTap));
    ASSERT_TRUE(coverWithThePopUp(close));
    ASSERT_TRUE(waitFor([&] { return title() == "storming"; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(links.opened, std::vector<std::string>{}) << "the list's tap is long spent";
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    testing_app::clickThroughTheWindow(close);
    EXPECT_TRUE(view()->disposed()) << "at the first tap";
    QTest::qWait(500);
    EXPECT_EQ(links.opened, std::vector<std::string>{});
}

// The engine's helper processes that a request for the microphone or the camera starts.
std::vector<std::string> captureHelpers() {
    std::vector<std::string> found;
    for (const int pid : testing_app::gameAndHelpers()) {
        const QByteArray command = commandLine(pid);
        if (command.contains("--utility-sub-type=audio.") ||
            command.contains("--utility-sub-type=video_capture.")) {
            found.push_back(command.left(command.indexOf(" --lang")).toStdString());
        }
    }
    return found;
}

TEST_F(RealAdBar, APermissionRefusedLeavesNoHelperProcessBehindTheBar) {
    server.pages["/page.html"] = kPermissions;
    ASSERT_TRUE(show("/page.html"));
    ASSERT_TRUE(waitFor([&] { return title() == "answered denied rejected rejected"; }, 5000))
        << "at " << title();
    QWidget* close = gamesCloseControl();
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    ASSERT_TRUE(view()->disposed());
    EXPECT_TRUE(waitFor([&] { return captureHelpers().empty(); }, 5000))
        << "still running: " << ::testing::PrintToString(captureHelpers());
}

// A page whose resources want a password the player does not have: each is asked for once,
// however long the bar shows.
struct FailingResourceCase {
    const char* name;
    QByteArray page;  // the page that asks for /locked; none: the page itself is /locked
};

void PrintTo(const FailingResourceCase& c, std::ostream* os) {
    *os << c.name;
}

const FailingResourceCase kFailingResources[] = {
    {"Page", {}},
    {"Picture", "<html><body><img src='/locked'></body></html>"},
    {"Frame", "<html><body><iframe src='/locked'></iframe></body></html>"},
};

struct FailingResource : testing_app::RealAdBar,
                         ::testing::WithParamInterface<FailingResourceCase> {};

TEST_P(FailingResource, IsAskedForOnce) {
    const FailingResourceCase& c = GetParam();
    server.replies["/locked"] =
        "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"prizes\"\r\n"
        "Content-Type: text/html\r\nContent-Length: 5\r\nConnection: close\r\n\r\nsorry";
    server.pages["/page.html"] = c.page;
    view()->load(server.url(c.page.isEmpty() ? "/locked" : "/page.html"));
    ASSERT_TRUE(waitFor([&] { return server.served("GET /locked HTTP/1.1"); }));
    QTest::qWait(1500);
    EXPECT_EQ(std::count(server.requestLines.begin(), server.requestLines.end(),
                         QByteArray("GET /locked HTTP/1.1")),
              1);
}

INSTANTIATE_TEST_SUITE_P(Pages, FailingResource, ::testing::ValuesIn(kFailingResources),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
