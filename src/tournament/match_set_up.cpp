// The set-up of every match: one script, run at every entry to the match screen. Its order is
// part of the game: the first ball's confidences follow the previous match's runs and overs
// because they are worked out before those counters are cleared, and every draw takes the
// random number that its place in the order gives it.

#include <array>
#include <string>
#include <vector>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"
#include "tournament/elements.h"
#include "tournament/tables.h"

namespace core {

namespace {

using stage::InputKind;
using tournament::hide;
using tournament::num;
using tournament::show;
using tournament::wire;
using tournament::write;

template <class T>
T drawFrom(GameController& game, const std::vector<T>& list) {
    return list[game.stage().random().pick(list.size())];
}

OversSetting oversOf(const MatchState& match) {
    // The set-up writes the text from the menu's index, so it always parses.
    return kOversSetting.parse(match.oversSelected).value_or(OversSetting::Twenty);
}

std::string fixtureTextPath(const tournament::Fixture& f) {
    return "fixturesGroup" + num(tournament::panelOf(f)) + "_mc.match" + num(f.number) + "_txt";
}

// The six grid fields of a match with a result: 3 points to the winner, none to the loser.
void recordResult(RunState& run, const tournament::Fixture& f, int winner) {
    for (int team : {f.first, f.second}) {
        const tournament::GroupSeat seat = tournament::seatOf(team);
        const int slot = *tournament::slotOf(team, f.number);
        GroupPlace& place = run.group[seat.group][seat.place];
        const bool won = team == winner;
        place.winsMatch[slot] = won ? 1 : 0;
        place.lostMatch[slot] = won ? 0 : 1;
        place.pointsMatch[slot] = won ? 3 : 0;
    }
}

// Step 9: the results drawn at the first match, the grid rewritten from every result, the panels'
// texts, and the user's group opponent.
void fixtureStep(GameController& game) {
    RunState& run = game.run;
    for (const tournament::Fixture& f : tournament::kFixtures) hide(game, fixtureTextPath(f));
    wire(game, "fixturesGroup1_mc", InputKind::Tap, "removeFixture1",
         &GameController::removeFixture1);
    wire(game, "fixturesGroup2_mc", InputKind::Tap, "removeFixture2",
         &GameController::removeFixture2);
    for (const tournament::Fixture& f : tournament::kFixtures) {
        run.matchResultArray[f.number] = {tournament::resultText(f.first),
                                          tournament::resultText(f.second)};
    }
    if (run.gameNumber == 1) {
        // The user's own matches are decided on the field.
        for (const tournament::Fixture& f : tournament::kFixtures) {
            if (tournament::plays(f, run.iLeague1)) continue;
            run.matchResult[f.number] = drawFrom(game, run.matchResultArray[f.number]);
        }
    }
    for (const tournament::Fixture& f : tournament::kFixtures) {
        write(game, fixtureTextPath(f), run.matchResult[f.number]);
    }
    for (const tournament::Fixture& f : tournament::kFixtures) {
        if (const auto winner = tournament::winnerOf(f, run.matchResult[f.number])) {
            recordResult(run, f, *winner);
        }
    }
    if (tournament::isGroupMatch(run.gameNumber)) {
        const int mine = tournament::slotMatch(run.iLeague1, run.gameNumber);
        // Everything played before the user's match is known; the rest stays hidden, although
        // all of it was drawn at the first match.
        for (const tournament::Fixture& f : tournament::kFixtures) {
            if (f.number < mine) show(game, fixtureTextPath(f));
        }
        run.iLeague2 = tournament::opponentIn(tournament::fixture(mine), run.iLeague1);
    }
}

// Step 11: the two teams by name on every panel of the match, the venue, the groups.
void captionStep(GameController& game) {
    RunState& run = game.run;
    MatchState& m = game.match;
    for (const tournament::TeamConstants& c : tournament::kTeamConstants) {
        hide(game, "intro_mc." + std::string(c.flag) + "Left_mc");
        hide(game, "intro_mc." + std::string(c.flag) + "Right_mc");
    }
    for (int g = 1; g <= 2; ++g) {
        for (int t = 1; t <= 5; ++t) {
            GroupPlace& place = run.group[g][t];
            place.name = std::string(tournament::teamOf(tournament::teamAtSeat(g, t)).name);
            place.wins = place.lost = place.pts = 0;
            place.glDif = 0;
        }
    }

    const Team& user = tournament::teamOf(run.iLeague1);
    m.battingteam1 = std::string(user.name);
    run.battingTeamNRR = tournament::constantsOf(user.index).runRate;
    for (const char* board : {"scoreboardBatting_mc", "scoreboardBowling_mc", "matchsummary_mc"}) {
        write(game, std::string(board) + ".scoreboardTeamNameBatting_mc",
              std::string(user.nameUpper));
    }
    write(game, "intro_mc.teamname1_txt", std::string(user.code));
    write(game, "scoreBox_mc.abrTeamNameBatting_mc", std::string(user.code));
    show(game, "intro_mc." + std::string(tournament::constantsOf(user.index).flag) + "Left_mc");
    m.venue = std::string(tournament::venueOf(user.index, run.gameNumber));
    write(game, "intro_mc.venue_txt", m.venue);
    // Still the weather of the match before; the conditions write it again.
    write(game, "scoreboardBatting_mc.venueandweather_txt", m.venue + ", " + m.weather);

    const Team& opponent = tournament::teamOf(run.iLeague2);
    m.bowlingteam2 = std::string(opponent.name);
    run.bowlingTeamNRR = tournament::constantsOf(opponent.index).runRate;
    for (const char* board : {"scoreboardBatting_mc", "scoreboardBowling_mc", "matchsummary_mc"}) {
        write(game, std::string(board) + ".scoreboardTeamNameBowling_mc",
              std::string(opponent.nameUpper));
    }
    write(game, "intro_mc.teamname2_txt", std::string(opponent.code));
    write(game, "scoreBox_mc.abrTeamNameBowling_mc", std::string(opponent.code));
    show(game,
         "intro_mc." + std::string(tournament::constantsOf(opponent.index).flag) + "Right_mc");

    // The pre-ball panel shows only what the first ball's set-up lights.
    for (const std::string& light : ballcycle::allLevelLights()) hide(game, light);
    for (const char* p :
         {"form_txt", "confidence_txt", "rating_txt", "fielding_txt", "battingButtons_txt",
          "bowlingButtons_txt", "fieldAttacking_mc", "fieldOrthodox_mc", "fieldDefensive_mc",
          "bowlerText_mc", "batsmanText_mc"}) {
        hide(game, p);
    }
}

// Step 12: the opposition's six bowlers, then the user's eleven.
void attackAndFormsStep(GameController& game) {
    MatchState& m = game.match;
    for (int k = 1; k <= 6; ++k) m.bowler[k] = "bowler" + num(k);

    // The attack of the team named as the bowling side.
    if (const auto opponent = tournament::teamIndexOf(m.bowlingteam2)) {
        game.workOutBowlerConfidence();
        const auto& ratings = tournament::kBowlerRatings[static_cast<std::size_t>(*opponent)];
        for (int k = 1; k <= 6; ++k) m.bowlers[k].rating = ratings[static_cast<std::size_t>(k - 1)];
        for (int k = 1; k <= 6; ++k) {
            auto& list = m.bowlerFormArray[*opponent][k];
            list = tournament::kBowlerFormLists[static_cast<std::size_t>(k - 1)].list();
            m.bowlers[k].form = drawFrom(game, list);
        }
        for (int k = 1; k <= 6; ++k) {
            write(game, "scoreboardBowling_mc.pos" + num(k) + "Bowler_txt",
                  game.run.bowlerTeam[*opponent][k]);
        }
    }

    if (const auto user = tournament::teamIndexOf(m.battingteam1)) {
        game.workOutConfidence();
        for (int p = 1; p <= 11; ++p) {
            auto& list = m.batsmanFormArray[*user][p];
            list = tournament::kBatsmanFormList.list();
            m.batsmen[p].form = drawFrom(game, list);
        }
    }
}

// Step 15: the between-ball countdown and the innings counters.
void inningsCountersStep(GameController& game) {
    MatchState& m = game.match;
    BallState& b = game.ball;
    m.count = 4;
    // The countdown of the match before is stopped and let go with its handler, so that nothing
    // of that match can tick into this one.
    if (m.bowlingTimer) {
        m.bowlingTimer->stop();
        m.bowlingTimer->removeTickHandler(ballcycle::kCountdownKey);
    }
    m.bowlingTimer = game.stage().makeTimer(1000, m.count);

    m.totalBalls = 0;
    for (Bowler& bw : m.bowlers) bw.oneBall = bw.totalBalls = 0;
    b.shotRisky = ShotKind::Risky;
    b.shotControlled = ShotKind::Controlled;
    b.shotDefensive = ShotKind::Defensive;
    b.shotHitCheck = 0;
    m.freehit = 0;
    m.endGame = 0;
    b.noBallBool = false;
    b.trayArrayBall.clear();
    b.trayBallHeight.clear();
    m.oneScore = m.totalScoreBatsman = m.totalScore = m.totalWickets = m.totalOver = m.oneExtra = 0;
    m.requiredRR = m.requiredRRnew = 0;
    for (int p = 1; p <= 11; ++p) {
        Batsman& bt = m.batsmen[p];
        bt.oneScore = bt.totalScore = 0;
        bt.oneBalls = bt.totalBalls = 0;
        bt.one4Balls = bt.total4Balls = bt.one6Balls = bt.total6Balls = 0;
        write(game, "scoreboardBatting_mc.scoreboardbatsmans" + num(p) + "totalscore_txt", "0");
        write(game, "scoreboardBatting_mc.scoreboardbatsmans" + num(p) + "totalballs_txt", "0");
        tournament::setVisible(game, "scoreboardBatting_mc.batsmanIn" + num(p) + "_mc", p <= 2);
    }
    for (int k = 1; k <= 6; ++k) {
        m.bowlers[k].oneScore = m.bowlers[k].totalScore = 0;
        write(game, "scoreboardBowling_mc.pos" + num(k) + "RunsAg_txt", "0");
    }
    m.onetotalSixes = m.onetotalFours = m.totalTotalSixes = m.totalTotalFours = 0;
    write(game, "scoreboardBowling_mc.totalFours_txt", "0");
    write(game, "scoreboardBowling_mc.totalSixes_txt", "0");
    for (int w = 1; w <= 10; ++w) {
        m.totalFallOfWicket[w] = 0;
        write(game, "scoreboardBowling_mc.fallofWkt" + num(w) + "_txt", " ");
    }
    m.oneScoreBye = m.totalScoreBye = m.oneScoreLegBye = m.totalScoreLegBye = 0;
    m.oneScoreWide = m.totalScoreWide = m.oneScoreNoBall = m.totalScoreNoBall = 0;
}

// Step 19: the weather, the opposition's total and wickets, the difficulty's cut.
void conditionsStep(GameController& game) {
    RunState& run = game.run;
    MatchState& m = game.match;
    m.trayArrayWeather.assign(kWeather.texts.begin(), kWeather.texts.end());
    m.weatherEffectBatting = m.weatherEffectBowling = 0;
    m.weather = drawFrom(game, m.trayArrayWeather);
    const Weather weather = *kWeather.parse(m.weather);

    write(game, "over_txt", num(m.totalOver));
    write(game, "scoreboardBatting_mc.over_txt", num(m.totalOver));
    write(game, "scoreboardBatting_mc.venueandweather_txt", m.venue + ", " + m.weather);

    const OversSetting overs = oversOf(m);
    auto& targets = m.trayArrayTarget[static_cast<int>(weather)];
    targets = tournament::targetList(weather, overs);
    m.target = drawFrom(game, targets);

    const tournament::WeatherEffect effect = tournament::weatherEffect(weather);
    m.weatherEffectBatting = effect.batting;
    m.weatherEffectBowling = effect.bowling;

    m.trayArrayTargetWickets = tournament::wicketsList(overs);
    m.targetWickets = drawFrom(game, m.trayArrayTargetWickets);

    const bool classic = ballcycle::gameSpeedOf(run) == GameSpeed::Classic;
    m.target -= tournament::difficultyCut(run.difficultyLeague, classic, overs);

    if (m.targetWickets == tournament::kAllOut) {
        hide(game, "scoreboardBatting_mc.targetWickets_txt");
        hide(game, "scoreboardBatting_mc.targetWicketsHyphen_txt");
    }
    write(game, "scoreBox_mc.target_txt", num(m.target));
    write(game, "scoreboardBatting_mc.target_txt", num(m.target));
    write(game, "scoreboardBatting_mc.targetWickets_txt", num(m.targetWickets));
}

}  // namespace

void GameController::setUpMatchScreen() {
    // 1. A knock-out match has no fixtures and no table.
    if (tournament::isKnockOut(run.gameNumber)) {
        for (const char* p :
             {"fixturesGroup1_mc", "fixturesGroup2_mc", "fixtureNotes_mc", "table_mc"}) {
            hide(*this, p);
        }
    }

    // 2. The cards' six skin shades are constants of the game (figures::kCardSkinShades).

    // 3. The strength model starts from nothing.
    ball.holdStrikeBool = false;
    match.battingRatingsScore = match.bowlingRatingsScore = 0;
    match.battingConfidenceScore = match.bowlingConfidenceScore = 0;
    match.battingFormScore = match.bowlingFormScore = 0;
    match.battingRatingsScoreTotal = match.bowlingRatingsScoreTotal = 0;
    match.battingbowlingRatingsScoreDifference = 0;
    ball.shotPlayedButMissed = 0;
    for (Bowler& bw : match.bowlers) bw.economy = bw.economyNew = 0;

    // 4. The eleven in the order the squad screen left them, each with his slot's rating.
    for (int p = 1; p <= 11; ++p) {
        for (const Team& t : kTeams) match.batsmanTeam[t.index][p] = run.squadArray[p];
        if (const auto rating = kRatingLevel.parse(run.ratingArray[p]))
            match.batsmen[p].rating = *rating;
    }

    // 5.
    match.oversSelected =
        std::string(kOversSetting.texts.at(static_cast<std::size_t>(run.iOversSelection)));

    // 6. The opponent is the one a knock-out set, or at a group match still the last one; only
    // West Indies against Sri Lanka looks at it, and that pair never meets in a group.
    const tournament::TeamPoints points =
        tournament::teamPoints(run.iLeague1, run.iLeague2, run.ardentiaLeague);
    match.teamPointsToBeAddedBatting = points.batting;
    match.teamPointsToBeAddedBowling = points.bowling;
    for (const Team& t : kTeams)
        run.runRateConstant[t.index] = tournament::constantsOf(t.index).runRate;

    // 7.
    run.records.clear();
    run.records2.clear();
    run.finalMadeBool = false;
    run.finalWonBool = false;
    match.ovBall.fill(BallMark::ofRuns(0));
    hide(*this, "table_mc");

    // 8.
    if (const auto caption = tournament::stageCaption(run.gameNumber)) {
        write(*this, "intro_mc.introstage_txt", std::string(*caption));
    }
    match.ballsToChase = tournament::ballsOf(oversOf(match));

    // 9.
    fixtureStep(*this);

    // 10. The cards, and the partnerships and milestones of a fresh innings.
    wire(*this, "intro_mc", InputKind::Tap, "hideIntroscreen", &GameController::hideIntroscreen);
    wire(*this, "celebration_mc", InputKind::Tap, "removeCelebration",
         &GameController::removeCelebration);
    wire(*this, "partnership_mc", InputKind::Tap, "removePartnership",
         &GameController::removePartnership);
    match.myArrayOfPartners.clear();
    for (Batsman& bt : match.batsmen) {
        bt.partnership = 0;
        match.myArrayOfPartners.push_back(bt.partnership);
        bt.reached50 = bt.reached100 = false;
    }
    match.partnershipTotal = 0;
    write(*this, "scoreboardBatting_mc.partnershipTotal_txt", "0");
    match.partnershipReachedBoolean = match.partnershipreached50 = match.partnershipreached100 =
        false;
    hide(*this, "celebration_mc");
    hide(*this, "partnership_mc");

    // 11 and 12.
    captionStep(*this);
    attackAndFormsStep(*this);

    // 13. The batting order.
    for (int p = 1; p <= 11; ++p) {
        match.batsmen[p].name = match.batsmanTeam[run.iLeague1][p];
        write(*this, "scoreboardBatting_mc.scoreboardBatsman" + num(p) + "_txt",
              match.batsmen[p].name);
    }

    // 14. The openers, and the queue that the dismissals take from its end: 3 comes in first.
    match.nextBatsmanArray = {"b11", "b10", "b9", "b8", "b7", "b6", "b5", "b4", "b3"};
    match.batsmanScoringEnd = match.batsmen[1].name;
    match.batsmanNonScoringEnd = match.batsmen[2].name;
    for (const char* board : {"scoreboardBatting_mc", "scoreboardBowling_mc", "matchsummary_mc"}) {
        show(*this, std::string(board) + ".totalwickets_txt");
        show(*this, std::string(board) + ".totalwicketsHyphen_txt");
    }
    show(*this, "scoreBox_mc.totalwickets_txt");
    show(*this, "scoreBox_mc.totalwicketsDash_txt");
    show(*this, "scoreboardBatting_mc.targetWickets_txt");
    show(*this, "scoreboardBatting_mc.targetWicketsHyphen_txt");
    // The summary gives the opposition's total alone.
    hide(*this, "matchsummary_mc.targetWickets_txt");
    hide(*this, "matchsummary_mc.targetWicketsHyphen_txt");
    for (const char* icon :
         {"intro_mc.overcast_mc", "intro_mc.sunnyspells_mc", "intro_mc.sunny_mc"}) {
        hide(*this, icon);
    }

    // 15.
    inningsCountersStep(*this);

    // 16. What belongs to later moments of the match; the countdown always runs unseen.
    for (const char* p :
         {"Timer_txt", "matchsummary_mc", "out_mc", "scoreboardBatting_mc", "scoreboardBowling_mc",
          "H1shotforward", "L1shotforward_mc", "H1shotforwardSix_mc", "L1shotforwardSix_mc"}) {
        hide(*this, p);
    }

    // 17. The opening striker's category, from the column of the competition; a name without a
    // record leaves it as it was.
    for (match.i = 0; match.i < run.batsmenList.size(); ++match.i) {
        const PlayerRecord& r = run.batsmenList[match.i];
        if (r.playerName != match.batsmanScoringEnd) continue;
        match.batsmanNumber = run.ardentiaLeague == 1 ? r.categoryAlt : r.category;
        break;
    }

    // 18.
    write(*this, "outcome_txt", " ");
    write(*this, "display", " ");
    match.bowlingTimer->reset();
    ball.shotHitCheck = 0;
    ball.shotPlayedButMissed = 0;
    match.battingteamWins = 0;
    match.bowlingteamWins = 0;

    // 19.
    conditionsStep(*this);

    // 20. The hand-over to the first ball.
    calculateRR();
    for (const char* total :
         {"scoreBox_mc.totalscore_txt", "scoreboardBatting_mc.scoreboardtotalscore_txt",
          "scoreboardBowling_mc.scoreboardtotalscore_txt"}) {
        write(*this, total, num(match.totalScore));
    }
    for (const char* wickets :
         {"scoreBox_mc.totalwickets_txt", "scoreboardBatting_mc.totalwickets_txt",
          "scoreboardBowling_mc.totalwickets_txt"}) {
        write(*this, wickets, num(match.totalWickets));
    }
    pickWeather();
    StartGame();

    // 21. Cleared only now: the first ball's set-up has judged the bowlers by these overs.
    for (int k = 1; k <= 6; ++k) {
        Bowler& bw = match.bowlers[k];
        bw.wickets = 0;
        bw.mdns = 0;
        bw.totalOver = 0;
        tournament::writeNumber(*this, "scoreboardBowling_mc.pos" + num(k) + "Economy_txt",
                                bw.economyNew, 1);
    }
    for (Batsman& bt : match.batsmen) bt.skinBool = false;
    match.extrasTotal = 0;
    hide(*this, "scorecard_mc.scorecardBatting_btn");
    hide(*this, "scorecard_mc.scorecardBowling_btn");
    wire(*this, "scorecard_mc", InputKind::Tap, "showScorecard", &GameController::showScorecard);
    wire(*this, "scorecard_mc.scorecardBatting_btn", InputKind::Release, "showScorecardBatting",
         &GameController::showScorecardBatting);
    wire(*this, "scorecard_mc.scorecardBowling_btn", InputKind::Release, "showScorecardBowling",
         &GameController::showScorecardBowling);
    wire(*this, "scoreboardBatting_mc", InputKind::Tap, "hideScorecardBatting",
         &GameController::hideScorecardBatting);
    wire(*this, "scoreboardBowling_mc", InputKind::Tap, "hideScorecardBowling",
         &GameController::hideScorecardBowling);
    run.playoffBool = false;
    wire(*this, "hold_mc", InputKind::Tap, "holdStrikeClicked", &GameController::holdStrikeClicked);
}

void GameController::hideIntroscreen(const stage::InputEvent&) {
    hide(*this, "intro_mc");
}

void GameController::removeFixture1(const stage::InputEvent&) {
    hide(*this, "fixturesGroup1_mc");
    hide(*this, "fixtureNotes_mc");
}

void GameController::removeFixture2(const stage::InputEvent&) {
    hide(*this, "fixturesGroup2_mc");
    hide(*this, "fixtureNotes_mc");
}

}  // namespace core
