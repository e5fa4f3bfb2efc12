// The ad bar against pages that try to get out of it, each served by the test itself on
// 127.0.0.1 into the real window's Qt WebEngine view: whatever a page or any of its frames does,
// tapped or scripted, in a pop-up or through a redirect, nothing is opened on the desktop but by
// the game's own link opener, under the game's own rule.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QTest>
#include <QUrl>

#include <ostream>
#include <string>
#include <vector>

#include "real_ad_bar.h"

namespace {

using testing_app::RealAdBar;
using testing_app::waitFor;

// Stands in for the desktop: records every location handed to it for any scheme a page might
// try, so that nothing a page does reaches the real desktop either.
class DesktopSpy : public QObject {
    Q_OBJECT

  public:
    DesktopSpy() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopSpy() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<std::string> opened;

  public slots:
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }

  private:
    static constexpr const char* kSchemes[] = {
        "evilscheme", "intent", "mailto", "market", "closeappnext", "http", "https", "file", "tel"};
};

// A page whose one frame fills the page and holds `frameBody`.
QByteArray framed(const QByteArray& frameBody) {
    return "<html><body style='margin:0'><iframe style='border:0;width:480px;height:800px'"
           " srcdoc=\"<body style='margin:0'>" +
           frameBody + "</body>\"></iframe></body></html>";
}

// A link over the whole page (or frame); a tap on it first says so in the top page's title.
QByteArray link(const QByteArray& href, const QByteArray& target = {},
                const QByteArray& top = "parent") {
    return "<a href='" + href + "'" + (target.isEmpty() ? "" : " target='" + target + "'") +
           " onclick='" + top +
           ".document.title=&quot;tapped&quot;' style='display:block;width:480px;height:800px'>"
           "win a prize</a>";
}

// After `ms`, the page's title says the page has done what it came to do.
QByteArray doneAfter(int ms) {
    return "<script>setTimeout(function () { document.title = 'done'; }, " +
           QByteArray::number(ms) + ");</script>";
}

struct NavigationCase {
    const char* name;
    QByteArray page;
    bool tapped;  // else scripted: the page's title says "done" once it has tried
    std::vector<std::string> gameOpens;
};

void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << c.name;
}

const QByteArray kRedirectToEvil =
    "HTTP/1.0 302 Found\r\nLocation: evilscheme://redirected/market://x\r\n"
    "Content-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray kRedirectToIntent =
    "HTTP/1.0 302 Found\r\nLocation: intent://details?id=x#Intent;scheme=market;end\r\n"
    "Content-Length: 0\r\nConnection: close\r\n\r\n";

const NavigationCase kNavigationCases[] = {
    {"UnknownSchemeTappedInAFrame", framed(link("evilscheme://tapped/market://x")), true, {}},
    {"IntentTappedInAFrame",
     framed(link("intent://details?id=x#Intent;scheme=market;end")),
     true,
     {}},
    {"MailTappedInAFrame", framed(link("mailto:someone@example.org?subject=market://x")), true, {}},
    {"StoreLinkTappedInAFrame", framed(link("market://details?id=framed")), true, {}},
    {"UnknownSchemeTappedInAFrameForTheTopPage",
     framed(link("evilscheme://top/market://x", "_top")),
     true,
     {}},
    {"UnknownSchemeScriptedInAFrame",
     framed("<script>location.href = &quot;evilscheme://scripted/market://x&quot;;</script>") +
         doneAfter(500),
     false,
     {}},
    {"RedirectInAFrame",
     "<html><body><iframe src='/to-evil'></iframe>" + doneAfter(500) + "</body></html>",
     false,
     {}},
    {"PopUpTapped",
     "<html><body style='margin:0'>" + link("evilscheme://popup/market://x", "_blank", "window") +
         "</body></html>",
     true,
     {}},
    {"PopUpScriptedOnATap",
     "<html><body style='margin:0' onclick='document.title=\"tapped\";"
     " window.open(\"mailto:someone@example.org?subject=market://x\")'>"
     "<div style='width:480px;height:800px'>win</div></body></html>",
     true,
     {}},
    {"RedirectOfTheTopPage",
     "<html><body style='margin:0'>" + link("/to-intent", {}, "window") + "</body></html>",
     true,
     {}},
    // What a page may still do: have the game open a store link for the top page, from a frame
    // too, and load web pages in its frames.
    {"StoreLinkTappedInAFrameForTheTopPage",
     framed(link("market://details?id=top", "_top")),
     true,
     {"market://details?id=top _blank"}},
    {"AFrameLoadsAWebPage",
     "<html><body><iframe src='/inner.html'></iframe></body></html>",
     false,
     {}},
};

struct HostilePage : testing_app::RealAdBar, ::testing::WithParamInterface<NavigationCase> {
    DesktopSpy desktop;
};

TEST_P(HostilePage, OpensNothingButByTheGamesOwnRule) {
    const NavigationCase& c = GetParam();
    server.pages["/page.html"] = c.page;
    server.pages["/inner.html"] =
        "<html><body>inner<script>parent.document.title = 'done';</script></body></html>";
    server.replies["/to-evil"] = kRedirectToEvil;
    server.replies["/to-intent"] = kRedirectToIntent;
    ASSERT_TRUE(show("/page.html"));
    if (c.tapped) {
        ASSERT_TRUE(tapUntil([&] { return title() == "tapped"; })) << "the page took no tap";
    } else {
        ASSERT_TRUE(waitFor([&] { return title() == "done"; }));
    }
    // Whatever goes out goes out in well under a second.
    QTest::qWait(1000);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{}) << "handed to the desktop by the view";
    EXPECT_EQ(links.opened, c.gameOpens) << "opened by the game";
}

INSTANTIATE_TEST_SUITE_P(Pages, HostilePage, ::testing::ValuesIn(kNavigationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "ad_page_links_test.moc"
