#pragma once
// What the tests of the real web view share: a small HTTP server of their own on 127.0.0.1 that
// serves fixed pages (or any reply a test writes), a link opener that records what the game
// asks it to open, a wait on the event loop, and the game in a real window with the ad bar open
// over its squad screen; and the helper processes the web engine starts.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/desktop_outside.h"
#include "app/stage_window.h"
#include "core/game_controller.h"
#include "menus/ad_bar.h"
#include "stage/outside.h"
#include "stage/stage.h"

namespace testing_app {

// Serves over HTTP/1.0 on the loopback address only, one request per connection.
class LocalServer {
  public:
    // path -> HTML, served with 200
    std::map<QByteArray, QByteArray> pages;
    // path -> the whole reply, status line and headers included, for what a page cannot say
    // (redirects, authentication)
    std::map<QByteArray, QByteArray> replies;
    std::vector<QByteArray> requestLines;

    LocalServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }
    ~LocalServer() { server_.close(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool listening() const { return listening_; }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    bool served(const QByteArray& requestLine) const {
        return std::find(requestLines.begin(), requestLines.end(), requestLine) !=
               requestLines.end();
    }

    static QByteArray ok(const QByteArray& body, const QByteArray& headers = {}) {
        return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

  private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n")) return;
                const QByteArray line = request->left(request->indexOf("\r\n"));
                requestLines.push_back(line);
                const QList<QByteArray> parts = line.split(' ');
                const QByteArray path = parts.size() > 1 ? parts[1] : QByteArray();
                socket->write(reply(path));
                socket->disconnectFromHost();
            });
        }
    }

    QByteArray reply(const QByteArray& path) const {
        if (const auto r = replies.find(path); r != replies.end()) return r->second;
        if (const auto p = pages.find(path); p != pages.end()) return ok(p->second);
        const QByteArray body("gone");
        return "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    QTcpServer server_;
    bool listening_ = false;
};

struct RecordedLinks : stage::LinkOpener {
    std::vector<std::string> opened;
    void open(const std::string& location, const std::string& windowName) override {
        opened.push_back(location + " " + windowName);
    }
};

// Waits on the event loop, at most `ms`, until `done` holds.
inline bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

// The game and every process it has started, and their children in turn (the web engine's
// zygotes, their page processes and the engine's other helpers).
inline std::vector<int> gameAndHelpers() {
    std::map<int, int> parentOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces, so read after its bracket.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) parentOf[pid] = fields[1].toInt();
    }
    std::set<int> tree{::getpid()};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, parent] : parentOf) {
            if (tree.count(parent) && tree.insert(pid).second) grew = true;
        }
    }
    return {tree.begin(), tree.end()};
}

// A process's command line, its arguments joined by spaces; empty once it has gone.
inline QByteArray commandLine(int pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().replace('\0', ' ').trimmed();
}

// A page that is one list of choices, styled by `listStyle`: the player's tap opens it, and long
// after his last tap on it (5.5 s, past the tap's grace; a page slow to take input may need more
// than one) the page tries the store every 100 ms, its title then "storming".
inline QByteArray listThatTriesTheStoreLater(const QByteArray& listStyle,
                                             const QByteArray& choices) {
    return "<html><body style='margin:0;background:#234'><select id='pick' style='" + listStyle +
           "'>" + choices +
           "</select><script>var n = 0, later = 0;"
           " pick.addEventListener('mousedown', function () { clearTimeout(later);"
           "  later = setTimeout(function () { setInterval(function () {"
           "   location.href = 'market://details?id=' + (++n); document.title = 'storming';"
           "  }, 100); }, 5500); });</script></body></html>";
}

// An input along the page's top with thirty suggestions; a suggestion picked sends the page to
// the store, as long as the tap that opened them is within its grace.
inline QByteArray inputWithSuggestions() {
    QByteArray html =
        "<html><body style='margin:0'><input list='dl' id='pick' autocomplete='off'"
        " style='position:absolute;left:0;top:0;width:480px;height:24px;box-sizing:border-box'"
        " oninput=\"location.href = 'market://details?id=' + encodeURIComponent(this.value)\">"
        "<datalist id='dl'>";
    for (int i = 1; i <= 30; ++i) html += "<option value='prize " + QByteArray::number(i) + "'>";
    return html + "</datalist></body></html>";
}

// A page that says in its title when a finger lifts anywhere on it.
inline constexpr char kPageThatTellsOfALift[] =
    "<html><body style='margin:0;height:800px' onmouseup='document.title=\"lifted\"'>"
    "</body></html>";

// A click as the window system delivers it, to the window the widget lies in, rather than
// straight to the widget: a pop-up that holds the pointer sees it first, as on the desktop.
inline void clickThroughTheWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {},
                      widget->mapTo(window, widget->rect().center()));
}

// The game in a real window on its squad screen, the ad bar open in a real Qt WebEngine view;
// the game's links go to a recorder.
struct RealAdBar : ::testing::Test {
    LocalServer server;
    app::DesktopOutside outside;
    RecordedLinks links;
    stage::Stage stage{outside, links, outside};
    core::GameController game{stage};
    app::StageWindow window{stage};

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        window.resize(stage::kStageWidth, stage::kStageHeight);
        window.show();
        stage.gotoScreen(core::SquadScreen);
        ASSERT_TRUE(view());
    }

    app::DesktopWebView* view() {
        return dynamic_cast<app::DesktopWebView*>(game.run.webView.get());
    }
    QWebEngineView* widget() { return view()->widget(); }
    bool loaded(const char* path) {
        return widget() && widget()->url().toString().toStdString() == server.url(path);
    }
    // Loads a page of the server in the ad bar and waits until it has loaded.
    bool show(const char* path) {
        view()->load(server.url(path));
        return waitFor([&] { return loaded(path) && !widget()->page()->isLoading(); });
    }
    // Where a finger lands on the page, as the view takes it.
    QWidget* surface() { return widget()->focusProxy() ? widget()->focusProxy() : widget(); }
    // A page just loaded may not take input at once: taps the middle of the page until `done`.
    bool tapUntil(const std::function<bool()>& done) {
        return waitFor([&] {
            if (!widget()) return done();
            QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(200, 300));
            QTest::qWait(200);
            return done();
        });
    }
    // The game's own close control, once it shows, as the window lays it above the page: the
    // window's peephole over it.
    QWidget* gamesCloseControl() {
        stage.advanceMs(menus::kAdBarCloseDelayMs);
        const stage::Node* control = stage.find(std::string(menus::kAdBarCloseControl));
        if (!control) return nullptr;
        QWidget* over = window.overlayWindowOf(widget());
        if (!over) return nullptr;
        // The control's box in the page's window, which lies over the stage's ad bar area.
        const QRect where = window.widgetRect(*stage::stageBounds(*control))
                                .translated(-window.widgetRect(menus::kAdBarArea).topLeft());
        QWidget* hole = nullptr;
        // The window lays its peephole over the control on its next frame.
        waitFor([&] {
            for (QWidget* w : over->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w != widget() && w->isVisible() && w->geometry() == where) hole = w;
            }
            return hole != nullptr;
        });
        return hole;
    }
    // The page's title, as the page last set it.
    std::string title() { return widget() ? widget()->title().toStdString() : std::string(); }
};

}  // namespace testing_app
