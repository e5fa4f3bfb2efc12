#pragma once
// The whole state of the game, grouped by how long it lives:
//   RunState    from start-up to the end of the run: settings, squad data, the tournament;
//   MatchState  reset by every match set-up: the innings, the eleven, the six bowlers;
//   BallState   written and read within one ball: the delivery and the shot.
// Every field starts from an explicit value chosen so that the game behaves as it should when a
// field is read before anything has written it (for example, no bowler slot before the first
// ball of a run, so no bowler points on that ball).
//
// Numbered families are one Family under the family's stem, indexed as the game numbers them
// (`match.totalScoreBatsman` is the single field; the per-position runs are
// `match.batsmen[n].totalScore`, since that stem is taken).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/family.h"
#include "core/types.h"
#include "stage/art.h"
#include "stage/outside.h"
#include "stage/timer.h"

namespace core {

// A mark in the over strip: the runs of a legal delivery, a wicket or a wide.
struct BallMark {
    enum Kind { Runs, Wicket, Wide };
    Kind kind = Runs;
    int runs = 0;  // 0, 1, 2, 3, 4 or 6 for Runs; 0 marks a dot ball or a slot not yet bowled

    static BallMark ofRuns(int r) { return {Runs, r}; }
    static BallMark wicket() { return {Wicket, 0}; }
    static BallMark wide() { return {Wide, 0}; }
    // "0".."6", "w" or "e".
    std::string text() const;
    friend bool operator==(const BallMark&, const BallMark&) = default;
};

// One of the twelve records of a player: the twelve texts of the squad data.
struct PlayerRecord {
    std::string playerName;
    std::string isForeign;      // "true" / "false"
    std::string countryCode;    // a team code
    std::string battingHand;    // "right" / "left"
    std::string isBowler;       // "true" / "false"
    std::string bowlingStyle;   // free text or "none"
    std::string shirtNumber;    // digits, or " "
    std::string role;           // "batsman", "bowler", "batsman/bowler", "bowler/batsman", "wicketkeeper"
    std::string category;       // a BatsmanCategory text, competition entry 0
    std::string categoryAlt;    // the same for entry 1
    std::string categorySpare;  // never read
    std::string skinColour;     // "white" / "brown"
};

struct GroupTableRow {
    std::string name;
    int gms = 0;
    int wins = 0;
    int lost = 0;
    double glsDif = 0;
    int pts = 0;
};

// One of the five teams of a group, by group place 1..5.
struct GroupPlace {
    std::string name;                   // team<T>NameGroup<G>
    int gms = 0;                        // team<T>gmsGroup<G>
    int wins = 0, lost = 0, pts = 0;    // team<T>WinsGroup<G>, ...LostGroup<G>, ...ptsGroup<G>
    double glDif = 0;                   // team<T>GlDifGroup<G>
    Family<int, 4> winsMatch{};         // team<T>Group<G>Winsmatch<s>, fixture slot 1..4
    Family<int, 4> lostMatch{};         // team<T>Group<G>Lostmatch<s>
    Family<int, 4> pointsMatch{};       // team<T>Group<G>Pointsmatch<s>
};

// --- the run --------------------------------------------------------------------------------

struct RunState {
    // Settings, chosen on the intro screen.
    int iLeague1 = 0;  // the user's team, which always bats
    int iLeague2 = 0;  // the current opponent, which always bowls
    std::vector<std::string> leagueArray;
    int iOversSelection = 0;
    std::vector<std::string> overSelectionArray;
    int gameLeague = 0;
    std::vector<std::string> gameArray;
    int ardentiaLeague = 0;
    std::vector<std::string> ardentiaArray;
    int difficultyLeague = 0;
    std::vector<std::string> difficultyArray;

    // Squad data, rebuilt at every entry to the squad screen.
    std::vector<PlayerRecord> batsmenList;
    Family<std::string, 16> squadHolder;   // member 16 is never assigned
    Family<std::string, 16> ratingHolder;  // member 16 is never assigned
    // The Squad: slots 1..16 (entry 16 holds nothing); 1..11 the eleven in batting order.
    Family<std::string, 16> squadArray;
    Family<std::string, 16> ratingArray;
    Family<bool, 16> selected{};
    std::string tempSquad, tempRating, tempbatsmanList;
    bool isBowlerBool = false;
    bool isWicketkeeperBool = false;
    PerBatsman<std::string> skinColourBatsman;  // "white" / "brown", copied at confirm
    PerTeam<PerBowler<std::string>> bowlerTeam;  // bowler<K>Team<Team>: each team's six bowlers
    std::shared_ptr<stage::WebView> webView;     // the ad bar, made anew at each squad screen

    // The tournament.
    int gameNumber = 1;                           // 1..4 group, 5 semi-final, 6 final, 7 won
    Family<std::string, 20, 13> matchResult;      // "<code> Wins"; empty while unknown
    Family<std::vector<std::string>, 20, 13> matchResultArray;
    Family<Family<GroupPlace, 5>, 2> group;       // group[g][t]
    std::vector<GroupTableRow> records, records2;
    PerTeam<double> runRateConstant{};            // ausNRR .. nedNRR
    double battingTeamNRR = 0, bowlingTeamNRR = 0;
    Family<std::string, 4> semi;                  // semi1 .. semi4
    std::vector<std::string> matchResultSemi1Array, matchResultSemi2Array;
    std::string matchResultSemi1, matchResultSemi2, finalOpponent;
    bool playoffBool = false;
    bool finalMadeBool = false;
    bool finalWonBool = false;

    // Carried from match to match, never reset: the bowler of the last over. Empty before the
    // first ball of the run, naming no slot.
    std::string currentBowler;
    std::string currentBowlerCon;  // "bowler1" .. "bowler6"
    // Never reset either; each computation writes them before it reads them.
    double currentRR = 0;
    double currentRRnew = 0;
};

// --- the match ------------------------------------------------------------------------------

struct Batsman {  // one batting position of the user's eleven
    std::string name;  // batsman<N>
    RatingLevel rating = RatingLevel::Low;
    Level3 form = Level3::Low;
    Level3 confidence = Level3::Low;
    int totalScore = 0, oneScore = 0;       // totalScoreBatsman<N>, oneScoreBatsman<N>
    int totalBalls = 0, oneBalls = 0;       // balls faced; the latest step
    int total4Balls = 0, one4Balls = 0;     // fours
    int total6Balls = 0, one6Balls = 0;     // sixes
    int partnership = 0;                    // partnershipBatsman<N>
    bool reached50 = false, reached100 = false;
    bool skinBool = false;                  // batsman<N>SkinBool
};

struct Bowler {  // one bowler slot of the opponent
    RatingLevel rating = RatingLevel::Low;
    Level3 form = Level3::Low;
    Level3 confidence = Level3::High;
    int totalBalls = 0, oneBall = 0;      // legal balls of his current over; the latest step
    int totalScore = 0, oneScore = 0;     // runs conceded off the bat; the latest
    int totalOver = 0;                    // completed overs
    int mdns = 0;                         // maidens
    int wickets = 0;                      // totalScoreWickets<K>
    double economy = 0;                   // bowler<K>Economy; not finite without a completed over
    double economyNew = 0;                // rounded to one decimal for display
};

struct MatchState {
    // The teams.
    std::string oversSelected;  // the OversSetting text of the match
    std::string battingteam1, bowlingteam2;
    PerTeam<PerBatsman<std::string>> batsmanTeam;  // batsman<N>Team<Team>
    std::string venue;

    // The chase.
    int target = 0;
    int targetWickets = 0;
    int ballsToChase = 0;
    int targetToChase = 0;
    int totalScore = 0;
    int totalWickets = 0;
    int totalOver = 0;
    int totalBalls = 0;
    int endGame = 0;
    int battingteamWins = 0, bowlingteamWins = 0;
    double requiredRR = 0, requiredRRnew = 0;
    std::string weather;  // a Weather text; " " once the match has ended
    int weatherEffectBatting = 0, weatherEffectBowling = 0;
    int teamPointsToBeAddedBatting = 0, teamPointsToBeAddedBowling = 0;

    // The strength model, recomputed before every ball.
    int battingRatingsScore = 0, battingConfidenceScore = 0, battingFormScore = 0;
    int bowlingRatingsScore = 0, bowlingConfidenceScore = 0, bowlingFormScore = 0;
    int battingRatingsScoreTotal = 0, bowlingRatingsScoreTotal = 0;
    int battingbowlingRatingsScoreDifference = 0;

    // The eleven and the six bowlers.
    PerBatsman<Batsman> batsmen;
    PerBowler<Bowler> bowlers;
    PerBowler<std::string> bowler;  // the slot words "bowler1" .. "bowler6"
    // The form lists by team (batsman<N>FormArray<Team>, bowler<K>FormArray<Team>); a set-up
    // assigns only those of the two teams of the match.
    PerTeam<PerBatsman<std::vector<Level3>>> batsmanFormArray;
    PerTeam<PerBowler<std::vector<Level3>>> bowlerFormArray;
    std::string batsmanScoringEnd, batsmanNonScoringEnd;
    std::vector<std::string> nextBatsmanArray;  // "b11" .. "b3"; a wicket takes the last
    std::string batsmanScoringEndStorage, batsmanScoringEndReplace;
    std::string batsmanNumber;  // the striker's BatsmanCategory text

    // The over strip, extras, boundaries and the fall of wickets.
    Family<BallMark, 6> ovBall{};
    int extrasTotal = 0;
    int oneScore = 0;
    int totalScoreBatsman = 0;  // runs off the bat since the last wicket
    int oneExtra = 0;
    int totalScoreWide = 0, oneScoreWide = 0;
    int totalScoreNoBall = 0, oneScoreNoBall = 0;
    int totalScoreBye = 0, oneScoreBye = 0, totalScoreLegBye = 0, oneScoreLegBye = 0;
    int totalTotalFours = 0, onetotalFours = 0, totalTotalSixes = 0, onetotalSixes = 0;
    Family<int, 10> totalFallOfWicket{};

    // Partnerships.
    int partnershipTotal = 0;
    std::vector<int> myArrayOfPartners;
    bool partnershipReachedBoolean = false;
    bool partnershipreached50 = false, partnershipreached100 = false;

    // Lists drawn at match set-up.
    std::vector<std::string> trayArrayWeather;
    Family<std::vector<int>, 6, 0> trayArrayTarget;  // by Weather, only the drawn one filled
    std::vector<int> trayArrayTargetWickets;
    unsigned i = 0, j = 0;  // scan positions of the set-up's category lookup

    // A free hit pending: from a no-ball until a later shot's free-hit result is drawn.
    int freehit = 0;

    // The between-ball countdown.
    int count = 4;
    std::shared_ptr<stage::Timer> bowlingTimer;
};

// --- the ball -------------------------------------------------------------------------------

struct BallState {
    BallLevel ball = BallLevel::Poor;
    std::vector<BallLevel> trayArrayBall;
    BallSide ballHeight = BallSide::Offside;
    std::vector<BallSide> trayBallHeight;
    ShotKind shot = ShotKind::Defensive;
    ShotKind shotDefensive = ShotKind::Defensive;
    ShotKind shotControlled = ShotKind::Controlled;
    ShotKind shotRisky = ShotKind::Risky;
    ShotSide ballSideHit = ShotSide::Off;
    int shotHitCheck = 0;
    int shotPlayedButMissed = 0;
    bool noBallBool = false;
    bool holdStrikeBool = false;
};


}  // namespace core
