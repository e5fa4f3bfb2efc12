// The ten default squads slot by slot, their elevens, and the sixty bowler names.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "menus/player_records.h"
#include "menus/squads.h"

namespace {

using core::PlayerRecord;

// Built on first use and kept for the whole run, so the pointers that the record search returns
// into it stay valid.
const std::vector<PlayerRecord>& table() {
    static const std::vector<PlayerRecord> list = menus::makePlayerRecords();
    return list;
}

// Splits at any run of whitespace and yields no empty pieces, so the spacing within a sheet's rows
// doesn't matter. An empty row gives an empty list.
std::vector<std::string> split(std::string_view row) {
    std::istringstream in{std::string(row)};
    std::vector<std::string> out;
    for (std::string s; in >> s;) out.push_back(s);
    return out;
}

// What the game fixes for each team's fifteen slots, written as the team sheets read:
// ratings H/MH/M/LM, roles bat, bowl, bat/bowl, bowl/bat, wk ("-" for the one role left to us),
// categories T, 2, 3, 4, 6. A slot's player bowls when his role has "bowl" in it, except at the
// slots listed as reversed. `brown` lists the slots whose player is brown.
struct TeamSheet {
    int team;
    std::string_view ratings;
    std::string_view roles;
    std::string_view categories;
    std::set<int> reversed;
    std::set<int> brown;
    // Counted by hand over slots 1 to 11 with the reversed flags applied. For team 7, the eight
    // bowling roles and the reversed batsman in slot 2 make 9.
    int bowlersInEleven;
};

void PrintTo(const TeamSheet& sheet, std::ostream* os) {
    *os << core::kTeams[static_cast<std::size_t>(sheet.team)].name;
}

// Must stand before the sheets, which copy it while they are being built: objects in one source
// file are initialised in the order they are written.
const std::set<int> kAll{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The fifteen entries of a row stand for slots 1 to 15 in order. The reversed slots hold bowling
// roles that don't bowl, except team 7's slot 2, a batsman who does.
const std::vector<TeamSheet> kSheets{
    {0,
     "H MH MH MH H MH MH M M LM LM M M LM M",
     "bat bat/bowl bat/bowl bat/bowl bat bat wk bowl bowl bowl bowl bat/bowl bat/bowl bowl bat",
     "6 T T 6 T T T 3 3 3 4 2 2 3 T",
     {13},
     {},
     7},
    {1,
     "MH MH MH MH H MH M M M LM LM MH M M M",
     "bat bat bat/bowl bat wk bat/bowl bowl bowl/bat bowl bowl bowl bat wk bowl bowl",
     "T T T 6 2 T 3 3 3 4 4 T T 4 4",
     {},
     {6, 8},
     7},
    {2,
     "MH MH H MH H MH MH M M LM LM MH M LM LM",
     "bat bat bat/bowl bat/bowl bat wk bowl/bat bowl/bat bowl bowl bowl bat bowl/bat bowl bowl",
     "6 T 6 T 6 T 3 2 3 4 4 T 3 4 4",
     {},
     kAll,
     7},
    {3,
     "MH MH H MH MH MH MH M M LM M LM M LM M",
     "bat bat/bowl bat bat bat bat/bowl wk bowl/bat bowl bowl bowl bowl bat/bowl bowl bat/bowl",
     "T T 6 T T 6 2 3 3 4 4 4 2 4 2",
     {13},
     {},
     6},
    {4,
     "MH H MH H MH MH MH M M LM LM MH LM M LM",
     "bat wk bat/bowl wk bat bat bat/bowl bowl bowl bowl bowl bat/bowl bowl/bat bat/bowl bowl",
     "6 T 6 T T T 2 3 4 4 4 2 3 2 4",
     {15},
     kAll,
     6},
    {5,
     "MH H MH MH H MH MH M M LM LM MH LM LM LM",
     "wk bat bat wk bat/bowl bat bat/bowl bowl bowl bowl bowl bat bowl bowl bowl",
     "T T T 6 T 6 T 4 4 4 4 T 4 4 4",
     {},
     {2, 11},
     6},
    {6,
     "MH H H H H MH MH M M LM LM MH M LM LM",
     "wk bat/bowl bat wk wk bat/bowl bat/bowl bowl bowl bowl bowl bat bowl bowl bowl",
     "T 6 6 6 6 T 2 4 4 4 4 T 4 4 4",
     {},
     kAll,
     7},
    {7,
     "MH H H MH H MH MH M M LM LM MH LM M LM",
     "bat/bowl bat bowl/bat bat bat/bowl bat/bowl bowl/bat bowl wk bowl bowl wk bowl wk bowl",
     "6 6 T T 3 6 2 3 2 4 4 2 4 2 4",
     {2, 13},
     kAll,
     9},
    {8,
     "MH MH MH MH MH M M M LM LM LM M MH M M",
     "bat wk bat/bowl wk - bat/bowl bat/bowl bat/bowl bowl/bat bowl bowl bat bat bat/bowl bat/bowl",
     "T T T 2 2 2 2 3 3 4 4 2 2 3 3",
     {3, 14},
     kAll,
     6},
    {9,
     "MH MH MH MH MH M M M LM LM LM M LM M M",
     "bat bat/bowl wk bat/bowl bat/bowl bat bat/bowl bowl bowl bowl bowl bat/bowl bowl bat/bowl "
     "bat",
     "2 2 2 2 2 2 3 4 4 4 4 3 4 3 3",
     {12, 13, 14},
     {},
     8},
};

// An unknown code comes back with a question mark in front, so a typing error in a sheet fails the
// comparison and shows itself in the message.
std::string ratingText(std::string_view code) {
    if (code == "H") return "High";
    if (code == "MH") return "MediumHigh";
    if (code == "M") return "Medium";
    if (code == "LM") return "LowMedium";
    return std::string("?").append(code);
}

std::string roleText(std::string_view code) {
    if (code == "bat") return "batsman";
    if (code == "bowl") return "bowler";
    if (code == "bat/bowl") return "batsman/bowler";
    if (code == "bowl/bat") return "bowler/batsman";
    if (code == "wk") return "wicketkeeper";
    return std::string("?").append(code);
}

// There is no code for "Level Five", since no slot of the ten sheets uses it, although the
// category exists in the record table.
std::string categoryText(std::string_view code) {
    if (code == "T") return "Top Order";
    if (code == "2") return "Level Two";
    if (code == "3") return "Level Three";
    if (code == "4") return "Level Four";
    if (code == "6") return "Level Six";
    return std::string("?").append(code);
}

class Squads : public ::testing::TestWithParam<TeamSheet> {};

TEST_P(Squads, HoldEverySlotAsTheTeamSheetFixesIt) {
    const TeamSheet& sheet = GetParam();
    const core::Team& team = core::kTeams[static_cast<std::size_t>(sheet.team)];
    const menus::Squad* squad = menus::squadOf(sheet.team);
    ASSERT_NE(squad, nullptr);
    const auto ratings = split(sheet.ratings), roles = split(sheet.roles),
               categories = split(sheet.categories);
    // The row lengths are checked first because the loop below indexes all three lists by slot. A
    // missing or extra entry stops the test instead of shifting every later slot.
    ASSERT_EQ(ratings.size(), 15u);
    ASSERT_EQ(roles.size(), 15u);
    ASSERT_EQ(categories.size(), 15u);

    for (int slot = 1; slot <= menus::kSquadSize; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        const menus::SquadSlot& s = (*squad)[i];
        SCOPED_TRACE(std::string(team.name) + " slot " + std::to_string(slot) + ": " +
                     std::string(s.player));
        EXPECT_EQ(core::kRatingLevel(s.rating), ratingText(ratings[i]));

        // The search is by exact name, so a squad name that differs from its record in a single
        // character ends the test here.
        const PlayerRecord* r = menus::findRecord(table(), s.player);
        ASSERT_NE(r, nullptr) << "no record";
        EXPECT_EQ(r->countryCode, team.code);
        EXPECT_EQ(r->isForeign, team.code == "IND" ? "false" : "true");
        // Looks for "bowl" anywhere in the code, which covers "bowl", "bat/bowl" and "bowl/bat"
        // but not "bat" or "wk".
        const bool bowlingRole = roles[i].find("bowl") != std::string::npos;
        if (roles[i] == "-") {
            // For the free role only the flag is pinned. The default eleven of that team reaches
            // exactly six bowlers without this player.
            EXPECT_EQ(r->isBowler, "false");
        } else {
            EXPECT_EQ(r->role, roleText(roles[i]));
            // The inequality works as an exclusive or: a slot on the reversed list turns the
            // role's answer round. A "bat/bowl" gives "true", or "false" when reversed, and a
            // reversed "bat" gives "true".
            EXPECT_EQ(r->isBowler,
                      bowlingRole != (sheet.reversed.count(slot) > 0) ? "true" : "false");
        }
        EXPECT_EQ(r->category, categoryText(categories[i]));
        const bool levelSix = categories[i] == "6";
        // This one slot carries "Level Two" as its second entry beside "Top Order". Elsewhere the
        // second entry repeats the category, or is "Top Order" for "Level Six".
        const bool australiasSeven = sheet.team == 0 && slot == 7;
        EXPECT_EQ(r->categoryAlt, levelSix          ? "Top Order"
                                  : australiasSeven ? "Level Two"
                                                    : categoryText(categories[i]));
        EXPECT_EQ(r->skinColour, sheet.brown.count(slot) ? "brown" : "white");

        // The conversion throws on a text without a leading number. The record tests require one
        // to three digits, and the limits here narrow that to 1 to 175.
        const int shirt = std::stoi(r->shirtNumber);
        EXPECT_GE(shirt, 1);
        EXPECT_LE(shirt, 175);
    }
}

// The default eleven must pass the squad screen's check as it stands: six who bowl and a keeper.
TEST_P(Squads, FieldADefaultElevenThatPassesTheCheck) {
    const TeamSheet& sheet = GetParam();
    const menus::Squad& squad = *menus::squadOf(sheet.team);
    int bowlers = 0, keepers = 0;
    // Indices 0 to 10 are slots 1 to 11; the reserves don't count towards the check.
    for (std::size_t i = 0; i < 11; ++i) {
        const PlayerRecord* r = menus::findRecord(table(), squad[i].player);
        ASSERT_NE(r, nullptr) << squad[i].player;
        bowlers += r->isBowler == "true";
        keepers += r->role == "wicketkeeper";
    }
    // The exact count pins the data, while the floor of six states what the check needs, so a
    // sheet edited together with its squad still can't drop below it. Several keepers are allowed:
    // team 6 fields three.
    EXPECT_EQ(bowlers, sheet.bowlersInEleven);
    EXPECT_GE(bowlers, 6);
    EXPECT_GE(keepers, 1);
}

// The suffix names the test case, so it has to differ from team to team and hold only characters
// that a test name allows.
std::string sheetName(const ::testing::TestParamInfo<TeamSheet>& info) {
    return std::string(core::kTeams[static_cast<std::size_t>(info.param.team)].fieldSuffix);
}

INSTANTIATE_TEST_SUITE_P(EveryTeam, Squads, ::testing::ValuesIn(kSheets), sheetName);

TEST(SquadsTogether, NameOneHundredAndFiftyDifferentPlayers) {
    std::set<std::string_view> names;
    for (int t = 0; t < core::kTeamCount; ++t) {
        for (const menus::SquadSlot& s : *menus::squadOf(t)) names.insert(s.player);
    }
    // Ten squads of fifteen give 150 only if no player stands in two slots, whether in one team or
    // across two.
    EXPECT_EQ(names.size(), 150u);
}

TEST(SquadsTogether, AreNotFoundOutsideTheTenTeams) {
    EXPECT_EQ(menus::squadOf(-1), nullptr);
    // The team count is the first index past the end, so together with -1 it tests both edges of
    // the range.
    EXPECT_EQ(menus::squadOf(core::kTeamCount), nullptr);
    EXPECT_EQ(menus::bowlersOf(-1), nullptr);
    EXPECT_EQ(menus::bowlersOf(core::kTeamCount), nullptr);
}

// --- bowler names -------------------------------------------------------------------------

// How a bowler's name is made from the name of the player it names.
enum class Form {
    Full,        // the player's name itself
    Initial,     // first name cut to its capital initial: "A Surname"
    Initials,    // two or three initials run together: "AB Surname"
    TwoLetters,  // the first two letters of the first name: "Ab Surname"
    NoRecord,    // a player with no record: a full name of two words or more
    OneWord,     // a player with no record, known by one word
    InitialOnly  // a player with no record, written as "A Surname"
};

struct BowlerSpec {
    // Ties the bowler to a position and not to a written name, so the expected name is worked out
    // from the squad itself.
    int slot;  // default squad slot of the player named; 0 for a player with no record
    Form form;
};

using F = Form;
// The outer index is the team and the inner one the bowler, in the order of the game's list. Each
// row needs six entries because the test reads all six without checking the length.
const std::vector<std::vector<BowlerSpec>> kBowlerSpecs{
    {{11, F::Full}, {8, F::Full}, {0, F::NoRecord}, {3, F::Full}, {10, F::Full}, {2, F::Full}},
    {{9, F::Initials},
     {7, F::Initials},
     {11, F::Initial},
     {0, F::OneWord},
     {8, F::Initial},
     {3, F::Initial}},
    {{8, F::Initial},
     {9, F::Initial},
     {11, F::Initial},
     {7, F::Initial},
     {10, F::Initial},
     {4, F::Initial}},
    {{8, F::Initial},
     {9, F::Initial},
     {10, F::Initial},
     {11, F::Initial},
     {6, F::Initial},
     {2, F::Initial}},
    {{9, F::Initial},
     {7, F::Initial},
     {3, F::Initial},
     {10, F::Initial},
     {11, F::Initial},
     {8, F::Initial}},
    {{8, F::Initial},
     {9, F::Initial},
     {11, F::Initial},
     {10, F::Initial},
     {5, F::Full},
     {7, F::Initial}},
    {{11, F::Initial},
     {10, F::Initial},
     {9, F::Initial},
     {8, F::Initial},
     {6, F::Initial},
     {7, F::Initial}},
    {{10, F::Initial},
     {11, F::TwoLetters},
     {8, F::Initial},
     {3, F::Initial},
     {7, F::Initial},
     {6, F::Initial}},
    {{0, F::InitialOnly},
     {10, F::Initial},
     {3, F::Initial},
     {9, F::Initial},
     {11, F::Initial},
     {8, F::Initial}},
    {{11, F::Initial},
     {9, F::Initial},
     {8, F::Initial},
     {7, F::Initial},
     {10, F::Initial},
     {2, F::Initial}},
};

std::vector<std::string> wordsOf(std::string_view name) {
    return split(name);
}

// Joins the words from the given index on with single spaces. An index past the last word gives an
// empty text.
std::string joinFrom(const std::vector<std::string>& ws, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < ws.size(); ++i) out += (out.empty() ? "" : " ") + ws[i];
    return out;
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Does `bowler` name `player` in the given form?
::testing::AssertionResult names(std::string_view bowler, std::string_view player, Form form) {
    const auto b = wordsOf(bowler), p = wordsOf(player);
    const auto fail = [&] {
        return ::testing::AssertionFailure()
               << '"' << bowler << "\" does not name \"" << player << '"';
    };
    // The full form compares the names whole, before the word count is looked at, so it would also
    // accept a name of one word.
    if (form == Form::Full) return bowler == player ? ::testing::AssertionSuccess() : fail();
    // The other forms need a head and at least one more word on both sides. This also makes the
    // first word and its first letter safe to read below.
    if (b.size() < 2 || p.size() < 2) return fail();
    const std::string& head = b[0];
    std::size_t given = 1;  // words of the player's name the head stands for
    if (form == Form::Initial) {
        if (head.size() != 1 || !isCapital(head[0]) || head[0] != p[0][0]) return fail();
    } else if (form == Form::TwoLetters) {
        if (head != p[0].substr(0, 2)) return fail();
    } else if (form == Form::Initials) {
        // The number of initials tells how many given names the head stands for, and at least one
        // word must remain as the surname. "AB Surname" takes two words, so each letter is matched
        // with one of them and the surname starts at word 2.
        given = head.size();
        if ((given != 2 && given != 3) || p.size() <= given) return fail();
        for (std::size_t i = 0; i < given; ++i) {
            if (!isCapital(head[i]) || head[i] != p[i][0]) return fail();
        }
    }
    // Whatever follows the head must equal the rest of the player's name, including surnames of
    // several words. For a single initial, "A Surname" is compared from word 1 on both sides.
    return joinFrom(b, 1) == joinFrom(p, given) ? ::testing::AssertionSuccess() : fail();
}

TEST(BowlerNames, NameThePlayersOfTheElevenInEachTeamsForm) {
    for (int t = 0; t < core::kTeamCount; ++t) {
        const core::Team& team = core::kTeams[static_cast<std::size_t>(t)];
        const menus::BowlerNames* bowlers = menus::bowlersOf(t);
        ASSERT_NE(bowlers, nullptr);
        const menus::Squad& squad = *menus::squadOf(t);
        // Six distinct names mean that no bowler is listed twice within the team; the last test
        // widens this to all teams.
        std::set<std::string_view> distinct(bowlers->begin(), bowlers->end());
        EXPECT_EQ(distinct.size(), 6u) << team.name;

        for (std::size_t k = 0; k < 6; ++k) {
            const std::string_view name = (*bowlers)[k];
            const BowlerSpec& spec = kBowlerSpecs[static_cast<std::size_t>(t)][k];
            SCOPED_TRACE(std::string(team.name) + " bowler " + std::to_string(k + 1) + ": " +
                         std::string(name));
            // A slot above 0 means the bowler has a record and is compared with the squad player
            // in that slot. The rest of the loop deals only with bowlers without one.
            if (spec.slot > 0) {
                ASSERT_LE(spec.slot, 11) << "the bowlers stand in the eleven";
                EXPECT_TRUE(
                    names(name, squad[static_cast<std::size_t>(spec.slot - 1)].player, spec.form));
                continue;
            }
            EXPECT_EQ(menus::findRecord(table(), name), nullptr) << "this bowler has no record";
            const auto ws = wordsOf(name);
            if (spec.form == Form::OneWord) {
                EXPECT_EQ(ws.size(), 1u);
            } else if (spec.form == Form::NoRecord) {
                EXPECT_GE(ws.size(), 2u);
                // A first word longer than one letter tells a full name from the form with an
                // initial only.
                EXPECT_GT(ws[0].size(), 1u);
            } else {
                ASSERT_EQ(ws.size(), 2u);
                EXPECT_EQ(ws[0].size(), 1u);
                EXPECT_TRUE(isCapital(ws[0][0]));
            }
            // Confirms that a bowler listed without a record really matches nobody in the squad,
            // reserves included, either by full name or as an initial with a surname. A match
            // would mean that the entry should name a slot.
            for (const menus::SquadSlot& s : squad) {
                EXPECT_NE(s.player, name);
                EXPECT_FALSE(names(name, s.player, Form::Initial)) << "a recordless bowler";
            }
        }
    }
}

TEST(BowlerNames, DifferAcrossAllSixtyBowlers) {
    std::set<std::string_view> all;
    for (int t = 0; t < core::kTeamCount; ++t) {
        for (std::string_view name : *menus::bowlersOf(t)) {
            // A repeated name is reported at the point where it recurs, so the message shows which
            // one it is, while the total below confirms ten teams of six.
            EXPECT_TRUE(all.insert(name).second) << name;
        }
    }
    EXPECT_EQ(all.size(), 60u);
}

}  // namespace
