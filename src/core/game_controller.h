#pragma once
// The one object that owns the game: all of its state and its six screens.

#include <memory>

#include "core/state.h"
#include "outcomes/outcome_table.h"
#include "stage/stage.h"

namespace core {

enum ScreenNumber {
    IntroScreen = 1,
    BetweenMatchesScreen = 2,
    SquadScreen = 3,
    MatchScreen = 4,
    PassScreen = 5,
    EndScreen = 6,
};

class GameController : public stage::Program {
public:
    // Binds the six set-up scripts and enters the intro screen.
    explicit GameController(stage::Stage& stage);

    stage::Stage& stage() { return stage_; }

    RunState run;      // lives for the whole run
    MatchState match;  // reset by every match set-up
    BallState ball;    // one delivery and its shot

    // The set-up scripts of the six screens, run once at every entry.
    void enterIntroScreen();
    void enterBetweenMatches();
    void enterSquadScreen();
    void enterMatchScreen();
    void enterPassScreen();
    void enterEndScreen();

    // --- strength model and outcome selection (strength/) --------------------------------------
    void workOutConfidence();        // the eleven batsmen's confidence from their runs
    void workOutBowlerConfidence();  // the six bowlers' from completed overs and economy
    void workOutBatsmanRatings();    // the striker's points and the batting total
    void workOutBowlerRatings();     // the current bowler's points and the bowling total
    void workOutNumber();            // the striker's shirt number on the pre-ball panel
    // A shot that met the ball: the free hit, or the outcome row of this shot, ball, strength
    // difference and category, whose draw is played as a scoring result.
    void shotArray();

    // --- ball results (scoring/) -------------------------------------------------------------
    // Each result scores the ball that the delivery has just counted (`match.totalBalls` 1..6).
    // Calls the operation that the result names.
    void playScoringResult(outcomes::ScoringResult result);
    // How every ball scored off the bat or as byes ends: the milestone checks (when asked), the
    // run-rate captions, then the win if the total has passed the target, else `checkOver`.
    void finishScoredBall(bool withMilestones);

    // Runs off the bat (0, 1, 2, 3, 4 or 6; anything else throws std::invalid_argument),
    // after the hold-strike rule of the ball.
    void runsOffTheBat(int runs);
    void Zero() { runsOffTheBat(0); }
    void One() { runsOffTheBat(1); }
    void Two() { runsOffTheBat(2); }
    void Three() { runsOffTheBat(3); }
    void Four() { runsOffTheBat(4); }
    void Six() { runsOffTheBat(6); }

    // Byes and leg byes: `Bye` draws the kind, `normalBye` and `LegBye` the runs.
    enum class ByeKind { Bye, LegBye };
    void Bye();
    void normalBye();
    void LegBye();
    void byes(ByeKind kind, int runs);  // 1, 2 or 4 runs
    void byeOne() { byes(ByeKind::Bye, 1); }
    void byeTwo() { byes(ByeKind::Bye, 2); }
    void byeFour() { byes(ByeKind::Bye, 4); }
    void legbyeOne() { byes(ByeKind::LegBye, 1); }
    void legbyeTwo() { byes(ByeKind::LegBye, 2); }
    void legbyeFour() { byes(ByeKind::LegBye, 4); }

    // The striker is out, the wicket card comes up and the next batsman walks in.
    void Out();
    void calculateBowlerWickets();  // credits the bowler of the over, found by name
    void outLogo();                 // the wicket card at the batting team's frame
    void removeItemArray();         // the partnership starts again from 0
    void removeOut(const stage::InputEvent& tap);

    // The free hit a no-ball gave: used up, and the result drawn from the list of the ball's
    // level and the shot's kind.
    void freeHit();
    void freeShotArray();
    void freeShot(BallLevel level, ShotKind kind);
    void freeShotdanRis() { freeShot(BallLevel::Dangerous, ShotKind::Risky); }
    void freeShotdanCon() { freeShot(BallLevel::Dangerous, ShotKind::Controlled); }
    void freeShotdanDef() { freeShot(BallLevel::Dangerous, ShotKind::Defensive); }
    void freeShotgoodRis() { freeShot(BallLevel::Good, ShotKind::Risky); }
    void freeShotgoodCon() { freeShot(BallLevel::Good, ShotKind::Controlled); }
    void freeShotgoodDef() { freeShot(BallLevel::Good, ShotKind::Defensive); }
    void freeShotpoorRis() { freeShot(BallLevel::Poor, ShotKind::Risky); }
    void freeShotpoorCon() { freeShot(BallLevel::Poor, ShotKind::Controlled); }
    void freeShotpoorDef() { freeShot(BallLevel::Poor, ShotKind::Defensive); }

    // Milestones: a batsman's 50 and 100, the partnership's 50 and 100.
    void checkCelebration();
    void checkPartnership();
    void celebrationLogo();  // both milestone cards at the batting team's frame
    void removeCelebration(const stage::InputEvent& tap);
    void removePartnership(const stage::InputEvent& tap);

    // The end-of-ball bookkeeping, once after every ball scored that did not win the chase; the
    // delivery's wide and no-ball call it as `WideOrNoBall` so that each counts once in the
    // over's total.
    enum class ScoredAs { Result, WideOrNoBall };
    void checkOver(ScoredAs scored = ScoredAs::Result);
    void showScoreboardWithTimer();  // the fourth tick of an over's after-over timer
    // The after-over timers still running; each over's end owns its own.
    std::vector<std::shared_ptr<stage::Timer>> afterOverTimers;

    // Run-rate captions and the hold-strike button.
    void calculateCRR();
    void calculateRR();
    void holdStrikeClicked(const stage::InputEvent& tap);

    // Paints the skin parts of one card in the tone of the batsman at `battingPosition`, the
    // batsman that card names; a tone other than "white" or "brown" paints nothing.
    enum class Card { Wicket, Celebration, Partnership };
    void changeSkinColour(Card card, int battingPosition);

    // --- ball cycle (ball/) ---------------------------------------------------------------------
    // One ball, from the pre-ball panel to the next: the set-up, the start press and the
    // delivery, wides and no-balls, the hit window and the shots, the countdown.

    // The pre-ball set-up: strength totals, then confidences, then the bowler of the over; the
    // pre-ball panel; it arms the start button and the per-frame hit-window check.
    void StartGame();
    // The match intro's weather icon and pitch report, once per match.
    void pickWeather();

    // The start press and the delivery it bowls, in calling order.
    void startButton(const stage::InputEvent& press);
    void myClickReaction();
    void ballCounter();       // the ball counted for the bowler, the over and the chase
    void bowlingSelection();  // the ball's quality drawn and lit, and the ball faced
    void highLow();           // the side drawn, then the side's delivery
    void offsideBall();
    void legsideBall();
    // The lines: each plays its side's clip of that line at the game speed.
    void h1Ball();
    void h2Ball();
    void h3Ball();
    void l1Ball();
    void l2Ball();
    void l3Ball();

    // The extras: scored at the delivery, the ball taken back out of every count.
    void wideBall();
    void noBall();
    // Each plays its extras clip and hides the ball clips, so the delivery runs unseen.
    void wideBallOff();
    void wideBallLeg();
    void noballwideBallOff();
    void noballwideBallLeg();

    // The hit window: the per-frame check arms the shot buttons while the ball is between the
    // two zones and judges the delivery once, when it first reaches the second.
    void handleCollision();
    void shotMissedCheck();  // the judgement: a miss or a leave scored, the countdown started
    void noShotPlayed();     // the ball left alone
    void greenRightClicked(const stage::InputEvent& tap);
    void orangeRightClicked(const stage::InputEvent& tap);
    void redRightClicked(const stage::InputEvent& tap);
    void greenLeftClicked(const stage::InputEvent& tap);
    void orangeLeftClicked(const stage::InputEvent& tap);
    void redLeftClicked(const stage::InputEvent& tap);

    // The countdown after the judgement; its last tick ends the match (`endOfGame`, below) or
    // readies the next ball.
    void bowlingCountdown(int tickCount);
    void resetBowlAndBat();

    // --- start-up, menus and squad (menus/) ---------------------------------------------------
    // The intro screen: the menu under its splash, the instructions, five cyclic settings and
    // the start button. Each handler is bound under its own name.
    void setUpIntroScreen();
    void eventRemoveIntro(const stage::InputEvent& tap);
    void showInstructions(const stage::InputEvent& tap);
    void removeInstructions(const stage::InputEvent& tap);
    void event20overs(const stage::InputEvent& tap);
    void league1Back(const stage::InputEvent& tap);
    void league1Forward(const stage::InputEvent& tap);
    void oversSelectionBack(const stage::InputEvent& tap);
    void oversSelectionForward(const stage::InputEvent& tap);
    void zetBack(const stage::InputEvent& tap);
    void zetForward(const stage::InputEvent& tap);
    void gameBack(const stage::InputEvent& tap);
    void gameForward(const stage::InputEvent& tap);
    void difficultyBack(const stage::InputEvent& tap);
    void difficultyForward(const stage::InputEvent& tap);
    void showDifficultyForSpeed();  // "Classic" hides the difficulty's controls
    // The end screen's way back to the intro screen; the end screen binds it to `reset_btn`
    // under this key, which it unbinds by.
    static constexpr const char* kPlayAgainKey = "playAgain";
    void playAgain(const stage::InputEvent& tap);
    // The intro screen's pictures, made anew at every entry.
    std::shared_ptr<stage::Clip> introMenuButtons, splashIntro, instructions;

    // The squad screen: the user's fifteen in their default order at every entry, swaps of two
    // slots, the player information panel, the eleven's check and the confirm. The families of
    // fifteen handlers (fl_MouseClickHandler1.., info1ButtonSelectData.., findPlayer1..) are
    // one operation each, taking the slot 1..15.
    void setUpSquadScreen();
    void fl_MouseClickHandler(int slot, const stage::InputEvent& tap);
    void makeUntrue();      // clears every slot's mark
    void output2Textbox();  // rewrites the fifteen slot texts, then runs the eleven's check
    void infoButtonSelectData(int slot, const stage::InputEvent& tap);
    void findPlayer(int slot);
    void pickedTeam();  // six bowlers and a wicketkeeper among slots 1..11
    void goToGame(const stage::InputEvent& tap);
    void hideMessageBox(const stage::InputEvent& tap);

    // The ad bar: a web view over the stage until its page asks to close, or until the player
    // taps the game's own close control, which comes up five seconds after the bar opens.
    void openAdBar();
    void onLocationChange(stage::WebView& view, const std::string& location);
    void onError(stage::WebView& view, const std::string& location);
    void followAdBarLocation(stage::WebView& view, const std::string& location);
    void closeAdBar(stage::WebView& view);  // a view already disposed is left alone
    void showAdBarClose(const std::shared_ptr<stage::WebView>& view);
    void layAdBarClose();
    void dropAdBarClose();
    std::shared_ptr<stage::Timer> adBarCloseTimer;
    std::shared_ptr<stage::Button> adBarClose;

    // --- match set-up and tournament (tournament/) ------------------------------------------
    // The set-ups of the match screen (every match alike), the between-matches screen, the pass
    // screen and the end screen. Every handler here is bound under its own name.
    void setUpMatchScreen();
    void setUpBetweenMatches();
    void setUpPassScreen();
    void setUpEndScreen();
    void hideIntroscreen(const stage::InputEvent& tap);
    void removeFixture1(const stage::InputEvent& tap);
    void removeFixture2(const stage::InputEvent& tap);
    // The scorecard button and both scoreboards, during the match and after it.
    void showScorecard(const stage::InputEvent& tap);
    void showScorecardBatting(const stage::InputEvent& release);
    void showScorecardBowling(const stage::InputEvent& release);
    void hideScorecardBatting(const stage::InputEvent& tap);
    void hideScorecardBowling(const stage::InputEvent& tap);
    // The end of the match, from the last ball's countdown: the result, the group fixture it
    // fills, the scoreboards completed and the summary, whose tap leads on.
    void endOfGame();
    void nextScreen(const stage::InputEvent& tap);
    // The group tables after a group match; their tap leads to the between-matches screen.
    void showTable();
    void hideTable(const stage::InputEvent& tap);
    // The two semi-finals: the one without the user's team is decided at once, and its winner
    // waits in the final.
    void semiFinalDraw();

private:
    stage::Stage& stage_;
};

// What the window and the script driver run.
std::unique_ptr<stage::Program> makeGame(stage::Stage& stage);

}  // namespace core
