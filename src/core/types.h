/*
 * Ties each enumeration to its strings by position alone: an enumerator's value is the index of
 * its text in a constexpr table. Calling the table turns a value into text, and parse scans the
 * same table to go back. The teams sit in a similar array, which teamAt reads with a bounds check.
 * All of it is constant, so no set-up call has to come first.
 */
#pragma once
// The game's shared vocabulary: the ten teams and every level, choice and setting, each with the
// exact text the game shows and compares.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

// --- teams ----------------------------------------------------------------------------------

struct Team {
    // Equals the row's position in kTeams; inserting or moving a row means renumbering, or
    // teamAt(i)->index stops being i.
    int index;
    std::string_view name;
    std::string_view code;
    std::string_view nameUpper;
    std::string_view fieldSuffix;  // the suffix that per-team families carry, e.g. "NewZealand"
};

inline constexpr std::array<Team, 10> kTeams{{
    {0, "Australia", "AUS", "AUSTRALIA", "Australia"},
    {1, "England", "ENG", "ENGLAND", "England"},
    {2, "India", "IND", "INDIA", "India"},
    {3, "New Zealand", "NZ", "NEW ZEALAND", "NewZealand"},
    {4, "Pakistan", "PAK", "PAKISTAN", "Pakistan"},
    {5, "South Africa", "SA", "SOUTH AFRICA", "SouthAfrica"},
    {6, "Sri Lanka", "SRI", "SRI LANKA", "SriLanka"},
    {7, "West Indies", "WI", "WEST INDIES", "WestIndies"},
    {8, "Bangladesh", "BAN", "BANGLADESH", "Bangladesh"},
    {9, "Netherlands", "NED", "NETHERLANDS", "Netherlands"},
}};
inline constexpr int kTeamCount = static_cast<int>(kTeams.size());

// The team with this index, or none outside 0..9.
inline const Team* teamAt(int index) {
    // The range test comes before the cast, since -1 as a size_t would be a huge index. The
    // pointer is to static storage, so callers don't free it.
    return index >= 0 && index < kTeamCount ? &kTeams[static_cast<std::size_t>(index)] : nullptr;
}

// --- levels, choices and settings -----------------------------------------------------------
// Each enumeration lists its values in the game's own order; `text` gives the exact text.

template <class E, std::size_t N>
struct Texts {
    // Too few strings still compile, leaving empty views at the end.
    std::array<std::string_view, N> texts;
    // Unchecked: a value cast from an int outside 0..N-1 would read past the array.
    constexpr std::string_view operator()(E e) const { return texts[static_cast<std::size_t>(e)]; }
    constexpr std::optional<E> parse(std::string_view t) const {
        for (std::size_t i = 0; i < N; ++i) {
            // The match is exact, case and spaces included: kBallLevel finds "wideBall" but not
            // "WideBall".
            if (texts[i] == t) return static_cast<E>(i);
        }
        return std::nullopt;
    }
    static constexpr std::size_t size() { return N; }
};

// Scored 0..4 in this order.
enum class RatingLevel { Low, LowMedium, Medium, MediumHigh, High };
inline constexpr Texts<RatingLevel, 5> kRatingLevel{
    {"Low", "LowMedium", "Medium", "MediumHigh", "High"}};

// Form and confidence, scored 0..2 in this order.
enum class Level3 { Low, Medium, High };
// Shares words with kRatingLevel at other positions: "High" is 2 here but 4 there, so parse with
// the table of the right scale.
inline constexpr Texts<Level3, 3> kLevel3{{"Low", "Medium", "High"}};

enum class LightColour { Green, GreenAmber, Amber, AmberRed, Red };
inline constexpr Texts<LightColour, 5> kLightColour{
    {"Green", "GreenAmber", "Amber", "AmberRed", "Red"}};

enum class Weather {
    Sunny,
    SunnySpellsToSunny,
    SunnySpells,
    SunnySpellsToOvercast,
    SunnySpellsToVeryOvercast,
    VeryOvercast
};
inline constexpr Texts<Weather, 6> kWeather{{"Sunny", "Sunny Spells to Sunny", "Sunny Spells",
                                             "Sunny Spells to Overcast",
                                             "Sunny Spells to Very Overcast", "Very Overcast"}};

enum class BallLevel { Poor, Good, Dangerous, NoBall, WideBall };
inline constexpr Texts<BallLevel, 5> kBallLevel{{"Poor", "Good", "Dangerous", "NoBall", "wideBall"}};

enum class BallSide { Offside, Legside };
inline constexpr Texts<BallSide, 2> kBallSide{{"Offside", "Legside"}};

enum class ShotKind { Defensive, Controlled, Risky };
inline constexpr Texts<ShotKind, 3> kShotKind{{"Defensive", "Controlled", "Risky"}};

// Leg comes first here, while BallSide starts with Offside; casting one to the other would swap
// the sides.
enum class ShotSide { Leg, Off };
inline constexpr Texts<ShotSide, 2> kShotSide{{"LEG", "OFF"}};

enum class BatsmanCategory { TopOrder, LevelTwo, LevelThree, LevelFour, LevelFive, LevelSix };
inline constexpr Texts<BatsmanCategory, 6> kBatsmanCategory{
    {"Top Order", "Level Two", "Level Three", "Level Four", "Level Five", "Level Six"}};

enum class GameSpeed { Beginner, Slow, Medium, Fast, Classic };
inline constexpr Texts<GameSpeed, 5> kGameSpeed{{"Beginner", "Slow", "Medium", "Fast", "Classic"}};

enum class Difficulty { Easy, Medium, Hard, Full };
inline constexpr Texts<Difficulty, 4> kDifficulty{{"Easy", "Medium", "Hard", "Full"}};

// The values are positions, not overs: Twenty is 2.
enum class OversSetting { Five, Ten, Twenty };
inline constexpr Texts<OversSetting, 3> kOversSetting{{"5 Overs", "10 Overs", "20 Overs"}};

enum class Competition { Ardentia, Ardentia16 };
inline constexpr Texts<Competition, 2> kCompetition{{"Ardentia", "Ardentia 16"}};

}  // namespace core
