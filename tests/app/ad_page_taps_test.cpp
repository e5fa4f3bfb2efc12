// The ad bar against pages that would open the store on the player's desktop by themselves,
// each served by the test itself on 127.0.0.1 into the real window's Qt WebEngine view: a store
// location goes out only in answer to a tap of the player's on the page, once for each tap,
// however often and by whatever means the page moves.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPoint>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "real_ad_bar.h"

namespace {

using testing_app::RealAdBar;
using testing_app::waitFor;

// How long each storm runs before the tap, and after it. The engine lets a page make 200 moves
// in ten seconds and then no more for a while: each storm keeps within that over the two, so
// that it is still going after the tap.
constexpr int kUntappedMs = 1000;
constexpr int kTappedMs = 1500;

// A page over the whole bar that does `step` every `ms` milliseconds, and says so in its title.
QByteArray storm(const QByteArray& step, int ms) {
    return "<html><body style='margin:0'><div style='width:480px;height:800px'>win</div>"
           "<script>var n = 0; setInterval(function () { ++n; " +
           step + "; document.title = 'storming'; }, " + QByteArray::number(ms) +
           ");</script></body></html>";
}

QByteArray redirect(const QByteArray& to) {
    return "HTTP/1.0 302 Found\r\nLocation: " + to +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

struct StormCase {
    const char* name;
    QByteArray page;
    // path -> the server's whole reply
    std::vector<std::pair<QByteArray, QByteArray>> replies;
};

void PrintTo(const StormCase& c, std::ostream* os) {
    *os << c.name;
}

const StormCase kStorms[] = {
    {"PushState",
     storm("history.pushState(null, '', '/page.html?to=market://details?id=' + n)", 20),
     {}},
    {"ReplaceState",
     storm("history.replaceState(null, '', '/page.html?to=market://details?id=' + n)", 20),
     {}},
    {"Hash", storm("location.hash = 'market://details?id=' + n", 20), {}},
    // A navigation every 2 ms, in bursts of ten five times a second.
    {"StoreNavigation",
     storm("if (n % 100 < 10) location.href = 'market://details?id=' + n", 2),
     {}},
    // Every load of the page sends it through a redirect back to itself, the store in its
    // address, which alternates so that each load is a move.
    {"RedirectOnLoad",
     "<html><body style='margin:0'><div style='width:480px;height:800px'>win</div><script>"
     "document.title = 'storming'; var next = location.search.indexOf('id=1') < 0 ? 1 : 2;"
     " setTimeout(function () { location.replace('/bounce' + next); }, 20);</script>"
     "</body></html>",
     {{"/bounce1", redirect("/page.html?to=market://details?id=1")},
      {"/bounce2", redirect("/page.html?to=market://details?id=2")}}},
    // A click tracker's redirect to the store, again and again.
    {"RedirectToTheStore",
     storm("location.href = '/track'", 50),
     {{"/track", redirect("market://details?id=tracked")}}},
};

struct StormingPage : RealAdBar, ::testing::WithParamInterface<StormCase> {};

TEST_P(StormingPage, OpensNothingUntilATapAndThenOneLocation) {
    const StormCase& c = GetParam();
    server.pages["/page.html"] = c.page;
    server.pages["/page.html?to=market://details?id=1"] = c.page;
    server.pages["/page.html?to=market://details?id=2"] = c.page;
    for (const auto& [path, reply] : c.replies) server.replies[path] = reply;
    view()->load(server.url("/page.html"));
    ASSERT_TRUE(waitFor([&] { return title() == "storming"; }));

    QTest::qWait(kUntappedMs);
    EXPECT_EQ(links.opened, std::vector<std::string>{}) << "opened with no tap";

    // One tap, wherever it lands on the page.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(240, 400));
    QTest::qWait(kTappedMs);
    ASSERT_EQ(links.opened.size(), 1u) << "after one tap";
    EXPECT_TRUE(menus::opensOutside(links.opened.front())) << links.opened.front();
    EXPECT_FALSE(view()->disposed());
}

INSTANTIATE_TEST_SUITE_P(Pages, StormingPage, ::testing::ValuesIn(kStorms),
                         [](const auto& info) { return std::string(info.param.name); });

// A link the player taps, and where the game goes with it: each tap the page takes opens one
// location, the one the page finally moves to.
struct TappedLinkCase {
    const char* name;
    const char* href;
    std::vector<std::pair<QByteArray, QByteArray>> replies;
    const char* opens;  // a path of the server, or a whole location
};

void PrintTo(const TappedLinkCase& c, std::ostream* os) {
    *os << c.name;
}

const TappedLinkCase kTappedLinks[] = {
    // A web address with the store in it is seen in more than one way as the view moves there.
    {"WebAddressCarryingTheStore", "/land.html?to=market://details?id=carried", {}, nullptr},
    // The tracker's own address is never where the page goes; the store is.
    {"TrackerThatRedirectsToTheStore",
     "/track?to=market://details?id=x",
     {{"/track?to=market://details?id=x", redirect("market://details?id=tracked")}},
     "market://details?id=tracked"},
};

struct TappedLink : RealAdBar, ::testing::WithParamInterface<TappedLinkCase> {};

TEST_P(TappedLink, OpensOneLocationForTheTap) {
    const TappedLinkCase& c = GetParam();
    server.pages["/page.html"] = QByteArray("<html><body style='margin:0'><a href='") + c.href +
                                 "' style='display:block;width:480px;height:800px'>win</a>"
                                 "</body></html>";
    server.pages["/land.html?to=market://details?id=carried"] = "<html><body>landed</body></html>";
    for (const auto& [path, reply] : c.replies) server.replies[path] = reply;
    ASSERT_TRUE(show("/page.html"));
    // Taps until the page has taken one: it follows the link.
    ASSERT_TRUE(tapUntil([&] { return server.served("GET " + QByteArray(c.href) + " HTTP/1.1"); }));
    QTest::qWait(1000);
    const std::string opens = c.opens ? c.opens : server.url(c.href);
    EXPECT_EQ(links.opened, std::vector<std::string>{opens + " _blank"});
}

INSTANTIATE_TEST_SUITE_P(Pages, TappedLink, ::testing::ValuesIn(kTappedLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// A double-click on a store link: the page follows the link at each click, the player asked for
// the store once.
TEST_F(RealAdBar, ADoubleClickOnAStoreLinkOpensOneStorePage) {
    server.pages["/page.html"] =
        "<html><body style='margin:0'><script>var n = 0;</script>"
        "<div onclick='document.title=\"ready\"' style='height:200px'>ready?</div>"
        "<a href='market://details?id=twice' onclick='document.title=\"clicked \" + (++n)'"
        " style='display:block;width:480px;height:600px'>win</a></body></html>";
    ASSERT_TRUE(show("/page.html"));
    ASSERT_TRUE(waitFor([&] {
        QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(240, 100));
        QTest::qWait(200);
        return title() == "ready";
    }));
    QTest::qWait(1000);  // the click on the page's top is long spent
    // Two clicks a moment apart at one place, as a double-click comes.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(240, 500));
    QTest::qWait(150);
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(241, 500));
    ASSERT_TRUE(waitFor([&] { return title() == "clicked 2"; }, 5000)) << "at " << title();
    QTest::qWait(1000);
    EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=twice _blank"});
}

}  // namespace
