// The record table as a whole: how many players of each kind it holds, and the forms and rules
// that every record keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "menus/player_records.h"
#include "menus/squads.h"

namespace {

using core::PlayerRecord;

// The table is built on the first call and then kept for the whole run, so references, addresses
// and pointers into it stay valid across tests, and the tests can compare a found record by
// address.
const std::vector<PlayerRecord>& table() {
    static const std::vector<PlayerRecord> list = menus::makePlayerRecords();
    return list;
}

// The code points of a UTF-8 text; a malformed sequence yields 0xFFFD.
std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length of the sequence. A stray continuation byte such
        // as 0xA9 (10101001) fits none of the four patterns and gives 0, which the next check
        // turns into 0xFFFD.
        std::size_t n = b < 0x80           ? 1
                        : (b >> 5) == 0x6  ? 2
                        : (b >> 4) == 0xE  ? 3
                        : (b >> 3) == 0x1E ? 4
                                           : 0;
        // A sequence cut off by the end of the text is handled like a bad lead byte. Stepping on
        // by a single byte keeps the loop moving and lets it pick up again at the next valid lead.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. The bytes 0xC3 0xA9 give 3 first, then (3 << 6) | 0x29 = 0xE9, an
        // accented e.
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// A letter of the Latin alphabets, plain or accented.
bool isLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // The range runs from the accented Latin-1 letters to the end of Latin Extended-B. The
    // multiplication sign 0xD7 and the division sign 0xF7 lie inside it and are taken out. 0xFFFD
    // lies outside, so a name that decodes badly fails the letter check.
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// Splits at single spaces and keeps empty pieces, so a leading, trailing or doubled space shows up
// as an empty word. The results are views into the argument and must not outlive its text.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // The comparison includes the end position so that a trailing space still gives its empty last
    // word: "A " yields "A" and "". An empty text yields one empty word.
    while (start <= s.size()) {
        // After the last space the search returns npos, which the minimum brings back to the end
        // of the text.
        const std::size_t end = std::min(s.find(' ', start), s.size());
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The record whose role is ours to choose: the player of Bangladesh's default slot 5.
std::string_view freeRolePlayer() {
    // Slots are numbered from 1 but stored from 0, so index 4 is slot 5.
    return (*menus::squadOf(8))[4].player;
}

// The pointer to member lets one counting function test whichever text element a row names, so a
// new tally needs only a new row.
struct Tally {
    std::string PlayerRecord::*element;
    std::string_view value;
    int expected;
};

int countOf(const Tally& t, bool skipFreeRole = false) {
    return static_cast<int>(
        std::count_if(table().begin(), table().end(), [&](const PlayerRecord& r) {
            // The record whose role is free is left out by name, so the role tallies hold whatever
            // role it is given.
            if (skipFreeRole && r.playerName == freeRolePlayer()) return false;
            return r.*t.element == t.value;
        }));
}

TEST(PlayerRecords, HoldEveryPlayerOnce) {
    ASSERT_EQ(table().size(), menus::kPlayerCount);
    // Inserting a name already in the set reports false, so a duplicate is named in the failure
    // instead of only upsetting a total.
    std::set<std::string> names;
    for (const PlayerRecord& r : table()) {
        EXPECT_TRUE(names.insert(r.playerName).second) << "two records named " << r.playerName;
    }
}

TEST(PlayerRecords, MeetEveryTallyOfTheTable) {
    // The rows for each element add up to 303, for instance 229 right-handers and 74 left-handers,
    // so a record with an unlisted value leaves some tally short. The skin colour sums start from
    // whole countries and move six players from white to brown.
    const std::vector<Tally> tallies{
        {&PlayerRecord::countryCode, "IND", 120},
        {&PlayerRecord::countryCode, "AUS", 36},
        {&PlayerRecord::countryCode, "SA", 24},
        {&PlayerRecord::countryCode, "SRI", 21},
        {&PlayerRecord::countryCode, "NZ", 19},
        {&PlayerRecord::countryCode, "PAK", 18},
        {&PlayerRecord::countryCode, "WI", 18},
        {&PlayerRecord::countryCode, "ENG", 16},
        {&PlayerRecord::countryCode, "NED", 16},
        {&PlayerRecord::countryCode, "BAN", 15},
        {&PlayerRecord::isForeign, "false", 120},
        {&PlayerRecord::isForeign, "true", 183},
        {&PlayerRecord::battingHand, "right", 229},
        {&PlayerRecord::battingHand, "left", 74},
        {&PlayerRecord::isBowler, "true", 188},
        {&PlayerRecord::isBowler, "false", 115},
        {&PlayerRecord::bowlingStyle, "Right-arm off break", 65},
        {&PlayerRecord::bowlingStyle, "Right-arm medium-fast", 47},
        {&PlayerRecord::bowlingStyle, "Right-arm medium", 46},
        {&PlayerRecord::bowlingStyle, "none", 31},
        {&PlayerRecord::bowlingStyle, "Slow left-arm orthodox", 28},
        {&PlayerRecord::bowlingStyle, "Right-arm fast-medium", 26},
        {&PlayerRecord::bowlingStyle, "Leg break", 21},
        {&PlayerRecord::bowlingStyle, "Right-arm fast", 13},
        {&PlayerRecord::bowlingStyle, "Left-arm fast-medium", 10},
        {&PlayerRecord::bowlingStyle, "Left-arm medium-fast", 6},
        {&PlayerRecord::bowlingStyle, "Legbreak googly", 5},
        {&PlayerRecord::bowlingStyle, "Left-arm fast", 3},
        {&PlayerRecord::bowlingStyle, "Left-arm medium", 2},
        {&PlayerRecord::category, "Top Order", 95},
        {&PlayerRecord::category, "Level Four", 92},
        {&PlayerRecord::category, "Level Two", 51},
        {&PlayerRecord::category, "Level Three", 40},
        {&PlayerRecord::category, "Level Six", 20},
        {&PlayerRecord::category, "Level Five", 5},
        {&PlayerRecord::skinColour, "brown", 120 + 15 + 18 + 21 + 18 + 6},
        {&PlayerRecord::skinColour, "white", 36 + 16 + 19 + 24 + 16 - 6},
    };
    for (const Tally& t : tallies) {
        EXPECT_EQ(countOf(t), t.expected) << t.value;
    }
}

TEST(PlayerRecords, MeetTheRoleTalliesBesideTheOneRoleLeftFree) {
    // These rows add up to 302, one below the 303 of the other tallies, because the free role is
    // not counted.
    const std::vector<Tally> tallies{
        {&PlayerRecord::role, "bowler", 116},        {&PlayerRecord::role, "batsman", 72},
        {&PlayerRecord::role, "batsman/bowler", 62}, {&PlayerRecord::role, "wicketkeeper", 34},
        {&PlayerRecord::role, "bowler/batsman", 18},
    };
    for (const Tally& t : tallies) {
        EXPECT_EQ(countOf(t, true), t.expected) << t.value;
    }
    // The record left out above must still exist and hold one of the five known roles; which one
    // is not fixed.
    const PlayerRecord* free = menus::findRecord(table(), freeRolePlayer());
    ASSERT_NE(free, nullptr);
    const std::set<std::string> roles{"batsman", "bowler", "batsman/bowler", "bowler/batsman",
                                      "wicketkeeper"};
    EXPECT_TRUE(roles.count(free->role)) << free->role;
}

// The bowler flag is given player by player and may differ from what the role suggests, but
// only in the directions the game knows: bowling roles that don't bowl, and one batsman who does.
TEST(PlayerRecords, TellBowlersByTheirFlagNotTheirRole) {
    int batsmenWhoBowl = 0, bowlingRolesWhoDont = 0;
    for (const PlayerRecord& r : table()) {
        if (r.playerName == freeRolePlayer()) continue;
        // "bowler/batsman" is left out here because the check below ties that role to a true flag,
        // so it has no exceptions to count.
        const bool bowlingRole = r.role == "bowler" || r.role == "batsman/bowler";
        if (r.role == "batsman" && r.isBowler == "true") ++batsmenWhoBowl;
        if (bowlingRole && r.isBowler == "false") ++bowlingRolesWhoDont;
        if (r.role == "wicketkeeper" || r.role == "bowler/batsman") {
            EXPECT_EQ(r.isBowler, r.role == "wicketkeeper" ? "false" : "true") << r.playerName;
        }
    }
    EXPECT_EQ(batsmenWhoBowl, 1);
    EXPECT_GT(bowlingRolesWhoDont, 0);
}

TEST(PlayerRecords, NameAStyleForEveryBowler) {
    int silent = 0, styledNonBowlers = 0;
    for (const PlayerRecord& r : table()) {
        if (r.bowlingStyle == "none") {
            EXPECT_EQ(r.isBowler, "false") << r.playerName << " bowls without a style";
            ++silent;
        } else if (r.isBowler == "false") {
            ++styledNonBowlers;
        }
    }
    // The two counts split the records that don't bowl: 31 without a style and 84 with one make
    // the 115 "false" flags in the tallies.
    EXPECT_EQ(silent, 31);
    EXPECT_EQ(styledNonBowlers, 84);
}

// Records that no squad names: they are never reached, but they complete the table.
TEST(PlayerRecords, HoldTheRecordsOutsideTheSquadsByCountry) {
    // The names are copied into strings so that the records' own names can be looked up in the set
    // directly.
    std::set<std::string> inSquads;
    for (int t = 0; t < core::kTeamCount; ++t) {
        for (const menus::SquadSlot& s : *menus::squadOf(t)) inSquads.insert(std::string(s.player));
    }
    // Each count is the country's tally less its fifteen squad players: 120 - 15 = 105 for IND,
    // and 15 - 15 = 0 for BAN.
    const std::vector<std::pair<std::string_view, int>> expected{
        {"IND", 105}, {"AUS", 21}, {"SA", 9},  {"SRI", 6}, {"NZ", 4},
        {"PAK", 3},   {"WI", 3},   {"ENG", 1}, {"NED", 1}, {"BAN", 0}};
    int outside = 0;
    for (const auto& [code, count] : expected) {
        const int n = static_cast<int>(
            std::count_if(table().begin(), table().end(), [&](const PlayerRecord& r) {
                return r.countryCode == code && !inSquads.count(r.playerName);
            }));
        EXPECT_EQ(n, count) << code;
        outside += n;
    }
    // The 303 records less the 150 in the squads leave 153. This total also catches a country row
    // dropped from the list above.
    EXPECT_EQ(outside, 153);
}

TEST(PlayerRecords, NamesTakeTheAllowedForms) {
    int notTwoWords = 0;
    for (const PlayerRecord& r : table()) {
        // Length is measured in code points, not bytes, so an accented letter counts once although
        // UTF-8 stores it in two bytes.
        const std::vector<char32_t> cps = codePoints(r.playerName);
        EXPECT_GE(cps.size(), 8u) << r.playerName;
        EXPECT_LE(cps.size(), 21u) << r.playerName;
        for (char32_t c : cps) {
            EXPECT_TRUE(isLetter(c) || c == ' ' || c == '-')
                << r.playerName << " holds U+" << std::hex << static_cast<std::uint32_t>(c);
        }
        const std::vector<std::string_view> ws = words(r.playerName);
        EXPECT_GE(ws.size(), 1u) << r.playerName;
        EXPECT_LE(ws.size(), 4u) << r.playerName;
        // An empty word means a space at either end of the name or two in a row, which the
        // character check above lets through.
        for (std::string_view w : ws) EXPECT_FALSE(w.empty()) << '"' << r.playerName << '"';
        if (ws.size() != 2) ++notTwoWords;
    }
    EXPECT_EQ(notTwoWords, 9);
}

TEST(PlayerRecords, KeepTheRulesThatTieElementsTogether) {
    const std::set<std::string> hands{"right", "left"}, skins{"white", "brown"},
        flags{"true", "false"};
    const std::set<std::string_view> brownCountries{"BAN", "IND", "PAK", "SRI", "WI"};
    for (const PlayerRecord& r : table()) {
        SCOPED_TRACE(r.playerName);
        // The elements are texts, so the flag is compared with the words "true" and "false", not
        // with a bool.
        EXPECT_EQ(r.isForeign, r.countryCode == "IND" ? "false" : "true");
        EXPECT_TRUE(hands.count(r.battingHand)) << r.battingHand;
        EXPECT_TRUE(flags.count(r.isBowler)) << r.isBowler;
        EXPECT_TRUE(skins.count(r.skinColour)) << r.skinColour;
        // The rule runs one way only: players of other countries may be of either colour, and the
        // next test counts the brown ones.
        if (brownCountries.count(r.countryCode)) {
            EXPECT_EQ(r.skinColour, "brown");
        }

        EXPECT_FALSE(r.shirtNumber.empty());
        EXPECT_LE(r.shirtNumber.size(), 3u);
        // This check holds for an empty text too, which is why emptiness is ruled out separately
        // above.
        EXPECT_TRUE(std::all_of(r.shirtNumber.begin(), r.shirtNumber.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) << r.shirtNumber;

        const auto category = core::kBatsmanCategory.parse(r.category);
        // A category that doesn't parse ends the test here, because the parsed value is
        // dereferenced below.
        ASSERT_TRUE(category.has_value()) << r.category;
        ASSERT_TRUE(core::kBatsmanCategory.parse(r.categoryAlt).has_value()) << r.categoryAlt;
        // The second entry has no "Level Six": a player with that category carries "Top Order"
        // there, and the spare entry repeats the second one.
        EXPECT_NE(r.categoryAlt, "Level Six");
        if (*category == core::BatsmanCategory::LevelSix) {
            EXPECT_EQ(r.categoryAlt, "Top Order");
        }
        EXPECT_EQ(r.categorySpare, r.categoryAlt);
    }
    // Beside the "Level Six" players, one record bats differently under the second entry.
    const int otherwise =
        static_cast<int>(std::count_if(table().begin(), table().end(), [](const PlayerRecord& r) {
            return r.category != "Level Six" && r.categoryAlt != r.category;
        }));
    // The squad tests place this record in Australia's slot 7, "Top Order" with "Level Two" as its
    // second entry.
    EXPECT_EQ(otherwise, 1);
}

TEST(PlayerRecords, AreBrownOutsideTheBrownCountriesOnlyWhereCounted) {
    // The counts add up to the six players that the skin colour tallies move from white to brown.
    // The zero rows pin NZ and NED as wholly white.
    const std::vector<std::pair<std::string_view, int>> brown{
        {"AUS", 1}, {"ENG", 2}, {"SA", 3}, {"NZ", 0}, {"NED", 0}};
    for (const auto& [code, count] : brown) {
        const int n = static_cast<int>(
            std::count_if(table().begin(), table().end(), [&](const PlayerRecord& r) {
                return r.countryCode == code && r.skinColour == "brown";
            }));
        EXPECT_EQ(n, count) << code;
    }
}

TEST(PlayerRecords, AreFoundByTheirExactName) {
    const PlayerRecord& some = table()[table().size() / 2];
    // Comparing addresses shows that the search returns the element of the given table itself and
    // not a copy.
    EXPECT_EQ(menus::findRecord(table(), some.playerName), &some);
    std::string upper = some.playerName;
    // Only plain letters are raised, by taking 32 from their code ('a' 97 becomes 'A' 65). Bytes
    // of accented letters stay as they are, so the text remains valid UTF-8.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    EXPECT_EQ(menus::findRecord(table(), upper), nullptr);
    EXPECT_EQ(menus::findRecord(table(), some.playerName + " "), nullptr);
    EXPECT_EQ(menus::findRecord(table(), ""), nullptr);
    EXPECT_EQ(menus::findRecord({}, some.playerName), nullptr);
}

}  // namespace
