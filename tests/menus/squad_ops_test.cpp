// The squad screen: its set-up for every team, swaps of two slots, the player information
// panel, the eleven's check and the confirm with its message box.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/types.h"
#include "menus/player_records.h"
#include "menus/squads.h"
#include "stage/stage.h"

namespace {

using core::PlayerRecord;

constexpr int kSlots = menus::kSquadSize;
// The box lines are compared in full, so these texts must match the game's wording to the last
// character.
constexpr const char* kNeedBowlers = "You need 6 bowlers.";
constexpr const char* kNeedKeeper = "You need a Wicket Keeper.";

// Builds the path of a slot's name text, which sits inside the slot's clip: slot 3 gives
// "squad3_mc.squad3_txt".
std::string slotText(int slot) {
    const std::string n = std::to_string(slot);
    return "squad" + n + "_mc.squad" + n + "_txt";
}

struct SquadScreen : ::testing::Test {
    stage::Stage stage;
    // The controller is built on the stage, so the stage must be declared first: members are
    // constructed in this order and destroyed in reverse.
    core::GameController game{stage};

    void enter(int team) {
        // The team must be set before the screen is entered, because the entry loads the squad of
        // the team chosen at that moment.
        game.run.iLeague1 = team;
        stage.gotoScreen(core::SquadScreen);
    }
    void tap(const std::string& path) { stage.tapOn(stage.at(path)); }
    void tapSlot(int slot) { tap("squad" + std::to_string(slot) + "_mc"); }
    void tapInfo(int slot) { tap("info" + std::to_string(slot) + "Button_btn"); }
    void confirm() { tap("chosenButton_btn"); }
    std::string text(const std::string& path) { return stage.textAt(path).text(); }
    std::string box(const char* line) { return text(std::string("messagebox_mc.") + line); }

    // Takes a slot number from 1 to 15 and reads the zero-based squad, so slot 1 is element 0.
    // Neither the team nor the slot is range-checked here.
    const menus::SquadSlot& defaultSlot(int team, int slot) {
        return (*menus::squadOf(team))[static_cast<std::size_t>(slot - 1)];
    }
    std::string defaultName(int team, int slot) {
        return std::string(defaultSlot(team, slot).player);
    }
    // A function that returns a value can't use the fatal assertions, so a missing record is
    // reported as a plain failure and an empty record is returned to let the test run on. The
    // reference points into the game's own list and holds only while that list is unchanged.
    const PlayerRecord& recordOf(const std::string& name) {
        const PlayerRecord* r = menus::findRecord(game.run.batsmenList, name);
        EXPECT_NE(r, nullptr) << name;
        static const PlayerRecord none;
        return r ? *r : none;
    }
};

// --- set-up ------------------------------------------------------------------------------------

class EveryTeam : public SquadScreen, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTeam, EntryLoadsTheDefaultFifteenUnderTheTeamsLogoAndTitle) {
    const int team = GetParam();
    enter(team);
    // Clip frames are counted from 1 and teams from 0, so team 0 shows frame 1.
    EXPECT_EQ(stage.clipAt("logos_mc").currentFrame(), team + 1);
    EXPECT_EQ(text("teamname_txt"), std::string(core::kTeams[team].name) + " XI");
    for (int slot = 1; slot <= kSlots; ++slot) {
        EXPECT_EQ(text(slotText(slot)), defaultName(team, slot)) << "slot " << slot;
        // The game keeps ratings as texts, so the default slot's rating is put through the same
        // table of names before the two are compared. The game's arrays are indexed by slot
        // number, from 1.
        EXPECT_EQ(game.run.ratingArray[slot], core::kRatingLevel(defaultSlot(team, slot).rating))
            << "slot " << slot;
        EXPECT_FALSE(game.run.selected[slot]);
    }
    // Both flags are already up to date on entry, before a slot is tapped, and the default squads
    // are made to pass the check.
    EXPECT_TRUE(game.run.isBowlerBool);
    EXPECT_TRUE(game.run.isWicketkeeperBool);
    EXPECT_FALSE(stage.at("messagebox_mc").visible());
    EXPECT_EQ(game.run.batsmenList.size(), menus::kPlayerCount);
}

TEST_P(EveryTeam, EntrySetsTheBowlerNamesOfAllTenTeams) {
    enter(GetParam());
    // The names of all the teams are checked whichever team was entered, since the chosen team
    // must make no difference to them.
    for (const core::Team& t : core::kTeams) {
        const menus::BowlerNames& names = *menus::bowlersOf(t.index);
        for (int k = 1; k <= menus::kBowlersPerTeam; ++k) {
            // The game's names are indexed from 1 and the source list from 0, so bowler 1 is
            // element 0.
            EXPECT_EQ(game.run.bowlerTeam[t.index][k], names[static_cast<std::size_t>(k - 1)])
                << t.name << " bowler " << k;
        }
    }
}

TEST_P(EveryTeam, TheDefaultElevenIsConfirmedStraightIntoTheMatch) {
    enter(GetParam());
    // No slot is tapped first, so this relies on the default eleven having at least six bowlers
    // and a keeper, as the squad tests require.
    confirm();
    EXPECT_EQ(stage.currentScreen(), core::MatchScreen);
}

// The range leaves out its upper end, so it yields each team index once. The suffix becomes part
// of the test's name, which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Teams, EveryTeam, ::testing::Range(0, core::kTeamCount),
                         [](const auto& info) {
                             std::string name(core::kTeams[info.param].fieldSuffix);
                             return name;
                         });

TEST_F(SquadScreen, EveryEntryRestoresTheDefaultOrderAndBindsEachControlOnce) {
    enter(0);
    // The first two taps swap a reserve into the eleven and the third leaves slot 4 marked, so the
    // second entry finds changed names, changed ratings and a mark to clear. The eleven still
    // passes the check, which the confirm needs in order to leave the screen.
    tapSlot(1);
    tapSlot(12);
    tapSlot(4);  // a mark left standing
    confirm();
    ASSERT_EQ(stage.currentScreen(), core::MatchScreen);

    stage.gotoScreen(core::SquadScreen);
    for (int slot = 1; slot <= kSlots; ++slot) {
        EXPECT_EQ(text(slotText(slot)), defaultName(0, slot));
        EXPECT_EQ(game.run.ratingArray[slot], core::kRatingLevel(defaultSlot(0, slot).rating));
        EXPECT_FALSE(game.run.selected[slot]) << "slot " << slot;
    }
    std::vector<std::string> controls{"chosenButton_btn", "messagebox_mc"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        controls.push_back("squad" + std::to_string(slot) + "_mc");
        controls.push_back("info" + std::to_string(slot) + "Button_btn");
    }
    for (const std::string& c : controls) {
        // After two entries there must still be one tap handler per control. With a second one, a
        // single tap would be handled twice.
        EXPECT_EQ(stage.at(c).handlerKeys(stage::InputKind::Tap).size(), 1u) << c;
    }
}

// --- swaps -------------------------------------------------------------------------------------

struct SwapCase {
    const char* name;
    std::vector<int> taps;
    // The pairs are applied in the order listed, so a later pair moves whoever an earlier one put
    // there.
    std::vector<std::pair<int, int>> swapped;  // pairs of slots whose players end exchanged
    int marked;                                // the slot left marked, 0 for none
};
// Makes a failing case print its name instead of a dump of its bytes.
void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

// The last row shows why order counts. After taps 1, 2 and then 2, 3, slot 1 holds the player of
// slot 2, slot 2 that of slot 3, and slot 3 that of slot 1.
const SwapCase kSwaps[] = {
    {"FirstTapOnlyMarks", {5}, {}, 5},
    {"TappingTheMarkedSlotAgainKeepsTheMark", {5, 5, 5}, {}, 5},
    {"SecondTapOnAnotherSlotSwaps", {3, 13}, {{3, 13}}, 0},
    {"EitherSlotMayBeTappedFirst", {13, 3}, {{3, 13}}, 0},
    {"TheSameSwapTwiceRestoresTheOrder", {3, 13, 3, 13}, {}, 0},
    {"ATapAfterASwapOnlyMarks", {3, 13, 1}, {{3, 13}}, 1},
    {"TwoReserves", {12, 15}, {{12, 15}}, 0},
    {"TwoOfTheEleven", {1, 11}, {{1, 11}}, 0},
    {"AReserveIntoTheEleven", {14, 2}, {{2, 14}}, 0},
    {"SwapsInTurn", {1, 2, 2, 3}, {{1, 2}, {2, 3}}, 0},
};

class Swaps : public SquadScreen, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swaps, ExchangeThePlayersWithTheirRatings) {
    enter(0);
    for (int slot : GetParam().taps) tapSlot(slot);

    // Element 0 is unused so that slot numbers serve as indices. The expected order starts as the
    // default one and goes through the same exchanges as the taps.
    std::vector<int> from(kSlots + 1);  // from[s]: the default slot of the player now in s
    for (int s = 1; s <= kSlots; ++s) from[s] = s;
    for (auto [a, b] : GetParam().swapped) std::swap(from[a], from[b]);

    for (int s = 1; s <= kSlots; ++s) {
        EXPECT_EQ(text(slotText(s)), defaultName(0, from[s])) << "slot " << s;
        // The displayed text and the game's own array are checked separately, so a swap that
        // updates only one of them fails.
        EXPECT_EQ(game.run.squadArray[s], defaultName(0, from[s])) << "slot " << s;
        EXPECT_EQ(game.run.ratingArray[s], core::kRatingLevel(defaultSlot(0, from[s]).rating))
            << "slot " << s;
        // Slots start at 1, so a marked value of 0 matches none of them and requires that no mark
        // is left.
        EXPECT_EQ(game.run.selected[s], s == GetParam().marked) << "mark of slot " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(TapSequences, Swaps, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Australia's only wicketkeeper stands in slot 7; slot 15 holds a batsman.
TEST_F(SquadScreen, TheChecksFlagsFollowEverySwapWithinItsTap) {
    enter(0);
    ASSERT_EQ(recordOf(defaultName(0, 7)).role, "wicketkeeper");
    tapSlot(7);
    tapSlot(15);
    // The keeper is now among the reserves and only the eleven counts. Neither of the two swapped
    // players bowls, so the bowler flag must not move.
    EXPECT_FALSE(game.run.isWicketkeeperBool);
    EXPECT_TRUE(game.run.isBowlerBool);
    tapSlot(15);
    tapSlot(7);
    EXPECT_TRUE(game.run.isWicketkeeperBool);
    // Reordering the eleven changes no flag.
    tapSlot(2);
    tapSlot(10);
    EXPECT_TRUE(game.run.isWicketkeeperBool);
    EXPECT_TRUE(game.run.isBowlerBool);
}

// --- the information panel ---------------------------------------------------------------------

std::vector<std::string> panelFor(const PlayerRecord& r) {
    // The order must match the six panel fields, info1 to info6, because the test compares the two
    // lists position by position.
    return {r.playerName, r.shirtNumber, r.countryCode, r.battingHand, r.bowlingStyle, r.role};
}

TEST_F(SquadScreen, InfoShowsTheSlotsPlayerAtTheMomentOfTheTap) {
    enter(4);
    // Reads the fields afresh at each call, so the same lambda serves before and after a tap.
    const auto panel = [&] {
        std::vector<std::string> out;
        for (int k = 1; k <= 6; ++k)
            out.push_back(text("info" + std::to_string(k) + "Batsman_txt"));
        return out;
    };
    tapInfo(3);
    // The expected panel is a copy of the record's texts, so it still describes the first player
    // after the slots have been swapped.
    const auto third = panelFor(recordOf(defaultName(4, 3)));
    EXPECT_EQ(panel(), third);

    tapSlot(3);
    tapSlot(13);
    EXPECT_EQ(panel(), third) << "a swap does not refresh the panel";
    tapInfo(3);
    // Slot 3 now holds the player who began in slot 13, so the panel must follow the current order
    // and not the default squad.
    EXPECT_EQ(panel(), panelFor(recordOf(defaultName(4, 13))));
    tapInfo(13);
    EXPECT_EQ(panel(), third);

    // Reserves' buttons work alike, and info taps leave a mark and the check alone.
    tapSlot(1);
    tapInfo(15);
    tapInfo(15);
    EXPECT_EQ(panel(), panelFor(recordOf(defaultName(4, 15))));
    EXPECT_TRUE(game.run.selected[1]);
    tapSlot(2);
    EXPECT_EQ(game.run.squadArray[1], defaultName(4, 2)) << "the swap completes as if untouched";
}

// --- the eleven's check and the confirm --------------------------------------------------------

// Elevens made from records of a given kind, to show what the check counts.
enum class Kind { Bowler, Keeper, Neither, RoleBowlerWithoutFlag, BatsmanWithFlag };

bool isKind(const PlayerRecord& r, Kind k) {
    // The check depends on the flag and on the keeper's role, so the first three kinds are defined
    // by these and don't overlap. The last two show that the role "bowler" or "batsman" decides
    // nothing. A batsman with the flag also counts as a Bowler.
    const bool bowls = r.isBowler == "true";
    const bool keeps = r.role == "wicketkeeper";
    switch (k) {
        case Kind::Bowler:
            return bowls && !keeps;
        case Kind::Keeper:
            return keeps && !bowls;
        case Kind::Neither:
            return !bowls && !keeps;
        case Kind::RoleBowlerWithoutFlag:
            return r.role == "bowler" && !bowls;
        case Kind::BatsmanWithFlag:
            return r.role == "batsman" && bowls;
    }
    return false;
}

struct Crafted : SquadScreen {
    // Entering the screen fills the player list that the crafted elevens are drawn from, so it has
    // to come before any call that fills the slots.
    void SetUp() override { enter(0); }

    // Fills the slots with distinct players of the given kinds, slot 1 first, and refreshes.
    void field(const std::vector<Kind>& slots) {
        // Marks the records already handed out, so that no player stands in two slots. Records are
        // taken in list order, so the first slots get the earliest matches.
        std::vector<bool> used(game.run.batsmenList.size());
        for (std::size_t s = 0; s < slots.size(); ++s) {
            bool found = false;
            for (std::size_t i = 0; i < game.run.batsmenList.size() && !found; ++i) {
                if (used[i] || !isKind(game.run.batsmenList[i], slots[s])) continue;
                used[i] = true;
                found = true;
                game.run.squadArray[static_cast<int>(s) + 1] = game.run.batsmenList[i].playerName;
            }
            // When the records run out, this leaves the function before the refresh, so the flags
            // still describe the earlier squad.
            ASSERT_TRUE(found) << "no record left for slot " << s + 1;
        }
        // The names were written straight into the array, bypassing the taps, so the flags have to
        // be worked out again before they are read.
        game.output2Textbox();
    }
};

std::vector<Kind> eleven(int bowlers, int keepers, std::vector<Kind> reserves = {},
                         std::vector<Kind> extra = {}) {
    // Bowlers come first, then keepers, then the extra kinds, and the eleven is filled up with
    // players who do neither. With 5 bowlers, 1 keeper and 2 reserve bowlers, slots 1-5 bowl, 6
    // keeps, 7-11 do neither and 12-13 bowl.
    std::vector<Kind> out(static_cast<std::size_t>(bowlers), Kind::Bowler);
    out.insert(out.end(), static_cast<std::size_t>(keepers), Kind::Keeper);
    out.insert(out.end(), extra.begin(), extra.end());
    // Padding to 11 must come before the reserves are added, or they would slide into the eleven.
    // Resizing also cuts, so the requested players must not exceed eleven.
    out.resize(11, Kind::Neither);
    out.insert(out.end(), reserves.begin(), reserves.end());
    out.resize(kSlots, Kind::Neither);
    return out;
}

struct CheckCase {
    const char* name;
    std::vector<Kind> slots;
    bool enoughBowlers;
    bool keeper;
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// Each failing case lies just past the limit: five bowlers instead of six, or no keeper. The
// reserve cases put the missing players in slot 12 onwards, where they must not help.
const CheckCase kChecks[] = {
    {"SixBowlersAndAKeeper", eleven(6, 1), true, true},
    {"FiveBowlers", eleven(5, 1), false, true},
    {"NoKeeper", eleven(6, 0), true, false},
    {"NeitherEnoughBowlersNorAKeeper", eleven(5, 0), false, false},
    {"AKeeperAmongTheReservesCountsForNothing", eleven(6, 0, {Kind::Keeper}), true, false},
    {"BowlersAmongTheReservesCountForNothing", eleven(5, 1, {Kind::Bowler, Kind::Bowler}), false,
     true},
    {"ABowlerByRoleWithoutTheFlagDoesNotBowl", eleven(5, 1, {}, {Kind::RoleBowlerWithoutFlag}),
     false, true},
    {"ABatsmanWithTheFlagBowls", eleven(5, 1, {}, {Kind::BatsmanWithFlag}), true, true},
};

class Checks : public Crafted, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, TheConfirmMovesOnOrNamesEachShortfall) {
    field(GetParam().slots);
    EXPECT_EQ(game.run.isBowlerBool, GetParam().enoughBowlers);
    EXPECT_EQ(game.run.isWicketkeeperBool, GetParam().keeper);

    confirm();
    if (GetParam().enoughBowlers && GetParam().keeper) {
        EXPECT_EQ(stage.currentScreen(), core::MatchScreen);
        return;
    }
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen);
    EXPECT_TRUE(stage.at("messagebox_mc").visible());
    // The line of a check that passed holds a single space, not an empty text.
    EXPECT_EQ(box("isBowler_txt"), GetParam().enoughBowlers ? " " : kNeedBowlers);
    EXPECT_EQ(box("isWicketkeeper_txt"), GetParam().keeper ? " " : kNeedKeeper);
}

INSTANTIATE_TEST_SUITE_P(Elevens, Checks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crafted, TheBoxIsBlankedOnlyByItsOwnTap) {
    field(eleven(5, 1));
    confirm();
    ASSERT_EQ(box("isBowler_txt"), kNeedBowlers);

    // Bowlers enough now but no keeper: the old line stands beside the new one.
    field(eleven(6, 0));
    confirm();
    EXPECT_EQ(box("isBowler_txt"), kNeedBowlers);
    EXPECT_EQ(box("isWicketkeeper_txt"), kNeedKeeper);

    tap("messagebox_mc");
    EXPECT_FALSE(stage.at("messagebox_mc").visible());
    // The tap blanks all three lines, including the one for foreign players, which neither
    // shortfall in these tests fills.
    for (const char* line : {"isForeign_txt", "isBowler_txt", "isWicketkeeper_txt"}) {
        EXPECT_EQ(box(line), " ") << line;
    }

    // The eleven is still the one without a keeper, so only the keeper's line may return. The old
    // bowler line would show here if the tap had merely hidden the box.
    confirm();
    EXPECT_TRUE(stage.at("messagebox_mc").visible());
    EXPECT_EQ(box("isBowler_txt"), " ");
    EXPECT_EQ(box("isForeign_txt"), " ");
    EXPECT_EQ(box("isWicketkeeper_txt"), kNeedKeeper);
}

TEST_F(Crafted, AConfirmThatPassesMovesOnWhileTheBoxShows) {
    field(eleven(6, 0));
    confirm();
    ASSERT_TRUE(stage.at("messagebox_mc").visible());
    field(eleven(6, 1));
    confirm();
    EXPECT_EQ(stage.currentScreen(), core::MatchScreen);
}

// England's slot 6 is brown, slot 1 white; its eleven's only keeper stands in slot 5.
TEST_F(SquadScreen, SkinTonesFollowTheSlotsAtEveryConfirmPassedOrNot) {
    enter(1);
    // These three checks guard the facts the taps rely on, so a change to the squad data fails
    // here and not in the colour checks further down.
    ASSERT_EQ(recordOf(defaultName(1, 6)).skinColour, "brown");
    ASSERT_EQ(recordOf(defaultName(1, 1)).skinColour, "white");
    ASSERT_EQ(recordOf(defaultName(1, 5)).role, "wicketkeeper");
    // The first pair exchanges a white and a brown player. The second sends the keeper to slot 12,
    // so the confirm is refused and the colours must have been taken over all the same.
    tapSlot(1);
    tapSlot(6);
    tapSlot(5);
    tapSlot(12);
    confirm();
    ASSERT_EQ(stage.currentScreen(), core::SquadScreen) << "no keeper in the eleven";
    EXPECT_EQ(game.run.skinColourBatsman[1], "brown");
    EXPECT_EQ(game.run.skinColourBatsman[6], "white");
    // Colours are compared for the eleven only, each against the record of the player now in that
    // slot.
    for (int slot = 1; slot <= 11; ++slot) {
        EXPECT_EQ(game.run.skinColourBatsman[slot], recordOf(game.run.squadArray[slot]).skinColour);
    }
}

}  // namespace
