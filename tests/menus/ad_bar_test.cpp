// The ad bar against the recording web view: the page it loads, what each location does, the
// bars of later entries, and the game's own close control.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "menus/ad_bar.h"
#include "stage/stage.h"

namespace {

using stage::HeadlessWebView;

// Both addresses are compared whole, so a changed parameter order, an escaped bracket in the dId
// value or an extra parameter fails the test.
TEST(AdBarPage, CarriesThePlacementThenTheAdvertisingLiteralUnchanged) {
    EXPECT_EQ(menus::adBarPageAddress("http://ads.example.invalid",
                                      "1b4e28ba-2fa1-11d2-883f-0016d3cca427"),
              "http://ads.example.invalid/html5Bar/mobileClosebtn.html"
              "?id=1b4e28ba-2fa1-11d2-883f-0016d3cca427&dId=[ADVERTISING_ID]");
    EXPECT_EQ(menus::adBarPageAddress("http://ads.example.invalid/", "x"),
              "http://ads.example.invalid/html5Bar/mobileClosebtn.html?id=x&dId=[ADVERTISING_ID]")
        << "a server written with a closing slash gives no empty path segment";
}

TEST(AdBarPage, TheBuildsPlacementIsALowerCaseUuid) {
    const std::string_view id = menus::kAdPlacementId;
    // Each character is reduced to its class: a dash stays, a digit or lower-case hex letter
    // becomes h, and the rest become a question mark. One comparison then checks length, dash
    // positions and case together; "1b-" gives "hh-", while "1B-" gives "h?-". The casts matter
    // because the cctype functions are undefined for negative char values.
    std::string form;
    for (const char c : id)
        form += c == '-' ? '-'
                         : (std::isxdigit(static_cast<unsigned char>(c)) &&
                                    !std::isupper(static_cast<unsigned char>(c))
                                ? 'h'
                                : '?');
    EXPECT_EQ(form, "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh") << id;
    EXPECT_FALSE(menus::kAdServerAddress.empty());
}

// The stage is declared before the game because the game is built on a reference to it; members
// are made in this order and destroyed in reverse, so the stage outlives the game.
struct AdBar : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};
    const std::string page =
        menus::adBarPageAddress(menus::kAdServerAddress, menus::kAdPlacementId);

    void enterSquad() { stage.gotoScreen(core::SquadScreen); }
    const std::vector<std::string>& calls() { return stage.headless()->calls(); }
    // Copies the log from entry n on. Take n from calls().size() before the action under test; it
    // must not exceed the current size. A count is kept rather than an iterator, since a growing
    // vector can invalidate iterators.
    std::vector<std::string> callsAfter(std::size_t n) {
        return {calls().begin() + static_cast<std::ptrdiff_t>(n), calls().end()};
    }
    // Follows the newest view, so a test that needs an earlier one must keep its pointer before
    // entering the squad screen again.
    std::shared_ptr<HeadlessWebView> view() { return stage.headless()->lastWebView(); }
    stage::Node* closeControl() {
        return stage.root().child(std::string(menus::kAdBarCloseControl));
    }
};

TEST_F(AdBar, OpensFirstOnTheSquadScreenOverTheWholeStage) {
    enterSquad();
    // The whole log is compared, so this also proves that nothing was recorded before the squad
    // screen was entered, and that the view is attached before it loads.
    const std::vector<std::string> expected{"webview 1 made", "webview 1 attach 0 0 480 800",
                                            "webview 1 load " + page};
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(game.run.webView, view());
    EXPECT_FALSE(view()->disposed());
}

enum class Report { Change, Error };

// The two outcomes are independent: a single location may open a link, close the bar, do both or
// do neither.
struct LocationCase {
    const char* name;
    Report report;
    const char* location;
    bool opened;  // handed to the link opener as it stands
    bool closed;
};
void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

const LocationCase kLocations[] = {
    {"StoreLink", Report::Change, "market://details?id=crease.cricket", true, false},
    {"StoreLinkInCapitalsKeepsThem", Report::Change, "MARKET://Details?id=Crease", true, false},
    {"StoreLinkInsideAWebAddress", Report::Change,
     "https://store.example.invalid/go?to=market://details?id=x", true, false},
    {"StoreLinkInsidePlainHttp", Report::Change, "http://x.example.invalid/?m=Market://y", true,
     false},
    {"CloseRequest", Report::Change, "closeappnext://close", false, true},
    {"CloseRequestInMixedCase", Report::Change, "https://a.example.invalid/?next=CloseAppNext://",
     false, true},
    {"BothOpensThenCloses", Report::Change,
     "https://a.example.invalid/?s=market://d&c=closeappnext://", true, true},
    {"NeitherMarker", Report::Change, "https://ads.example.invalid/next.html", false, false},
    {"LoadErrorAtACloseRequest", Report::Error, "closeappnext://close", false, true},
    {"LoadErrorAtAStoreLink", Report::Error, "market://details?id=x", true, false},
    {"LoadErrorWithNeither", Report::Error, "https://ads.example.invalid/gone", false, false},
    {"ScriptSchemeIsNotOpened", Report::Change, "javascript:location='market://details'", false,
     false},
    {"FileSchemeIsNotOpened", Report::Change, "file:///tmp/market://x", false, false},
    {"IntentSchemeIsNotOpened", Report::Change, "intent://x#market://y", false, false},
    {"NoSchemeIsNotOpened", Report::Change, "see market://x", false, false},
    {"CloseSchemeHoldingAStoreLinkOnlyCloses", Report::Change, "closeappnext://market://x", false,
     true},
};

class Locations : public AdBar, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(Locations, AreFollowedAsTheirMarkersAndSchemeSay) {
    const LocationCase& c = GetParam();
    enterSquad();
    // Counted after the entry, so the three calls that make, attach and load the view stay out of
    // the comparison.
    const std::size_t before = calls().size();
    if (c.report == Report::Change) {
        view()->pageMovesTo(c.location);
    } else {
        view()->pageFailsAt(c.location);
    }

    // Built in the order the calls must come, link before dispose. With neither flag set it stays
    // empty, which proves the location caused no recorded call at all.
    std::vector<std::string> expected;
    if (c.opened) expected.push_back(std::string("link ") + c.location + " _blank");
    if (c.closed) expected.push_back("webview 1 dispose");
    EXPECT_EQ(callsAfter(before), expected);
    EXPECT_EQ(view()->disposed(), c.closed);
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen) << "the game beneath goes on";
}

// The case name becomes part of the test name, so each must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Reports, Locations, ::testing::ValuesIn(kLocations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBar, EveryEntryLoadsThePageAnewInANewViewAndDisposesAnOpenOne) {
    enterSquad();
    const auto first = view();
    stage.gotoScreen(core::MatchScreen);
    EXPECT_FALSE(first->disposed()) << "leaving the squad screen leaves the bar open";

    enterSquad();
    const auto second = view();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(game.run.webView, second);

    // The second bar is closed by its own page, so the next entry finds a view already disposed.
    // The count of one below covers both the page's close and that entry.
    second->pageMovesTo("closeappnext://");
    enterSquad();
    const auto third = view();
    ASSERT_NE(third, second);
    EXPECT_FALSE(third->disposed());
    EXPECT_EQ(third->location(), page);
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "webview 2 dispose"), 1)
        << "a closed bar is not disposed again";
}

TEST_F(AdBar, ALateRequestFromAnOldPageLeavesTheNewBarAlone) {
    enterSquad();
    const auto old = view();
    enterSquad();
    const auto current = view();
    const std::size_t before = calls().size();

    // The handlers are called directly with the old view as sender, because only the sender tells
    // this request apart from one made by the current page. An unchanged log shows that neither
    // view was touched.
    game.onLocationChange(*old, "closeappnext://close");
    game.onError(*old, "closeappnext://close");
    EXPECT_FALSE(current->disposed());
    EXPECT_EQ(callsAfter(before), std::vector<std::string>{});

    current->pageMovesTo("closeappnext://close");
    ASSERT_TRUE(current->disposed());
    const std::size_t afterClose = calls().size();
    game.onLocationChange(*current, "closeappnext://again");
    EXPECT_EQ(calls().size(), afterClose) << "a second close request does nothing";
}

// --- the game's own close control ---------------------------------------------------------------

TEST_F(AdBar, TheCloseControlComesUpAfterFiveSecondsOnTopAndClosesTheBar) {
    enterSquad();
    // Stopping one millisecond short and then adding one pins the exact moment at which the
    // control appears.
    stage.advanceMs(menus::kAdBarCloseDelayMs - 1);
    EXPECT_EQ(closeControl(), nullptr);
    stage.advanceMs(1);
    ASSERT_NE(closeControl(), nullptr);
    EXPECT_EQ(stage.root().children().back().get(), closeControl()) << "above everything";
    const auto bounds = stage::stageBounds(*closeControl());
    ASSERT_TRUE(bounds);
    // On a stage 480 wide these bounds keep the control inside the right-hand 80 units and near
    // the top edge, without running off the side.
    EXPECT_GE(bounds->x, 400);
    EXPECT_LE(bounds->y, 20);
    EXPECT_LE(bounds->right(), 480);

    stage.tapOn(*closeControl());
    EXPECT_TRUE(view()->disposed());
    EXPECT_EQ(closeControl(), nullptr);
    // Further frames run to show that no frame or timer work puts the control back once the bar is
    // closed.
    stage.advanceFrames(5);
    EXPECT_EQ(closeControl(), nullptr);
}

TEST_F(AdBar, TheCloseControlFollowsTheBarOntoTheNextScreen) {
    enterSquad();
    stage.advanceMs(menus::kAdBarCloseDelayMs);
    stage.gotoScreen(core::MatchScreen);
    stage.advanceFrames(1);
    ASSERT_NE(closeControl(), nullptr);
    stage.tapOn(*closeControl());
    EXPECT_TRUE(view()->disposed());
}

TEST_F(AdBar, APageThatClosesFirstLeavesNoCloseControl) {
    enterSquad();
    view()->pageMovesTo("closeappnext://");
    // Waiting twice the delay would expose a timer that outlived the bar it was started for.
    stage.advanceMs(2 * menus::kAdBarCloseDelayMs);
    EXPECT_EQ(closeControl(), nullptr);

    // And a page that closes after the control came up takes it away.
    enterSquad();
    stage.advanceMs(menus::kAdBarCloseDelayMs);
    ASSERT_NE(closeControl(), nullptr);
    view()->pageMovesTo("closeappnext://");
    EXPECT_EQ(closeControl(), nullptr);
}

TEST_F(AdBar, ANewBarStartsItsOwnFiveSeconds) {
    enterSquad();
    stage.advanceMs(3000);
    enterSquad();
    // The 3000 ms spent on the first bar must not count here. If they did, the control would
    // already be up at this check, one millisecond before the second bar's full delay.
    stage.advanceMs(menus::kAdBarCloseDelayMs - 1);
    EXPECT_EQ(closeControl(), nullptr);
    stage.advanceMs(1);
    ASSERT_NE(closeControl(), nullptr);
    stage.tapOn(*closeControl());
    EXPECT_TRUE(view()->disposed());
}

}  // namespace
