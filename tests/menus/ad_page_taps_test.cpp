// Which of the ad page's moves answer the player's taps: the rule the desktop's web view runs on
// every move of its page, played on a clock of the test's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "menus/ad_page_taps.h"

namespace {

// The desktop's usual double-click interval and distance.
constexpr std::int64_t kGestureMs = 400;
constexpr double kGesturePixels = 5;

constexpr const char* kStore = "market://details?id=crease.cricket";

// A press on the page, or a move of the page and what the game must be told of it (none:
// nothing).
struct Step {
    std::int64_t ms;
    const char* location;  // none: a press at `at`
    std::optional<std::string> told;
    stage::Point at{};
};

Step press(std::int64_t ms, stage::Point at = {240, 400}) {
    return {ms, nullptr, std::nullopt, at};
}
Step moves(std::int64_t ms, const char* location, std::optional<std::string> told) {
    return {ms, location, std::move(told)};
}

struct TapCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

const TapCase kTapCases[] = {
    {"StoreUntapped", {moves(1000, kStore, std::nullopt)}},
    {"StoreJustWithinTheGrace", {press(0), moves(4900, kStore, kStore)}},
    {"StoreJustPastTheGrace", {press(0), moves(5100, kStore, std::nullopt)}},
    {"StoreLongAfterTheTap", {press(0), moves(60000, kStore, std::nullopt)}},
    {"StoreOnceForEachTap",
     {press(0), moves(100, kStore, kStore), moves(200, kStore, std::nullopt)}},
    // An expired tap is not a tap held for the next move either.
    {"ExpiredTapThenANewOne",
     {press(0), moves(6000, kStore, std::nullopt), moves(6100, kStore, std::nullopt), press(7000),
      moves(7100, kStore, kStore)}},
    // A page of the network's own between the tap and the store (a landing page, a tracker)
    // is the page's business and spends nothing.
    {"OrdinaryPagesSpendNoTap",
     {press(0), moves(100, "https://ads.example/landing?c=7", "https://ads.example/landing?c=7"),
      moves(300, "closeappnext-not-quite://x", "closeappnext-not-quite://x"),
      moves(500, kStore, kStore)}},
    {"CloseUntapped", {moves(100, "closeappnext://close", "closeappnext://close")}},
    // Not the player's store link, but the page still asks to close: the bar closes, the store
    // stays shut.
    {"StoreThatAsksToCloseUntapped",
     {moves(100, "market://details?id=x&then=closeappnext://close", "closeappnext://")}},
    {"StoreThatAsksToCloseTapped",
     {press(0), moves(100, "market://details?id=x&then=closeappnext://close",
                      "market://details?id=x&then=closeappnext://close")}},
    // A double-click on a store link: the page follows it twice, the player asked once.
    {"DoubleClickIsOneTap",
     {press(0, {100, 100}), moves(60, kStore, kStore), press(250, {102, 101}),
      moves(300, kStore, std::nullopt)}},
    {"TripleClickIsOneTap",
     {press(0), press(300), press(600), moves(650, kStore, kStore),
      moves(700, kStore, std::nullopt)}},
    // A page that follows its store link at every click: the gesture goes on from its last
    // press, not its first, so the third press (600 ms after the first) is still the same tap.
    {"TripleClickOnALinkFollowedAtEveryClick",
     {press(0), moves(100, kStore, kStore), press(300), press(600),
      moves(650, kStore, std::nullopt)}},
    {"TwoTapsAMomentApart",
     {press(0), moves(60, kStore, kStore), press(700), moves(760, kStore, kStore)}},
    {"TwoTapsAPlaceApart",
     {press(0, {100, 100}), moves(60, kStore, kStore), press(200, {300, 600}),
      moves(260, kStore, kStore)}},
};

class AdPageTapRule : public ::testing::TestWithParam<TapCase> {};

TEST_P(AdPageTapRule, TellsTheGameOnlyWhatThePlayerAskedFor) {
    menus::AdPageTaps taps(kGestureMs, kGesturePixels);
    int n = 0;
    for (const Step& step : GetParam().steps) {
        ++n;
        if (!step.location) {
            taps.pressed(step.ms, step.at);
            continue;
        }
        EXPECT_EQ(taps.told(step.location, step.ms), step.told)
            << "step " << n << ": " << step.location << " at " << step.ms << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, AdPageTapRule, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
