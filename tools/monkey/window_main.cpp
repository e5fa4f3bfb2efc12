// crease-monkey-window: the monkey against the real window, in real time. The game runs in its own
// window with the window's own clock (and, unless --headless-outside, the real ad bar), and a
// seeded stream of clicks, lone presses and releases, and drags reaches it as mouse events, most of
// them on the controls that show, in bursts around the end of a ball and the after-over
// scoreboards. A watchdog looks at the game every few milliseconds and reports:
//   - an event loop that stood still (no tick of the watchdog) for over 250 ms;
//   - a ball that shows no start badge and no summary within 15 s of its start;
//   - any scorecard rule broken, through the scorecard's read-only view.
// Exits 1 when any of them was seen.
//
//   crease-monkey-window [--seed N] [--seconds S] [--xdotool] [--headless-outside]
//
// With --xdotool the input goes through the X server (run under Xvfb, DISPLAY set), as a player's
// mouse does; without, Qt's test events deliver it to the window.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/desktop_outside.h"
#include "app/input_gate.h"
#include "app/stage_window.h"
#include "ball/elements.h"
#include "core/game_controller.h"
#include "menus/ad_bar.h"
#include "monkey.h"
#include "scoring/scorecard_view.h"
#include "stage/stage.h"

namespace {

// Compared with a strict "more than", so a gap of exactly 250 ms passes. The watchdog asks for a
// tick every 5 ms, so a finding means about fifty ticks in a row were missed.
constexpr std::int64_t kBlockedMs = 250;

// Matched against node names letter for letter. A control missing from this list is still clicked,
// but controlPoint() gives it weight 1 in place of 12.
constexpr std::string_view kPlayOn[] = {
    "twentyovers_btn", "chosenButton_btn", "messagebox_mc",    "adBarClose_btn",
    "intro_mc",        "fixturesGroup1_mc", "fixturesGroup2_mc", "start_btn",
    "greenLeft_btn",   "orangeLeft_btn",   "redLeft_btn",      "greenRight_btn",
    "orangeRight_btn", "redRight_btn",     "out_mc",           "celebration_mc",
    "partnership_mc",  "matchsummary_mc",  "table_mc",         "scoreboardBatting_mc",
    "scoreboardBowling_mc", "scorecard_mc", "reset_btn",
};

bool playsOn(const stage::Node& n) {
    return std::find(std::begin(kPlayOn), std::end(kPlayOn), n.name()) != std::end(kPlayOn);
}

// A path that finds nothing, or finds a node that is not text, gives "-", so callers can compare
// the result with "1", "0" or "Over" without a null check. The kind is tested before the cast,
// which relies on it.
std::string textAt(const stage::Stage& s, std::string_view path) {
    const stage::Node* n = s.find(path);
    return n && n->kind() == stage::NodeKind::Text ? static_cast<const stage::Text*>(n)->text()
                                                   : std::string("-");
}

// Input, watchdog and game share one event loop and one thread, so the fields need no lock. It
// also means a blocked loop holds up the watchdog itself, and that delay is what watch() measures.
class WindowMonkey : public QObject {
  public:
    // Window, stage and game are kept by reference and must outlive the timers' last tick. The
    // monkey draws from its own generator, so its choices use up none of the stage's random
    // numbers.
    WindowMonkey(app::StageWindow& window, stage::Stage& stage, core::GameController& game,
                 std::uint64_t seed, bool xdotool)
        : window_(window), stage_(stage), game_(game), card_(game), dice_(seed), xdotool_(xdotool) {
        watchdog_.setTimerType(Qt::PreciseTimer);
        watchdog_.setInterval(5);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { watch(); });
        // Single shot, and started again only after act() returns, so each wait is drawn afresh
        // from what the game shows after the event.
        next_.setSingleShot(true);
        QObject::connect(&next_, &QTimer::timeout, [this] {
            act();
            next_.start(delay());
        });
        if (xdotool_) {
            // The shell runs one xdotool at a time, in the order the lines were written, so a
            // release cannot overtake its press. $a stays unquoted so that the shell splits the
            // line into separate arguments.
            helper_.start("sh", {"-c", "while read -r a; do xdotool $a; done"});
            helper_.waitForStarted();
        }
        // A press is the only way a start badge goes: a look just before every press sees every
        // badge, however soon the press follows it.
        window_.installEventFilter(this);
        // The clock must run before the first tick: lastWatch_ is 0 on this clock, so the first
        // gap is measured from here.
        clock_.start();
        lastWatch_ = 0;
        watchdog_.start();
        next_.start(500);
    }

    int report() const {
        std::printf(
            "window monkey: %lld events, %lld balls, %d matches, %d tournaments, %lld s of game "
            "time; longest ball %lld ms, longest still event loop %lld ms; %zu findings\n",
            static_cast<long long>(events_), static_cast<long long>(balls_), matches_,
            tournaments_, static_cast<long long>(stage_.nowMs() / 1000),
            static_cast<long long>(longestBall_), static_cast<long long>(longestGap_),
            findings_.size());
        for (const std::string& f : findings_) std::printf("  %s\n", f.c_str());
        return findings_.empty() ? 0 : 1;
    }

  protected:
    // A filter runs before the window handles the event, so watchBall() still finds the badge in
    // place and can close the previous ball. Returning false lets the press go on to the window.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            watchBall();
        return false;
    }

  private:
    // --- input ------------------------------------------------------------------------------

    // Mostly quick, as a player taps when play stands; bursts when a ball ends or an over's
    // scoreboards are due.
    int delay() {
        // At the end of a ball the wait is 15 to 114 ms. Otherwise six in ten waits are that
        // short, three in ten are 120 to 599 ms and one in ten is 600 to 2999 ms. The end-of-ball
        // test comes first and skips a draw, so the sequence of draws depends on the game's state
        // as well as the seed.
        const std::string timer = textAt(stage_, "Timer_txt");
        const bool endOfBall = stage_.currentScreen() == core::MatchScreen &&
                               (timer == "1" || timer == "0" || textAt(stage_, "display") == "Over");
        if (endOfBall || below(10) < 6) return 15 + static_cast<int>(below(100));
        if (below(4) < 3) return 120 + static_cast<int>(below(480));
        return 600 + static_cast<int>(below(2400));
    }

    void act() {
        ++events_;
        const std::uint64_t roll = below(100);
        if (roll < 60) {
            // With no control to hit, the same roll falls through: being below 60 it is also below
            // 75, so the event becomes a click at a random stage point.
            if (const auto p = controlPoint()) {
                click(*p);
                return;
            }
        }
        const stage::Point p{unit() * stage::kStageWidth, unit() * stage::kStageHeight};
        if (roll < 75) {
            click(p);
        } else if (roll < 80) {
            // No release is scheduled, so the button stays down until some later event releases
            // it.
            send("mousedown", p);
        } else if (roll < 85) {
            send("mouseup", p);
        } else {
            // The end point and the wait are drawn now, not when the timer fires, so the order of
            // draws does not hang on timing. Other events may land between the press and the
            // release, since the next one can come after 15 ms.
            const stage::Point to{unit() * stage::kStageWidth, unit() * stage::kStageHeight};
            send("mousedown", p);
            QTimer::singleShot(30 + static_cast<int>(below(300)), [this, to] {
                send("mousemove", to);
                send("mouseup", to);
            });
        }
    }

    std::optional<stage::Point> controlPoint() {
        std::vector<std::pair<stage::Point, std::uint64_t>> points;
        auto walk = [&](auto&& self, const stage::Node& n) -> void {
            // A hidden node ends the walk for its whole subtree, because its children cannot show
            // either.
            if (!n.visible()) return;
            if (n.hasAnyHandler()) {
                if (const auto b = stage::stageBounds(n)) {
                    // Keeps to the middle 60% of the bounds, away from the edges: with x 100 and
                    // width 50 the point falls from 110 up to 140. Two numbers are drawn for every
                    // candidate, not just for the one chosen.
                    points.push_back({{b->x + b->w * (0.2 + 0.6 * unit()), b->y + b->h * (0.2 + 0.6 * unit())},
                                      playsOn(n) ? 12u : 1u});
                }
            }
            for (const auto& c : n.children()) self(self, *c);
        };
        walk(walk, stage_.root());
        std::uint64_t sum = 0;
        for (const auto& [p, w] : points) sum += w;
        // Also keeps below() from dividing by zero.
        if (sum == 0) return std::nullopt;
        std::uint64_t r = below(sum);
        // Takes each weight off r until r falls inside one. With weights 12, 1 and 1, r runs from
        // 0 to 13: 0 to 11 pick the first control, 12 the second and 13 the third.
        for (const auto& [p, w] : points) {
            if (r < w) return p;
            r -= w;
        }
        return std::nullopt;
    }

    QPoint windowPoint(stage::Point p) const {
        const QRect r = window_.widgetRect({p.x, p.y, 1, 1});
        return r.topLeft();
    }

    void click(stage::Point p) {
        send("mousedown", p);
        // The stage point is turned into a window point again when the release is sent, so a
        // window resized in between still gets it at the same place on the stage.
        QTimer::singleShot(10 + static_cast<int>(below(120)), [this, p] { send("mouseup", p); });
    }

    void send(const char* what, stage::Point p) {
        const QPoint at = windowPoint(p);
        if (xdotool_) {
            // One line a command to a helper shell, so that no process is forked from the game's.
            std::string line = "mousemove --window " + std::to_string(window_.winId()) + " " +
                               std::to_string(at.x()) + " " + std::to_string(at.y());
            // Move and button go in one xdotool command, such as "mousemove --window 7 40 50
            // mousedown 1", so the pointer is in place before the button acts. Button 1 is the
            // left one.
            if (std::string_view(what) != "mousemove") line += std::string(" ") + what + " 1";
            helper_.write((line + "\n").c_str());
            return;
        }
        if (std::string_view(what) == "mousedown")
            QTest::mousePress(&window_, Qt::LeftButton, {}, at);
        else if (std::string_view(what) == "mouseup")
            QTest::mouseRelease(&window_, Qt::LeftButton, {}, at);
        else
            QTest::mouseMove(&window_, at);
    }

    // n must be above zero.
    std::uint64_t below(std::uint64_t n) { return dice_() % n; }
    // The top 53 bits fill a double's precision exactly, so the result runs from 0 up to but never
    // reaching 1, and a scaled point stays below the stage's width and height.
    double unit() { return static_cast<double>(dice_() >> 11) * 0x1.0p-53; }

    // --- the watchdog -------------------------------------------------------------------------

    void watch() {
        const std::int64_t now = clock_.elapsed();
        const std::int64_t gap = now - lastWatch_;
        lastWatch_ = now;
        longestGap_ = std::max(longestGap_, gap);
        // The gap is known only once the loop runs again, so the finding comes after the
        // standstill and where() describes the game at that later moment.
        if (gap > kBlockedMs) {
            finding("the event loop stood still for " + std::to_string(gap) + " ms" + where());
        }

        const int screen = stage_.currentScreen();
        std::optional<monkey::Broken> broken;
        monkey::checkScorecard(card_, screen, broken);
        // Only the first broken rule of the run is kept; with a check every few milliseconds, a
        // lasting fault would otherwise fill the findings.
        if (broken && !scorecardBroken_) {
            scorecardBroken_ = true;
            finding(broken->rule + ": " + broken->detail + where());
        }
        // Counts changes of screen, not ticks, so staying on the match screen adds one match
        // however long it lasts.
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            if (screen == core::MatchScreen) ++matches_;
            if (screen == core::EndScreen) ++tournaments_;
        }

        watchBall();
    }

    // Called from each tick and before each press. A ball starts at the first look where the badge
    // is gone after a look where it was ready, and ends when the badge or the summary is seen.
    // Times are game time, not the wall clock used for gaps.
    void watchBall() {
        const int screen = stage_.currentScreen();
        const std::int64_t game = stage_.nowMs();
        // Leaving the match screen drops a ball under way without timing it.
        if (screen != core::MatchScreen) {
            ballStart_.reset();
            startWasReady_ = false;
            return;
        }
        const stage::Node* start = stage_.find("start_btn");
        const stage::Node* summary = stage_.find("matchsummary_mc");
        // A badge that shows but has no press bound does not count as ready, since the player
        // could not start a ball with it.
        const bool ready = start && start->showing() &&
                           start->isBound(stage::InputKind::Press, ballcycle::kStartPressKey);
        if (ready || (summary && summary->showing())) {
            if (ballStart_) longestBall_ = std::max(longestBall_, game - *ballStart_);
            ballStart_.reset();
            stalled_ = false;
        } else if (startWasReady_) {
            ++balls_;
            ballStart_ = game;
        }
        startWasReady_ = ready;
        // A ball started at 20000 ms is reported at the first look after 35000 ms. stalled_ holds
        // it to one finding until a badge or summary clears the flag.
        if (ballStart_ && game - *ballStart_ > monkey::kLongestBallMs && !stalled_) {
            stalled_ = true;
            finding("a ball started at " + std::to_string(*ballStart_) + " ms of game time has shown no start badge for " +
                    std::to_string(game - *ballStart_) + " ms" + where());
        }
    }

    std::string where() const {
        const auto& timer = game_.match.bowlingTimer;
        return " (game " + std::to_string(stage_.nowMs()) + " ms, event " + std::to_string(events_) +
               ", screen " + std::to_string(stage_.currentScreen()) + ", outcome '" +
               textAt(stage_, "outcome_txt") + "', countdown '" + textAt(stage_, "Timer_txt") +
               "' " + (timer ? (timer->running() ? "running" : "stopped") : "none") + ")";
    }

    void finding(std::string what) {
        // Printed at once, so a finding is on record even if the run never reaches report(). The
        // print must come before the move, which empties the string.
        std::fprintf(stderr, "window monkey: %s\n", what.c_str());
        findings_.push_back(std::move(what));
    }

    app::StageWindow& window_;
    stage::Stage& stage_;
    core::GameController& game_;
    scoring::ScorecardView card_;
    std::mt19937_64 dice_;
    bool xdotool_;
    QTimer watchdog_, next_;
    QProcess helper_;
    QElapsedTimer clock_;
    std::int64_t lastWatch_ = 0, longestGap_ = 0, longestBall_ = 0, events_ = 0, balls_ = 0;
    int lastScreen_ = 0, matches_ = 0, tournaments_ = 0;
    bool startWasReady_ = false, stalled_ = false, scorecardBroken_ = false;
    std::optional<std::int64_t> ballStart_;
    std::vector<std::string> findings_;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int seconds = 60;
    bool xdotool = false, headlessOutside = false;
    // The whole text must be digits that fit 64 bits: "12x", "-3" and an empty argument are all
    // refused. A refused value matches no other option either, so it ends at the usage message.
    const auto number = [](const char* text, std::uint64_t& out) {
        const std::string_view s = text;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::uint64_t n = 0;
        if (a == "--seed" && i + 1 < argc && number(argv[i + 1], n)) {
            seed = n;
            // The limit of one day keeps seconds * 1000 at 86,400,000 or less, well within an int.
            ++i;
        } else if (a == "--seconds" && i + 1 < argc && number(argv[i + 1], n) && n <= 86400) {
            seconds = static_cast<int>(n);
            ++i;
        } else if (a == "--xdotool") {
            xdotool = true;
        } else if (a == "--headless-outside") {
            headlessOutside = true;
        } else {
            std::cerr << "usage: crease-monkey-window [--seed N] [--seconds S] [--xdotool] "
                         "[--headless-outside]\n";
            return 2;
        }
    }
    // Has to come before the application object, as Qt WebEngine needs its set-up done first.
    if (!headlessOutside) app::prepareWebEngine();
    app::GameApplication application(argc, argv);

    // Declared before the stage so that it is destroyed after it, since the stage is built on it.
    std::unique_ptr<app::DesktopOutside> outside;
    std::unique_ptr<stage::Stage> stage;
    if (headlessOutside) {
        stage = std::make_unique<stage::Stage>();
    } else {
        outside = std::make_unique<app::DesktopOutside>();
        stage = std::make_unique<stage::Stage>(*outside, *outside, *outside);
    }
    // Seeded before the controller exists, so that anything drawn while it is built follows the
    // seed too.
    stage->random().seed(seed);
    auto game = std::make_unique<core::GameController>(*stage);
    auto window = std::make_unique<app::StageWindow>(*stage);
    window->setWindowTitle("Crease Cricket (monkey)");
    window->resize(stage::kStageWidth, stage::kStageHeight);
    window->show();
    // Input waits until the window is really on screen. Exit code 2 marks a run that never began,
    // apart from the 1 that stands for findings.
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::cerr << "crease-monkey-window: the window never showed\n";
        return 2;
    }
    WindowMonkey monkey(*window, *stage, *game, seed, xdotool);
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    application.exec();
    // Must come before the window goes. By then the event loop has ended, so no timer calls the
    // monkey again while the window is taken down, and stage and game are still alive.
    const int code = monkey.report();
    window.reset();
    return code;
}
