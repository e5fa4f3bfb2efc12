// The ad bar in the real window with a real Qt WebEngine view: pages served by a small HTTP
// server of the test's own on 127.0.0.1 move to the close and store locations, the window's own
// banner closes from its close control, the view follows the window's size, and the game's
// close control shows and takes the finger above the page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop_outside.h"
#include "app/stage_window.h"
#include "core/game_controller.h"
#include "menus/ad_bar.h"
#include "stage/stage.h"

namespace {

// Serves fixed pages over HTTP/1.0 on the loopback address only, one request per connection.
class LocalServer {
  public:
    std::map<QByteArray, QByteArray> pages;  // path -> HTML
    std::vector<QByteArray> requestLines;

    LocalServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }
    ~LocalServer() { server_.close(); }
    bool listening() const { return listening_; }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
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
                const auto page = pages.find(path);
                const QByteArray body = page == pages.end() ? QByteArray("gone") : page->second;
                socket->write(QByteArray(page == pages.end() ? "HTTP/1.0 404 Not Found\r\n"
                                                             : "HTTP/1.0 200 OK\r\n") +
                              "Content-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                              body);
                socket->disconnectFromHost();
            });
        }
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
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

const char* kMovesToClose =
    "<html><body>closing<script>setTimeout(function () {"
    " location.href = 'closeappnext://close'; }, 100);</script></body></html>";
const char* kMovesToStore =
    "<html><body>store<script>setTimeout(function () {"
    " location.href = 'market://details?id=crease.cricket'; }, 100);</script></body></html>";

struct RealAdBar : ::testing::Test {
    LocalServer server;
    app::DesktopOutside outside;
    RecordedLinks links;
    stage::Stage stage{outside, links, outside};
    core::GameController game{stage};
    app::StageWindow window{stage};

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        server.pages["/close.html"] = kMovesToClose;
        server.pages["/store.html"] = kMovesToStore;
        window.resize(stage::kStageWidth, stage::kStageHeight);
        window.show();
        stage.gotoScreen(core::SquadScreen);
        ASSERT_TRUE(view());
    }

    app::DesktopWebView* view() {
        return dynamic_cast<app::DesktopWebView*>(game.run.webView.get());
    }
    QWebEngineView* widget() { return view()->widget(); }
    bool served(const QByteArray& requestLine) {
        return std::find(server.requestLines.begin(), server.requestLines.end(), requestLine) !=
               server.requestLines.end();
    }
    bool loaded(const char* path) {
        return widget() && widget()->url().toString().toStdString() == server.url(path);
    }
};

TEST_F(RealAdBar, APageThatMovesToTheCloseLocationHasTheViewDisposed) {
    view()->load(server.url("/close.html"));
    ASSERT_TRUE(waitFor([&] { return view()->disposed(); }))
        << "the view stands at " << view()->location();
    EXPECT_TRUE(served("GET /close.html HTTP/1.1"));
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(waitFor([&] { return view()->widget() == nullptr; })) << "the widget goes too";
}

TEST_F(RealAdBar, APageThatMovesToAStoreLocationHasItOpenedOutside) {
    view()->load(server.url("/store.html"));
    ASSERT_TRUE(waitFor([&] { return !links.opened.empty(); }));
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
    widget()->page()->runJavaScript("document.getElementById('store').click();");
    ASSERT_TRUE(waitFor([&] { return !links.opened.empty(); }));
    EXPECT_EQ(links.opened.front(), "market://details?id=crease.cricket _blank");
    widget()->page()->runJavaScript("document.getElementById('close').click();");
    EXPECT_TRUE(waitFor([&] { return view()->disposed(); }));
}

TEST_F(RealAdBar, TheViewCoversTheStageAndFollowsTheWindowsSize) {
    EXPECT_EQ(widget()->parentWidget(), &window);
    EXPECT_EQ(widget()->geometry(), window.widgetRect(menus::kAdBarArea));
    EXPECT_EQ(widget()->geometry(), QRect(0, 0, 480, 800));

    window.resize(600, 500);  // letterboxed: the stage shows 300 by 500 in the middle
    ASSERT_TRUE(waitFor([&] { return widget()->geometry() == QRect(150, 0, 300, 500); }))
        << "at " << widget()->geometry().x() << "," << widget()->geometry().y() << " "
        << widget()->width() << "x" << widget()->height();
    EXPECT_NEAR(widget()->zoomFactor(), 0.625, 1e-6) << "the page keeps the stage's width";
}

TEST_F(RealAdBar, TheGamesCloseControlShowsAboveThePageAndTakesTheFinger) {
    ASSERT_TRUE(widget()->isVisible());
    stage.advanceMs(menus::kAdBarCloseDelayMs);
    stage::Node* control = stage.find(std::string(menus::kAdBarCloseControl));
    ASSERT_NE(control, nullptr);
    const QRect where = window.widgetRect(*stage::stageBounds(*control));

    // The window lays its peephole over the control on its next frame.
    QWidget* hole = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w != widget() && w->isVisible() && w->geometry() == where) hole = w;
        }
        return hole != nullptr;
    }));
    const auto children = window.children();
    EXPECT_GT(children.indexOf(hole), children.indexOf(widget())) << "stacked above the page";

    QTest::mouseClick(hole, Qt::LeftButton, {}, hole->rect().center());
    EXPECT_TRUE(view()->disposed());
    EXPECT_TRUE(waitFor([&] { return !hole->isVisible(); }));
}

TEST_F(RealAdBar, AStoreLinkTheFingerTapsInThePageIsOpenedOnce) {
    server.pages["/link.html"] =
        "<html><body style='margin:0'><a href='market://details?id=tapped'"
        " style='display:block;width:480px;height:800px'>store</a></body></html>";
    view()->load(server.url("/link.html"));
    ASSERT_TRUE(waitFor([&] { return loaded("/link.html") && !widget()->page()->isLoading(); }));
    QWidget* surface = widget()->focusProxy() ? widget()->focusProxy() : widget();
    // A page just loaded may not take input at once; tap until it answers.
    ASSERT_TRUE(waitFor([&] {
        if (links.opened.empty()) QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(200, 300));
        QTest::qWait(200);
        return !links.opened.empty();
    }));
    EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=tapped _blank"});
    EXPECT_FALSE(view()->disposed());
}

}  // namespace
