// One ball after another on the real match screen, with the real strength model and results.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ball_fixture.h"
#include "figures/kit_colours.h"

namespace balltest {
namespace {

using core::GameSpeed;

// Tests that expect the whole set of buttons to be shown, hidden or deaf to taps walk this list,
// so a button left out of it would go unchecked there. Left buttons play to the off side, right
// ones to the leg side.
constexpr const char* kAllButtons[] = {"greenRight_btn", "orangeRight_btn", "redRight_btn",
                                       "greenLeft_btn",  "orangeLeft_btn",  "redLeft_btn"};

// The off side's names are taken into a vector of their own before the leg side's are appended, so
// the joined list comes off side first and leaves the leg side's list as it was.
std::vector<std::string> allBallClips() {
    std::vector<std::string> out = ballcycle::ballClipsOfSide(BallSide::Offside);
    const auto& leg = ballcycle::ballClipsOfSide(BallSide::Legside);
    out.insert(out.end(), leg.begin(), leg.end());
    return out;
}

// --- the pre-ball panel ---------------------------------------------------------------------

TEST_F(BallCycle, TheFirstPanelLightsOneLightARowAndNamesTheBall) {
    // The target is a score to pass, not to reach: 100 here makes the panel ask for 101, and no
    // ball of the 120 has gone yet.
    start({.weather = core::Weather::VeryOvercast, .target = 100});

    // One light a row, the striker's from his levels and the bowler of the first over's.
    const core::Batsman& bat = game.match.batsmen[1];
    // Batsmen and bowlers are counted from 1, so index 1 is the opening striker and the bowler of
    // the first over.
    const core::Bowler& bow = game.match.bowlers[1];
    using ballcycle::Person;
    // One light name for each of the six rows, three for the batsman and three for the bowler. The
    // loop below holds every level light against this set, so a second light left on in a row
    // fails as surely as a missing one.
    const std::set<std::string> lit{ballcycle::ratingLight(Person::Batsman, bat.rating),
                                    ballcycle::confidenceLight(Person::Batsman, bat.confidence),
                                    ballcycle::formLight(Person::Batsman, bat.form),
                                    ballcycle::ratingLight(Person::Bowler, bow.rating),
                                    ballcycle::confidenceLight(Person::Bowler, bow.confidence),
                                    ballcycle::formLight(Person::Bowler, bow.form)};
    // The set is built with ballcycle's own lookups. These two literal names tie it to fixed
    // lights, so a lookup that returned the wrong level in either of these rows could not agree
    // with itself and pass.
    EXPECT_TRUE(lit.count("batRatingAmberRed_mc"));  // rated MediumHigh
    EXPECT_TRUE(lit.count("bowFormAmber_mc"));       // form Medium
    for (const std::string& light : ballcycle::allLevelLights()) {
        EXPECT_EQ(shown(light), lit.count(light) == 1) << light;
    }
    EXPECT_TRUE(shown("pitchRed_mc"));
    EXPECT_FALSE(shown("pitchAmber_mc"));
    EXPECT_FALSE(shown("pitchGreen_mc"));

    EXPECT_EQ(text("PressToPlay_txt"), "Oliver Ashby-Crane to face Tate Brinsmead");
    EXPECT_EQ(text("scoreBox_mc.runstoget_txt"), "England require 101 off 120 balls");
    EXPECT_EQ(text("number_txt"), "16");
    EXPECT_EQ(clip("hold_mc").currentFrame(), 1);
    EXPECT_TRUE(clip("scoreBox_mc.overScore_mc").playing());
    EXPECT_TRUE(shown("scoreBox_mc"));
    EXPECT_TRUE(at("start_btn").hasHandler(stage::InputKind::Press));
    // The per-frame collision check is already on while the panel waits for the press. The
    // judgement of a ball takes it off and the next panel puts it back, which later tests here
    // rely on.
    EXPECT_TRUE(stage.isFrameCallbackOn("handleCollision"));
    for (const char* l : {"TLRedPic", "TLAmberPic", "TLGreenPic"}) EXPECT_FALSE(shown(l)) << l;
    // No bowler has bowled yet in this run: the bowling total is the weather's point alone.
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 1);
}

TEST_F(BallCycle, EachWeatherHasItsIconReportAndPitchLight) {
    struct Case {
        core::Weather weather;
        const char* icon;
        const char* light;
        const char* report;
    };
    // The six weathers share three icons and three pitch lights in neighbouring pairs, so within a
    // pair the report is what tells one weather from the other.
    const Case cases[] = {
        {core::Weather::Sunny, "sunny_mc", "pitchGreen_mc",
         "Very flat pitch. Fantastic for batting nothing in this pitch for the bowlers."},
        {core::Weather::SunnySpellsToSunny, "sunny_mc", "pitchGreen_mc",
         "Great pitch for batting. May be the occasional ball that swings or seams."},
        {core::Weather::SunnySpells, "sunnyspells_mc", "pitchAmber_mc",
         "Good even pitch this. You can bat on it but also something there for the bowlers."},
        {core::Weather::SunnySpellsToOvercast, "sunnyspells_mc", "pitchAmber_mc",
         "The bowlers might have a slight edge on this pitch but not impossible to score on."},
        {core::Weather::SunnySpellsToVeryOvercast, "overcast_mc", "pitchRed_mc",
         "Very Difficult for batting on this pitch. Will need to wait for a bad ball."},
        {core::Weather::VeryOvercast, "overcast_mc", "pitchRed_mc",
         "This pitch is doing a lot and really difficult for batting. A bowlers paradise!"},
    };
    // One match after another on the same controller, so each also follows another weather.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::kWeather(c.weather)));
        start({.weather = c.weather});
        // The icons that do not belong are checked as well, because the match before may have left
        // its own showing: the third row has to clear the sunny icon and the fifth the sunny
        // spells one.
        for (const char* icon : {"sunny_mc", "sunnyspells_mc", "overcast_mc"}) {
            EXPECT_EQ(shown(std::string("intro_mc.") + icon), std::string(icon) == c.icon) << icon;
        }
        EXPECT_EQ(text("intro_mc.TMStext_txt"), c.report);
        for (const char* light : {"pitchGreen_mc", "pitchAmber_mc", "pitchRed_mc"}) {
            EXPECT_EQ(shown(light), std::string(light) == c.light) << light;
        }
    }
}

// --- the delivery ---------------------------------------------------------------------------

TEST_F(BallCycle, ALegalBallIsCountedOnceAndAnExtraLeavesEveryCountAsItWas) {
    struct Case {
        BallLevel level;
        int freehit;  // pending before the press
        // 1 for a legal ball and 0 for an extra. It serves both as the amount added to each count
        // and as the flag for what a legal ball shows.
        int ballCounts;
        // True for a no ball, and also for a wide bowled while a free hit is pending, so it does
        // not by itself mean that a no ball was bowled.
        bool noBallBool;
        std::string outcome;
    };
    const Case cases[] = {
        {BallLevel::Poor, 0, 1, false, " "},
        {BallLevel::WideBall, 0, 0, false, "Wide"},
        {BallLevel::WideBall, 1, 0, true, "Wide. Still Free Hit Next Ball"},
        {BallLevel::NoBall, 0, 0, true, "No Ball. Free Hit On Next Ball"},
        {BallLevel::NoBall, 1, 0, true, "No Ball. Free Hit On Next Ball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::kBallLevel(c.level)) + " free hit " +
                     std::to_string(c.freehit));
        start();
        // Three legal balls first, so that this is the fourth delivery of the over.
        for (int i = 0; i < 3; ++i) dotBall();
        // Set after the three dot balls and just before the press, so nothing in the set-up
        // deliveries can change what is pending.
        game.match.freehit = c.freehit;
        // This has to be a copy: m below refers to the live state, and comparing that with itself
        // would prove nothing.
        const core::MatchState before = game.match;
        const int facedBefore = striker().totalBalls;

        bowl(c.level);
        const core::MatchState& m = game.match;
        // With three balls bowled, a legal fourth takes the total from 3 to 4 at the press and an
        // extra leaves it at 3. The balls to chase, the bowler's count and the striker's count
        // have to move by the same step.
        EXPECT_EQ(m.totalBalls, before.totalBalls + c.ballCounts);
        EXPECT_EQ(m.ballsToChase, before.ballsToChase - c.ballCounts);
        EXPECT_EQ(m.bowlers[1].totalBalls, before.bowlers[1].totalBalls + c.ballCounts);
        EXPECT_EQ(text("scoreboardBowling_mc.totalballsBowler1_txt"),
                  std::to_string(m.bowlers[1].totalBalls));
        EXPECT_EQ(striker().totalBalls, facedBefore + c.ballCounts);
        // An extra's run is added at the press. The legal ball has not been played or judged yet,
        // so it has no runs to add.
        EXPECT_EQ(m.totalScore, before.totalScore + (c.ballCounts == 1 ? 0 : 1));
        EXPECT_EQ(game.ball.noBallBool, c.noBallBool);
        // A no ball leaves one free hit pending even if one was pending before; they do not add
        // up. Any other delivery leaves the value as it was at this point.
        EXPECT_EQ(m.freehit, c.level == BallLevel::NoBall ? 1 : c.freehit);
        EXPECT_EQ(text("outcome_txt"), c.outcome);
        // A wide marks the slot of its number; the legal ball that follows has the same one.
        EXPECT_EQ(stripSlot(4), c.level == BallLevel::WideBall ? "e" : " ");
        int lightsOn = 0;
        for (const char* l : {"TLRedPic", "TLAmberPic", "TLGreenPic"}) lightsOn += shown(l);
        EXPECT_EQ(lightsOn, c.ballCounts);
        // The bowler runs in and the ball flies, unseen for an extra.
        EXPECT_TRUE(clip("bowler_mc").playing());
        EXPECT_TRUE(clip("H1medium_mc").playing());
        EXPECT_EQ(shown("H1medium_mc"), c.ballCounts == 1);

        toJudgement();
        countdown();
        // The flag belongs to one delivery and must be down before the next press. The pending
        // free hit is kept apart from it, in the match state.
        EXPECT_FALSE(game.ball.noBallBool);
        // The legal ball that follows an extra writes over the \"e\" in slot 4 and becomes the
        // fourth ball of the over, which shows that the extra used up no number.
        if (c.ballCounts == 0) {
            dotBall();
            EXPECT_EQ(stripSlot(4), "0");
            EXPECT_EQ(game.match.totalBalls, 4);
        }
    }
}

TEST_F(BallCycle, AnExtraThatPassesTheTargetWinsAtOnce) {
    for (BallLevel extra : {BallLevel::WideBall, BallLevel::NoBall}) {
        // The runs by which the extra fails to pass the target. With 0 the score goes from 40 to
        // 41 and the match is won; with 1 it goes from 39 to 40, which is level, and play goes on.
        for (int short_ : {0, 1}) {
            SCOPED_TRACE(std::string(core::kBallLevel(extra)) + (short_ ? " level" : " past"));
            start({.overs = core::OversSetting::Five, .target = 40});
            game.match.totalScore = 40 - short_;
            const int extrasBefore = game.match.extrasTotal;
            bowl(extra);
            EXPECT_EQ(game.match.endGame, 1 - short_);
            EXPECT_EQ(game.match.battingteamWins, 1 - short_);
            // The winning extra closes no ball; the other is counted into the over.
            EXPECT_EQ(game.match.extrasTotal, extrasBefore + short_);
            // Either way the ball runs on to its judgement and its countdown.
            toJudgement();
            countdown();
            // The countdown brings back the start button for a next ball when the scores are
            // level, and must not do so once the match is won.
            EXPECT_EQ(shown("start_btn"), short_ == 1);
        }
    }
}

TEST_F(BallCycle, ClassicShowsTheBallsSideOnlyAndEveryShotMeetsTheBall) {
    for (BallSide side : {BallSide::Offside, BallSide::Legside}) {
        // A ball on the off side is met by the left buttons and one on the leg side by the right.
        // Classic shows just the matching three, so no button in view can play to the wrong side.
        const bool off = side == BallSide::Offside;
        const char* mine[] = {off ? "greenLeft_btn" : "greenRight_btn",
                              off ? "orangeLeft_btn" : "orangeRight_btn",
                              off ? "redLeft_btn" : "redRight_btn"};
        for (const char* button : mine) {
            SCOPED_TRACE(std::string(core::kBallSide(side)) + " " + button);
            start({.speed = GameSpeed::Classic});
            bowl(BallLevel::Good, side, 2);
            for (const char* b : kAllButtons) {
                EXPECT_EQ(shown(b),
                          std::string(b).find(off ? "Left" : "Right") != std::string::npos)
                    << b;
            }
            // Classic has no clip name of its own here: it plays the fast clip of the ball's side
            // and number.
            EXPECT_TRUE(clip(off ? "H2fast_mc" : "L2fast_mc").playing());
            toWindow();
            tap(button);
            EXPECT_EQ(game.ball.shotHitCheck, 1);
            EXPECT_EQ(game.ball.shotPlayedButMissed, 0);
            const char* figure = off ? "batsman_mc" : "batsmanLeg_mc";
            EXPECT_TRUE(shown(figure));
            // A figure rests on frame 1 until it plays; frame 51 or later means its stroke has
            // begun. The bound is not an exact frame, because the clip may already have moved on.
            EXPECT_GE(clip(figure).currentFrame(), 51);
            EXPECT_FALSE(shown(off ? "batsmanLeg_mc" : "batsman_mc"));
            EXPECT_FALSE(shown("batsmanLeave_mc"));
            EXPECT_NE(text("outcome_txt"), " ");  // the result is in at the tap
        }
    }
}

// --- the hit window -------------------------------------------------------------------------

TEST_F(BallCycle, ATapBeforeTheWindowDoesNothingAndTheSameTapInsideItPlays) {
    start();
    bowl(BallLevel::Good);
    // One frame after the press the ball is still short of the hit window. The early tap must
    // leave the button in view with its handler on, or the same tap could not play the shot later.
    stage.advanceFrames(1);
    tap("greenLeft_btn");
    EXPECT_EQ(game.ball.shotHitCheck, 0);
    EXPECT_EQ(game.ball.shotPlayedButMissed, 0);
    EXPECT_TRUE(shown("greenLeft_btn"));
    EXPECT_EQ(clip("batsman_mc").currentFrame(), 1);
    EXPECT_EQ(text("outcome_txt"), " ");

    toWindow();
    // Makes sure the helper stopped inside the window, before the second zone settled the ball;
    // otherwise the tap below would come too late to be a shot.
    EXPECT_FALSE(judged());
    tap("greenLeft_btn");
    EXPECT_EQ(game.ball.shotHitCheck, 1);
    EXPECT_EQ(game.ball.shot, core::ShotKind::Defensive);
    EXPECT_GE(clip("batsman_mc").currentFrame(), 51);
    EXPECT_NE(text("outcome_txt"), " ");
    for (const char* b : kAllButtons) EXPECT_FALSE(shown(b)) << b;
    for (const char* hidden : {"notesHittingLeft_mc", "notesHittingRight_mc", "TLAmberPic",
                               "battingButtons_txt", "bowlingButtons_txt", "ballDifficulty_txt"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    // The tapped side takes no second shot; the window still closes at the second zone.
    EXPECT_FALSE(at("greenLeft_btn").hasHandler(stage::InputKind::Tap));
    // The tap took the handler off its own side's button. The other side's goes at the judgement,
    // so after the second zone neither side can play this ball.
    toJudgement();
    EXPECT_FALSE(at("greenRight_btn").hasHandler(stage::InputKind::Tap));
}

TEST_F(BallCycle, AWrongSideShotIsADotBallAtTheSecondZoneAtEverySpeedButClassic) {
    for (GameSpeed speed :
         {GameSpeed::Beginner, GameSpeed::Slow, GameSpeed::Medium, GameSpeed::Fast}) {
        SCOPED_TRACE(std::string(core::kGameSpeed(speed)));
        start({.speed = speed});
        bowl(BallLevel::Good, BallSide::Offside, 3);
        const std::string played = ballcycle::ballClipName(BallSide::Offside, 3, speed);
        // Exactly one clip of the two sides may run, the one named by side, number and speed, so a
        // clip still running from the speed before would show here.
        for (const std::string& c : allBallClips()) {
            EXPECT_EQ(clip(c).playing(), c == played) << c;
        }
        for (const char* b : kAllButtons) EXPECT_TRUE(shown(b)) << b;
        toWindow();
        // A leg side shot at an off side ball. It is recorded as played but missed and the leg
        // side figure plays it, yet the outcome and the strip stay blank until the second zone,
        // where the dot is written. A shot that meets the ball has its result at the tap.
        tap("redRight_btn");
        EXPECT_EQ(game.ball.shot, core::ShotKind::Risky);
        EXPECT_EQ(game.ball.ballSideHit, core::ShotSide::Leg);
        EXPECT_EQ(game.ball.shotPlayedButMissed, 1);
        EXPECT_EQ(game.ball.shotHitCheck, 0);
        EXPECT_GE(clip("batsmanLeg_mc").currentFrame(), 51);
        EXPECT_FALSE(shown("batsman_mc"));
        EXPECT_EQ(text("outcome_txt"), " ");
        EXPECT_EQ(stripSlot(1), " ");

        toJudgement();
        EXPECT_EQ(text("outcome_txt"), "Batsman scored Zero");
        EXPECT_EQ(stripSlot(1), "0");
        for (const std::string& c : allBallClips()) EXPECT_TRUE(shown(c)) << c;
    }
}

TEST_F(BallCycle, ALeftBallIsADotFortyTwoTimesInFortyFourAndOtherwiseOut) {
    // The two middle draws sit just either side of the limit, 42/44 or about 0.9545: 41.9/44 is
    // about 0.9523 and must be a dot, 42.1/44 about 0.9568 and must be out. The outer two try the
    // ends of the range.
    const double dot = 0.0, lastDot = 41.9 / 44, firstOut = 42.1 / 44, lastOut = 0.9999;
    for (double draw : {dot, lastDot, firstOut, lastOut}) {
        SCOPED_TRACE(draw);
        start();
        bowl(BallLevel::Poor);
        // Queued after the press, so that the draw is there for judging the leave and not for
        // setting up the delivery.
        stage.random().queue({draw});
        toJudgement();
        const bool out = draw > 42.0 / 44;
        EXPECT_EQ(game.match.totalWickets, out ? 1 : 0);
        EXPECT_EQ(text("outcome_txt"), out ? "Out" : "Batsman scored Zero");
        EXPECT_TRUE(shown("batsmanLeave_mc"));
        EXPECT_GE(clip("batsmanLeave_mc").currentFrame(), 51);
        EXPECT_FALSE(shown("batsman_mc"));
        EXPECT_FALSE(shown("batsmanLeg_mc"));
        EXPECT_FALSE(stage.isFrameCallbackOn("handleCollision"));
        // The buttons stay up but take no tap through the countdown and the next panel.
        countdown();
        for (const char* b : kAllButtons) {
            EXPECT_TRUE(shown(b)) << b;
            EXPECT_FALSE(at(b).hasHandler(stage::InputKind::Tap)) << b;
        }
    }
}

TEST_F(BallCycle, ADeliveryIsJudgedOnceThoughItsBallStaysInTheSecondZone) {
    start();
    bowl(BallLevel::Good, BallSide::Legside, 1);
    // Both leave draws would take a wicket: a second judgement would show as a second one.
    stage.random().queue({0.99, 0.99});
    // Counting draws catches a second judgement even if its result were to leave the wickets
    // alone. One judged leave costs one draw, so the second queued value must still be unused at
    // the end.
    const auto drawsBefore = stage.random().draws();
    toJudgement();
    ASSERT_TRUE(stage::overlaps(at("L1medium_mc"), at("rect1_mc")));
    int framesInZone = 0;
    // The cap of 100 frames keeps the test from hanging if the clip should stop inside the zone.
    while (stage::overlaps(at("L1medium_mc"), at("rect1_mc")) && framesInZone < 100) {
        stage.advanceFrames(1);
        ++framesInZone;
    }
    ASSERT_GE(framesInZone, 2) << "the ball must stay in the zone for the case to mean anything";
    EXPECT_EQ(game.match.totalWickets, 1);
    EXPECT_EQ(stage.random().draws(), drawsBefore + 1);
    EXPECT_EQ(game.match.bowlingTimer->tickCount(), 0);
    // The wicket count is read again after the countdown, in case the ball were judged once more
    // on its way to the next panel.
    countdown();
    EXPECT_EQ(game.match.totalWickets, 1);
}

TEST_F(BallCycle, TheBowlerRunsInInHisSidesKitFromTheFirstStrideOfAMatch) {
    // Sri Lanka's bowlers have a skin of their own, so a part left unpainted shows.
    constexpr int kSriLanka = 6;
    start({.bowlingTeam = kSriLanka});
    const figures::Kit& kit = *figures::kitOf(kSriLanka);
    // The keys are the beginnings of part names, so several parts of the bowler can share one
    // colour.
    const std::map<std::string, std::optional<stage::Rgb>> wears{
        {"skin", figures::kBowlerSkin[kSriLanka]}, {"shirt", kit.shirt}, {"stripe", kit.stripe}};
    bowl(BallLevel::Good);
    stage::Clip& bowler = clip("bowler_mc");
    ASSERT_EQ(bowler.currentFrame(), 2) << "the run-up starts with the press";
    // Walks the run-up frame by frame. The test for a stopped clip comes after the checks, so the
    // last frame is looked at too, and the guard ends the loop if the clip never stops.
    for (int guard = 0; guard < 60; ++guard) {
        int partsInView = 0;
        for (const auto& part : bowler.children()) {
            if (!bowler.showsChild(*part)) continue;
            for (const auto& [kind, colour] : wears) {
                if (!part->name().starts_with(kind)) continue;
                ++partsInView;
                EXPECT_EQ(part->tint(), colour)
                    << part->name() << " on frame " << bowler.currentFrame();
            }
        }
        // Without this a frame on which no part matched a key would pass with nothing checked.
        EXPECT_GE(partsInView, 2) << "frame " << bowler.currentFrame();
        if (!bowler.playing()) break;
        stage.advanceFrames(1);
    }
    EXPECT_EQ(bowler.currentFrame(), 43);
}

TEST_F(BallCycle, TheFreeHitWaitsThroughExtrasMissesAndLeavesUntilAShotMeetsTheBall) {
    // None lets an extra run through untouched, Miss taps the leg side at an off side ball, Leave
    // makes no tap, and Meet taps the ball's own side.
    enum Action { None, Miss, Leave, Meet };
    struct Step {
        BallLevel level;
        Action action;
        int freehitAfter;
        const char* outcome;  // at the judgement; empty: a result off the bat
    };
    // The steps run on in one match, each starting from the free hit the last one left. The first
    // no ball sets it to 1; a wide, a miss, a leave and even a shot on another no ball keep it;
    // the first legal ball that is met brings it to 0. The last wide therefore reads plain
    // \"Wide\".
    const Step steps[] = {
        {BallLevel::NoBall, None, 1, "No Ball. Free Hit On Next Ball"},
        {BallLevel::WideBall, None, 1, "Wide. Still Free Hit Next Ball"},
        {BallLevel::Good, Miss, 1, "Batsman scored Zero"},
        {BallLevel::Good, Leave, 1, "Batsman scored Zero"},
        {BallLevel::NoBall, Meet, 1, "No Ball. Free Hit On Next Ball"},
        {BallLevel::Good, Meet, 0, ""},
        {BallLevel::WideBall, None, 0, "Wide"},
    };
    start();
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++step));
        const int scoreBefore = game.match.totalScore;
        bowl(s.level, BallSide::Offside);
        // A draw of 0.0 makes the leave a dot, so this step cannot end in a wicket.
        if (s.action == Leave) stage.random().queue({0.0});
        if (s.action == Miss || s.action == Meet) {
            toWindow();
            tap(s.action == Miss ? "greenRight_btn" : "greenLeft_btn");
        }
        toJudgement();
        EXPECT_EQ(game.match.freehit, s.freehitAfter);
        if (*s.outcome) {
            EXPECT_EQ(text("outcome_txt"), s.outcome);
        } else {
            // The number of runs is not fixed by this test, so just the start of the text is
            // compared: rfind from position 0 finds the words there or nowhere.
            EXPECT_EQ(text("outcome_txt").rfind("Batsman scored ", 0), 0u) << text("outcome_txt");
        }
        if (s.level == BallLevel::NoBall || s.level == BallLevel::WideBall) {
            EXPECT_EQ(game.match.totalScore, scoreBefore + 1);  // a shot on an extra scores nothing
        }
        countdown();
        EXPECT_FALSE(game.ball.noBallBool);
        EXPECT_EQ(game.match.freehit, s.freehitAfter);
    }
}

// --- the countdown --------------------------------------------------------------------------

TEST_F(BallCycle, OnlyTheFourthTickOfTheCountdownActs) {
    for (int endGame : {0, 1}) {
        SCOPED_TRACE("endGame " + std::to_string(endGame));
        start();
        // Holding the strike is switched on first so that the reset by the next panel can be seen;
        // otherwise the flag would be false before and after.
        tap("hold_mc");
        EXPECT_TRUE(game.ball.holdStrikeBool);
        bowl(BallLevel::Good);
        stage.random().queue({0.0});
        toJudgement();
        // Set by hand once the ball is judged, so both runs have the same ball and differ only in
        // what the fourth tick finds.
        game.match.endGame = endGame;
        // Stops just short of the first tick. Each further second then crosses one tick and is
        // checked late in its interval, so anything the countdown did too early would already be
        // visible.
        stage.advanceMs(999);
        for (const char* tick : {"3", "2", "1"}) {
            stage.advanceMs(1000);
            EXPECT_EQ(text("Timer_txt"), tick);
            EXPECT_FALSE(shown("start_btn"));
            EXPECT_EQ(text("outcome_txt"), "Batsman scored Zero");
            EXPECT_TRUE(shown("bowler_mc"));
        }
        stage.advanceMs(1000);
        EXPECT_EQ(text("Timer_txt"), "0");
        EXPECT_FALSE(shown("Timer_txt"));
        if (endGame == 1) {
            // The end of the match takes over: no next ball.
            EXPECT_FALSE(shown("start_btn"));
            EXPECT_FALSE(at("start_btn").hasHandler(stage::InputKind::Press));
            // At the end of the match the timer stays stopped with its four ticks counted. When
            // play goes on it is put back to 0, so the next ball's countdown starts from the
            // beginning.
            EXPECT_EQ(game.match.bowlingTimer->tickCount(), 4);
            EXPECT_FALSE(game.match.bowlingTimer->running());
        } else {
            EXPECT_TRUE(shown("start_btn"));
            EXPECT_TRUE(at("start_btn").hasHandler(stage::InputKind::Press));
            EXPECT_EQ(text("outcome_txt"), " ");
            EXPECT_FALSE(shown("bowler_mc"));
            EXPECT_EQ(game.match.bowlingTimer->tickCount(), 0);
            for (const std::string& c : allBallClips()) {
                EXPECT_EQ(clip(c).currentFrame(), 1) << c;
                EXPECT_TRUE(shown(c)) << c;
            }
            for (const char* f : {"batsman_mc", "batsmanLeg_mc", "batsmanLeave_mc"}) {
                EXPECT_EQ(clip(f).currentFrame(), 1) << f;
                EXPECT_TRUE(shown(f)) << f;
            }
            EXPECT_EQ(clip("hold_mc").currentFrame(), 1);
            EXPECT_FALSE(game.ball.holdStrikeBool);
            EXPECT_TRUE(stage.isFrameCallbackOn("handleCollision"));
        }
    }
}

TEST_F(BallCycle, TheNextStrikersCategoryComesFromTheCompetitionsColumn) {
    for (int competition : {0, 1}) {
        start({.competition = competition});
        dotBall();  // leaves the first striker on strike
        // The fourth of England's eleven bats in the lower order of one competition and opens
        // in the other.
        game.match.batsmanScoringEnd = game.match.batsmen[4].name;
        // The striker is changed by name between two balls, and his category is read after the
        // next countdown. The leave is queued as a dot, so neither a run nor a wicket puts another
        // man on strike before that.
        bowl(BallLevel::Good);
        stage.random().queue({0.0});
        toJudgement();
        countdown();
        EXPECT_EQ(game.match.batsmanNumber, competition == 0 ? "Level Six" : "Top Order");
    }
}

TEST_F(BallCycle, TwentyOversAreBowledInTheFixedOrderAndThenTheInningsEnds) {
    // England bowl: their first bowler is rated High, the second MediumHigh.
    start({.battingTeam = 2, .bowlingTeam = 1, .speed = GameSpeed::Fast});
    // Every draw in the middle of its list: a good ball down the leg side, left alone for a dot.
    stage.random().pinAll(0.5);
    // The bowler's number for each over. Nobody bowls two overs running or more than four in all:
    // the first four have four each, the fifth has three and the sixth one.
    const std::vector<int> designed{1, 2, 1, 2, 3, 4, 3, 5, 4, 5, 6, 3, 4, 5, 4, 3, 2, 1, 2, 1};
    std::vector<int> bowled;
    for (int over = 0; over < 20; ++over) {
        for (int ball = 1; ball <= 6; ++ball) {
            ASSERT_TRUE(shown("start_btn")) << "over " << over << " ball " << ball;
            if (ball == 1) {
                // The bowler's number is the last character of the string, read as a single digit,
                // which is enough for the six bowlers here. It is read at the first ball of an
                // over, after the countdown has brought in the new man.
                bowled.push_back(game.run.currentBowlerCon.back() - '0');
                EXPECT_EQ(text("PressToPlay_txt"), game.match.batsmanScoringEnd + " to face " +
                                                       game.run.bowlerTeam[1][bowled.back()]);
            }
            // Overs count from 0, so this is the second over, the first change of bowler. The
            // light is his at once, but the points still read 4, for the High bowler before him,
            // at the first ball, and 3, for his own MediumHigh, from the second.
            if (over == 1 && ball <= 2) {
                // The new bowler is named at once; his points count from his second ball.
                EXPECT_TRUE(shown("bowRatingAmberRed_mc"));
                EXPECT_EQ(text("bowratingtest_txt"), ball == 1 ? "4" : "3");
            }
            // A plain press leaves the choice of ball to the pinned draws, so the whole innings
            // runs the same way each time.
            press();
            toJudgement();
            countdown();
        }
    }
    EXPECT_EQ(bowled, designed);
    EXPECT_EQ(game.match.totalOver, 20);
    // The start button was required before all 120 balls, so the innings cannot have ended early;
    // its end comes with the last countdown.
    EXPECT_EQ(game.match.endGame, 1);
    EXPECT_FALSE(shown("start_btn"));
}

TEST_F(BallCycle, ThePreBallSetUpTotalsTheStrikerWithHisLevelOfTheBallBefore) {
    start();
    core::Batsman& striker = game.match.batsmen[1];
    // The runs below are written straight into batsman 1. If he were not on strike, the set-up
    // would total another man and the test would prove nothing.
    ASSERT_EQ(game.match.batsmanScoringEnd, striker.name);
    striker.totalScore = 28;
    game.workOutConfidence();  // as the ball before left him: Medium at 28 runs
    // Gives a settled starting point: his level is already Medium when this set-up totals him, so
    // the total kept below counts him as Medium.
    game.StartGame();
    const int before = game.match.battingRatingsScoreTotal;

    striker.totalScore = 29;  // into the High band
    // The total is taken before his confidence is worked out again. At 29 runs this call therefore
    // still adds him up as Medium, and then turns his level and light to High. Doing the two steps
    // the other way round would raise the total one ball early.
    game.StartGame();
    EXPECT_EQ(striker.confidence, core::Level3::High) << "his light shows the new level";
    EXPECT_TRUE(shown("batConfRed_mc"));
    EXPECT_EQ(game.match.battingRatingsScoreTotal, before) << "the total still counts Medium";

    // With no change in his runs, a second set-up finds him High from the start, worth one point
    // more than Medium. The total is made afresh each time: if it were added to, it would have
    // grown by more than this 1.
    game.StartGame();
    EXPECT_EQ(game.match.battingRatingsScoreTotal, before + 1);
}

}  // namespace
}  // namespace balltest
