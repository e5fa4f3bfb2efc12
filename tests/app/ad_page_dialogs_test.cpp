// The ad bar against pages that try to hold the player in it, each served by the test itself on
// 127.0.0.1 into the real window's Qt WebEngine view: no dialog of any kind holds the window,
// each is refused or answered at once, and the game's close control and the window's own close
// go on answering.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

#include "real_ad_bar.h"

namespace {

using testing_app::RealAdBar;
using testing_app::waitFor;

// Notes every window that would hold the player: a modal one, or a dialog on the screen. Each
// is closed at once, so that a test that meets one goes on and fails rather than hangs.
class DialogWatch {
  public:
    DialogWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    std::vector<std::string> seen;

  private:
    void look() {
        bool dialogShows = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            if (!dialog->testAttribute(Qt::WA_DontShowOnScreen) || dialog->isModal()) {
                note(dialog->metaObject()->className());
                dialogShows = true;
            }
            dialog->reject();
        }
        if (!dialogShows && QGuiApplication::modalWindow()) note("a modal window");
    }
    void note(const std::string& what) {
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    }

    QTimer timer_;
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
    DialogWatch watch;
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
    DialogWatch watch;
    server.pages["/page.html"] =
        "<html><body style='margin:0'><script>window.onbeforeunload = function (e) {"
        " e.preventDefault(); e.returnValue = 'Stay?'; return 'Stay?'; };</script>"
        "<a href='closeappnext://close' onclick='document.title=\"tapped\"'"
        " style='display:block;width:480px;height:800px'>close</a></body></html>";
    ASSERT_TRUE(show("/page.html"));
    ASSERT_TRUE(tapUntil([&] { return view()->disposed(); }));
    EXPECT_EQ(watch.seen, std::vector<std::string>{});
}

}  // namespace
