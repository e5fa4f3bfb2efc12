// The random source and the outside world's headless services.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace {

using namespace stage;
using Log = std::vector<std::string>;

// Takes the source by reference, so each call uses up numbers and the next call carries on where
// it stopped.
std::vector<double> draw(RandomSource& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

// --- random -----------------------------------------------------------------------------------

TEST(Random, QueuedNumbersComeFirstInOrderThenTheGenerator) {
    // Two sources with the same seed: plain shows what the generator of scripted would give with
    // no queue.
    RandomSource scripted(7);
    RandomSource plain(7);
    scripted.queue({0.5, 0.25});
    scripted.queue({0.75});
    EXPECT_EQ(scripted.queued(), 3u);
    EXPECT_EQ(draw(scripted, 3), (std::vector<double>{0.5, 0.25, 0.75}));
    // Queued numbers do not advance the generator. After three of them, scripted still gives the
    // first five numbers that plain gives.
    EXPECT_EQ(draw(scripted, 5), draw(plain, 5));
}

TEST(Random, APinnedValueHoldsUntilTheNextSeedOrPin) {
    RandomSource r(3);
    r.pinAll(0.3);
    EXPECT_EQ(draw(r, 3), (std::vector<double>{0.3, 0.3, 0.3}));
    r.queue({0.9});  // queued numbers still go first
    EXPECT_EQ(draw(r, 2), (std::vector<double>{0.9, 0.3}));
    // A second pin replaces the first; no seed() is needed between them.
    r.pinAll(0.6);
    EXPECT_EQ(r.next(), 0.6);
    r.queue({0.1});
    r.seed(3);  // releases the pin but keeps what is queued
    RandomSource fresh(3);
    EXPECT_EQ(r.next(), 0.1);
    // The pin of 0.6 is gone and the sequence starts from its beginning, although numbers were
    // taken from r before.
    EXPECT_EQ(draw(r, 5), draw(fresh, 5));
}

TEST(Random, TheSameSeedRepeatsItsNumbersAllInTheUnitInterval) {
    RandomSource a(42), b(99);
    const std::vector<double> first = draw(a, 1000);
    a.seed(42);
    EXPECT_EQ(draw(a, 1000), first);
    EXPECT_NE(draw(b, 1000), first);
    for (double r : first) {
        // ASSERT ends the test at the first bad number, where EXPECT could report a thousand.
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, NumbersOutsideTheUnitIntervalAreRejected) {
    // NaN is the awkward one: it compares false with everything, so a test for "below 0 or at
    // least 1" would let it through.
    const double bad[] = {-0.1, -1e-300,      1.0,
                          1.5,  std::nan(""), std::numeric_limits<double>::infinity()};
    for (double r : bad) {
        SCOPED_TRACE(r);
        RandomSource src;
        // The valid 0.5 stands first on purpose. A queue() that checked and added number by number
        // would leave it behind, and queued() would then be 1.
        EXPECT_THROW(src.queue({0.5, r}), std::invalid_argument);
        EXPECT_EQ(src.queued(), 0u);  // nothing of a rejected list is queued
        EXPECT_THROW(src.pinAll(r), std::invalid_argument);
    }
    RandomSource src;
    EXPECT_NO_THROW(src.queue({0.0, std::nextafter(1.0, 0.0)}));
}

// The index is r times the length, rounded down: 0.124 * 8 = 0.992 gives 0, 0.125 * 8 = 1 gives 1,
// and 0.4 * 5 = 2 gives 2. The largest double below 1 gives the last index, even at a length of
// 1000003.
TEST(Random, PickIsTheFloorOfRTimesLengthAndNeverTheLength) {
    const double justBelowOne = std::nextafter(1.0, 0.0);
    const struct {
        double r;
        std::size_t length;
        std::size_t index;
    } cases[] = {
        {0.0, 8, 0},          {0.125, 8, 1}, {0.124, 8, 0},
        {0.5, 1, 0},          {0.99, 8, 7},  {justBelowOne, 3, 2},
        {justBelowOne, 8, 7}, {0.4, 5, 2},   {justBelowOne, 1000003, 1000002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + " over " + std::to_string(c.length));
        RandomSource src;
        src.queue({c.r});
        EXPECT_EQ(src.pick(c.length), c.index);
        // One pick uses exactly one number, even at length 1 where the result is certain, so a
        // script can queue one number for each pick.
        EXPECT_EQ(src.draws(), 1u);
    }
    RandomSource src;
    // With length 0 there is no index to return, so pick() throws.
    EXPECT_THROW(src.pick(0), std::invalid_argument);
}

// --- outside world ------------------------------------------------------------------------

TEST(Outside, TheHeadlessServicesRecordEveryCall) {
    Stage st;
    // ASSERT, because the pointer is dereferenced further down.
    ASSERT_NE(st.headless(), nullptr);
    auto view = st.webViews().make();
    view->attach({0, 60, 480, 740});
    view->load("https://example.org/scores");
    st.links().open("https://example.org/help", "_blank");
    st.sound().stopAll();
    view->dispose();
    view->load("https://example.org/late");  // a disposed view does nothing
    view->attach({0, 0, 1, 1});
    view->dispose();
    auto second = st.webViews().make();

    // Calls to all the services go into one list in the order made. Views are numbered from 1 as
    // they are made, and the load, attach and second dispose after the first dispose leave no
    // entry.
    EXPECT_EQ(st.headless()->calls(), (Log{"webview 1 made", "webview 1 attach 0 60 480 740",
                                           "webview 1 load https://example.org/scores",
                                           "link https://example.org/help _blank", "sound stop-all",
                                           "webview 1 dispose", "webview 2 made"}));
    EXPECT_TRUE(view->disposed());
    EXPECT_EQ(st.headless()->lastWebView(), second);
}

TEST(Outside, AWebViewReportsItsPageUntilDisposed) {
    Stage st;
    const auto made = st.webViews().make();  // the stage does not keep it alive
    const auto view = st.headless()->lastWebView();
    ASSERT_EQ(view, made);
    Log reports;
    view->onLocationChange([&](const std::string& at) { reports.push_back("moved " + at); });
    view->onLoadError([&](const std::string& at) { reports.push_back("failed " + at); });

    view->pageMovesTo("https://example.org/a");
    view->pageFailsAt("https://example.org/b");
    // The failure at /b does not change the location, which stays at the last page reached.
    EXPECT_EQ(view->location(), "https://example.org/a");
    view->dispose();
    view->pageMovesTo("https://example.org/c");
    view->pageFailsAt("https://example.org/d");

    EXPECT_EQ(reports, (Log{"moved https://example.org/a", "failed https://example.org/b"}));
}

TEST(Outside, AStageGivenServicesUsesThemAndRecordsNothingItself) {
    // One object fills all three service roles. It is declared before the stage, so it is
    // destroyed after it.
    HeadlessOutside world;
    Stage st(world, world, world);
    // A stage has a headless recorder only when it was built without services, so callers must be
    // ready for null here.
    EXPECT_EQ(st.headless(), nullptr);
    st.sound().stopAll();
    st.links().open("https://example.org", "help");
    EXPECT_EQ(world.calls(), (Log{"sound stop-all", "link https://example.org help"}));
}

}  // namespace
