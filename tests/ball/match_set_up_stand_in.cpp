/*
 * Puts a game straight into the state of a match about to begin, without playing through the
 * menus. It writes the choices and squads first, then tidies the screen, fills in the strength
 * figures, clears the counters and sets weather and target, and last lets the game's own methods
 * start play. The order matters, because some steps read values left from the previous match
 * before later steps clear them. The match screen has to be open already, since its nodes are
 * looked up by path.
 */
#include "match_set_up_stand_in.h"

#include <array>
#include <string_view>

namespace balltest {

using core::GameController;
using core::Level3;
using core::RatingLevel;

namespace {

// Six balls to the over, so "5 Overs" gives 30. The text must match exactly; anything but the two
// shorter settings counts as twenty overs, 120 balls.
int ballsOf(const std::string& overs) {
    if (overs == "5 Overs") return 30;
    if (overs == "10 Overs") return 60;
    return 120;
}

void hide(GameController& game, std::string_view path) {
    game.stage().at(path).hide();
}

}  // namespace

void standInMatchSetUp(GameController& game, const MatchOptions& o) {
    // These are references, so the assignments below change the live game and not a copy.
    core::RunState& run = game.run;
    core::MatchState& m = game.match;
    core::BallState& b = game.ball;

    // What the menus and the squad screen leave behind.
    run.iLeague1 = o.battingTeam;
    // Read before the next line overwrites it, because the team points further down depend on who
    // the last opponent was.
    const int previousOpponent = run.iLeague2;
    run.iLeague2 = o.bowlingTeam;
    run.gameArray.assign(core::kGameSpeed.texts.begin(), core::kGameSpeed.texts.end());
    run.gameLeague = static_cast<int>(o.speed);
    run.ardentiaLeague = o.competition;
    // Without this, a second match on the same game would add eleven more players to the list.
    run.batsmenList.clear();
    for (int n = 1; n <= 11; ++n) {
        const Player& p = player(n);
        core::PlayerRecord r;
        r.playerName = p.name;
        r.shirtNumber = p.shirt;
        r.category = p.category;
        r.categoryAlt = p.categoryAlt;
        // Appending in batting order puts position n at index n - 1.
        run.batsmenList.push_back(r);
    }
    for (int t = 0; t < core::kTeamCount; ++t) {
        for (int k = 1; k <= 6; ++k) run.bowlerTeam[t][k] = bowlerName(t, k);
    }

    // The panels that belong to the end of a ball or of a match are down, the pre-ball panel's
    // lights all dark; the intro and fixture panels go with a tap.
    for (const char* side : {"bat", "bow"}) {
        // The two sides and eleven lights make 22 names, such as "batRatingGreen_mc".
        for (const char* light :
             {"RatingGreen_mc", "RatingGreenAmber_mc", "RatingAmber_mc", "RatingAmberRed_mc",
              "RatingRed_mc", "ConfGreen_mc", "ConfAmber_mc", "ConfRed_mc", "FormGreen_mc",
              "FormAmber_mc", "FormRed_mc"}) {
            hide(game, std::string(side) + light);
        }
    }
    for (const char* p : {"form_txt",
                          "confidence_txt",
                          "rating_txt",
                          "fielding_txt",
                          "batsmanText_mc",
                          "bowlerText_mc",
                          "fieldDefensive_mc",
                          "fieldOrthodox_mc",
                          "fieldAttacking_mc",
                          "battingButtons_txt",
                          "bowlingButtons_txt",
                          "Timer_txt",
                          "matchsummary_mc",
                          "out_mc",
                          "celebration_mc",
                          "partnership_mc",
                          "scoreboardBatting_mc",
                          "scoreboardBowling_mc",
                          "table_mc",
                          "H1shotforward",
                          "L1shotforward_mc",
                          "H1shotforwardSix_mc",
                          "L1shotforwardSix_mc",
                          "intro_mc.sunny_mc",
                          "intro_mc.sunnyspells_mc",
                          "intro_mc.overcast_mc"}) {
        hide(game, p);
    }
    game.stage().textAt("outcome_txt").setText(" ");
    game.stage().textAt("display").setText(" ");
    // The screen and m.target, set near the end, both take their value from o.target and have to
    // agree.
    game.stage().textAt("scoreBox_mc.target_txt").setText(std::to_string(o.target));
    game.stage().textAt("scoreBox_mc.totalscore_txt").setText("0");
    game.stage().textAt("scoreBox_mc.totalwickets_txt").setText("0");
    game.stage().textAt("over_txt").setText("0");
    game.stage()
        .textAt("scoreBox_mc.abrTeamNameBatting_mc")
        .setText(std::string(core::kTeams[static_cast<std::size_t>(o.battingTeam)].code));
    game.stage()
        .textAt("scoreBox_mc.abrTeamNameBowling_mc")
        .setText(std::string(core::kTeams[static_cast<std::size_t>(o.bowlingTeam)].code));
    // The handler keeps a reference to the game, so the game must outlive this binding.
    game.stage().at("hold_mc").bind(
        stage::InputKind::Tap, "holdStrikeClicked",
        [&game](const stage::InputEvent& e) { game.holdStrikeClicked(e); });
    // A fixture panel takes its notes with it.
    stage::Node* notes = game.stage().find("fixtureNotes_mc");
    // A panel that is not found is skipped, so the set-up works whether or not the fixture panels
    // are present.
    for (const char* p : {"intro_mc", "fixturesGroup1_mc", "fixturesGroup2_mc"}) {
        if (stage::Node* panel = game.stage().find(p)) {
            // Comparing through a string_view compares the characters; two plain char pointers
            // would compare addresses.
            const bool fixtures = std::string_view(p) != "intro_mc";
            // The node pointers are copied into the handler and must stay valid for as long as it
            // is bound. The notes may be null, so they are tested when the tap comes.
            panel->bind(stage::InputKind::Tap, "standInHide",
                        [panel, notes, fixtures](const stage::InputEvent&) {
                            panel->hide();
                            if (fixtures && notes) notes->hide();
                        });
        }
    }

    // The strength model.
    m.battingRatingsScore = m.bowlingRatingsScore = 0;
    m.battingConfidenceScore = m.bowlingConfidenceScore = 0;
    m.battingFormScore = m.bowlingFormScore = 0;
    m.battingRatingsScoreTotal = m.bowlingRatingsScoreTotal = 0;
    m.battingbowlingRatingsScoreDifference = 0;
    for (core::Bowler& bw : m.bowlers) bw.economy = 0;
    for (int n = 1; n <= 11; ++n) m.batsmen[n].rating = player(n).rating;
    m.teamPointsToBeAddedBatting = 0;
    m.teamPointsToBeAddedBowling = 0;
    // Extra points exist in competition 0 alone. Batting team 6 gets a batting point whatever came
    // before, but team 7 gets it only if its last opponent was not team 6: after team 3 it has 1,
    // after team 6 it has 0. Teams 8 and 9 get a bowling point instead.
    if (run.ardentiaLeague == 0) {
        if (o.battingTeam == 6 || (o.battingTeam == 7 && previousOpponent != 6)) {
            m.teamPointsToBeAddedBatting = 1;
        }
        if (o.battingTeam == 8 || o.battingTeam == 9) m.teamPointsToBeAddedBowling = 1;
    }
    // Runs after the economies are zeroed but before the bowlers' new ratings and form are
    // written.
    game.workOutBowlerConfidence();
    for (int k = 1; k <= 6; ++k) {
        m.bowlers[k].rating = bowlerRating(o.bowlingTeam, k);
        m.bowlers[k].form = o.bowlerForm;
    }
    // Has to stay above the counters section, which sets the batsmen's totals back to zero.
    game.workOutConfidence();  // from the runs of the match before
    for (int n = 1; n <= 11; ++n) {
        m.batsmen[n].form = o.batsmanForm;
        m.batsmen[n].name = batsmanName(n);
    }
    // Positions 3 to 11 in reverse, so the next man in is at the back. The openers are left out
    // because they take the two ends just below.
    m.nextBatsmanArray = {"b11", "b10", "b9", "b8", "b7", "b6", "b5", "b4", "b3"};
    // The striker is known by name, and the fixture's striker() finds him by comparing names, so
    // the names must be filled in first and be distinct.
    m.batsmanScoringEnd = m.batsmen[1].name;
    m.batsmanNonScoringEnd = m.batsmen[2].name;
    for (int k = 1; k <= 6; ++k) m.bowler[k] = "bowler" + std::to_string(k);
    m.battingteam1 = std::string(core::kTeams[static_cast<std::size_t>(o.battingTeam)].name);
    m.bowlingteam2 = std::string(core::kTeams[static_cast<std::size_t>(o.bowlingTeam)].name);

    // Counters and flags.
    m.count = 4;
    m.bowlingTimer = game.stage().makeTimer(1000, m.count);
    m.bowlingTimer->reset();
    m.totalScore = m.totalWickets = m.totalOver = m.totalBalls = 0;
    for (core::Batsman& bt : m.batsmen) {
        bt.totalScore = bt.oneScore = bt.totalBalls = bt.oneBalls = 0;
        bt.total4Balls = bt.one4Balls = bt.total6Balls = bt.one6Balls = 0;
        bt.partnership = 0;
        bt.reached50 = bt.reached100 = false;
    }
    for (core::Bowler& bw : m.bowlers) bw.totalBalls = bw.oneBall = bw.totalScore = bw.oneScore = 0;
    m.ovBall.fill(core::BallMark::ofRuns(0));
    m.oneScore = m.totalScoreBatsman = m.oneExtra = 0;
    m.totalScoreWide = m.oneScoreWide = m.totalScoreNoBall = m.oneScoreNoBall = 0;
    m.totalScoreBye = m.oneScoreBye = m.totalScoreLegBye = m.oneScoreLegBye = 0;
    m.totalTotalFours = m.onetotalFours = m.totalTotalSixes = m.onetotalSixes = 0;
    m.totalFallOfWicket.fill(0);
    m.partnershipTotal = 0;
    m.partnershipReachedBoolean = m.partnershipreached50 = m.partnershipreached100 = false;
    m.oversSelected = o.overs;
    m.ballsToChase = ballsOf(o.overs);
    b.holdStrikeBool = false;
    m.freehit = 0;
    b.noBallBool = false;
    b.shotHitCheck = b.shotPlayedButMissed = 0;
    m.endGame = m.battingteamWins = m.bowlingteamWins = 0;
    b.trayArrayBall.clear();
    b.trayBallHeight.clear();
    b.shotDefensive = core::ShotKind::Defensive;
    b.shotControlled = core::ShotKind::Controlled;
    b.shotRisky = core::ShotKind::Risky;
    // Competition 1 reads the alternative category. For the first batsman both are "Top Order", so
    // the choice makes no difference with this eleven.
    m.batsmanNumber = std::string(o.competition == 1 ? player(1).categoryAlt : player(1).category);

    // Weather and target.
    m.weather = o.weather;
    // At most one of the two effects is 1. "Sunny Spells" and "Sunny Spells to Overcast" match
    // neither test and favour nobody.
    m.weatherEffectBatting = (o.weather == "Sunny" || o.weather == "Sunny Spells to Sunny") ? 1 : 0;
    m.weatherEffectBowling =
        (o.weather == "Sunny Spells to Very Overcast" || o.weather == "Very Overcast") ? 1 : 0;
    m.target = o.target;
    // Called once the target, the balls to chase and the zeroed totals are in place.
    game.calculateRR();

    // Follows the assignment of m.weather, and StartGame comes after the rest of the match state
    // has been filled in.
    game.pickWeather();
    game.StartGame();

    // The resets from here on come after StartGame, so they overwrite anything it leaves in these
    // fields.
    for (core::Bowler& bw : m.bowlers) {
        bw.wickets = 0;
        bw.mdns = 0;
        bw.totalOver = 0;
    }
    for (core::Batsman& bt : m.batsmen) bt.skinBool = false;
    m.extrasTotal = 0;
    run.playoffBool = false;
}

// Opens the screen first because the set-up hides, writes to and binds nodes on it. The
// play-script driver does not need this function: it hands standInMatchSetUp to the screen's own
// definition.
void startMatch(GameController& game, const MatchOptions& options) {
    game.stage().gotoScreen(core::MatchScreen);
    standInMatchSetUp(game, options);
}

}  // namespace balltest
