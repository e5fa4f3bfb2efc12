#pragma once
// The rules of the strength model and of the outcome selection as pure functions: the
// controller's operations only read their fields, apply these and write the results back.

#include <optional>
#include <string_view>

#include "core/types.h"
#include "outcomes/outcome_table.h"

namespace strength {

// --- confidence ---------------------------------------------------------------------------

// A batsman's confidence from his runs in the match. The bands climb Medium -> High -> Low in
// waves of about fifty runs; scores between the bands, and all very long innings, are Low.
core::Level3 batsmanConfidence(int runs);

// A bowler's confidence from his completed overs and his economy; none when the economy lies in
// a gap (above 2 and below 3, above 6 and below 7, or not a number), where he keeps his level.
std::optional<core::Level3> bowlerConfidence(int completedOvers, double economy);
// The same, falling back on the level he had.
core::Level3 bowlerConfidence(int completedOvers, double economy, core::Level3 previous);

// --- points and totals ----------------------------------------------------------------------

int ratingPoints(core::RatingLevel level);  // 0 .. 4
int levelPoints(core::Level3 level);        // confidence and form, 0 .. 2

// One player's share of a total.
struct Points {
    int rating = 0;
    int confidence = 0;
    int form = 0;
};
Points pointsOf(core::RatingLevel rating, core::Level3 confidence, core::Level3 form);
int strengthTotal(const Points& points, int weatherPoint, int teamPoint);

// --- outcome selection --------------------------------------------------------------------

// Batting total minus bowling total onto the table's rows: 7 and more fold onto Seven, -4 and
// less onto Minus4.
outcomes::DifferenceRow differenceRow(int difference);
// The row a category plays at that difference: only Top Order and Level Six have rows above
// Four; the others play their Four row there.
outcomes::DifferenceRow rowForCategory(outcomes::DifferenceRow row,
                                       core::BatsmanCategory category);

// What a shot that reached the selection does, by the free-hit flags.
enum class Gate {
    FreeHit,  // a free hit is pending on a delivery that is no no-ball: settle it
    Select,   // no free hit pending: select the outcome row
    Nothing,  // a free hit waits for a legal delivery, or the flags hold no known values
};
Gate freeHitGate(int freehit, bool noBallBool, int shotHitCheck);

// The cell of the table that a shot selects, or none when an axis holds a value without rows
// (a category text that is none of the six, a no-ball or wide as the ball level).
std::optional<outcomes::OutcomeKey> selectRow(int difference, std::string_view batsmanNumber,
                                              core::BallLevel ball, core::ShotKind shot);

}  // namespace strength
