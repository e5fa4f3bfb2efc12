#include "monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "ball/elements.h"
#include "menus/ad_bar.h"

namespace monkey {
namespace {

// --- the dice -----------------------------------------------------------------------------------

// The monkey's own numbers, apart from the game's: its stream is the same on every run of a seed.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t below(std::uint64_t n) { return engine_() % n; }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    stage::Point point() {
        const double x = unit() * stage::kStageWidth;
        return {x, unit() * stage::kStageHeight};
    }

  private:
    std::mt19937_64 engine_;
};

// The game's seed, apart from the monkey's (a splitmix64 step).
std::uint64_t gameSeedOf(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// --- what the monkey does -------------------------------------------------------------------------

enum class Kind { Control, Tap, Press, Release, Drag, Frames, Ms };
constexpr std::size_t kKinds = 7;

struct Pace {
    std::array<int, kKinds> weights;  // of the kinds, in their order
    std::uint64_t frames, longFrames;  // the usual and the rare long frame step
    std::uint64_t ms, longMs;
    std::uint64_t longOneIn;
};
// A careless player: taps anywhere, lets the clock run on in steps up to seconds long.
constexpr Pace kRandomPace{{24, 12, 7, 7, 6, 28, 16}, 20, 200, 1000, 5000, 10};
// A player out to win: taps the controls, and keeps its steps short while the ball is on its way
// so as to meet it.
constexpr Pace kSteeredPace{{44, 3, 2, 2, 2, 32, 15}, 20, 200, 1000, 5000, 10};
constexpr Pace kSteeredBallPace{{44, 3, 2, 2, 2, 32, 15}, 6, 6, 200, 200, 10};

// The controls that move play on, which steered mode taps ahead of the rest: the off side's
// shots most, since the low draws bowl the ball there.
struct PlayOn {
    std::string_view name;
    std::uint64_t weight;  // against 1 for any other control
};
constexpr PlayOn kPlayOn[] = {
    {"twentyovers_btn", 12},      {"chosenButton_btn", 12},  {"messagebox_mc", 12},
    {"adBarClose_btn", 12},       {"intro_mc", 12},          {"fixturesGroup1_mc", 12},
    {"fixturesGroup2_mc", 12},    {"start_btn", 12},         {"greenLeft_btn", 24},
    {"orangeLeft_btn", 24},       {"redLeft_btn", 24},       {"out_mc", 12},
    {"celebration_mc", 12},       {"partnership_mc", 12},    {"matchsummary_mc", 12},
    {"table_mc", 12},             {"scoreboardBatting_mc", 12}, {"scoreboardBowling_mc", 12},
    {"reset_btn", 12},
};
// Steered draws are u^5 of a uniform u: a sixth on average, every number still possible.
constexpr double kSteerPower = 5;
// One tap in this many on the ad page is on the page's own close link.
constexpr std::uint64_t kPageCloseOneIn = 6;
// The longest piece of a millisecond step: a display frame lasts 33 1/3 ms.
constexpr std::int64_t kMsPiece = 33;

std::uint64_t steeredWeight(const stage::Node& n) {
    for (const PlayOn& p : kPlayOn) {
        if (n.name() == p.name) return p.weight;
    }
    return 1;
}

bool holds(const stage::Node& outer, const stage::Node* inner) {
    for (; inner; inner = inner->parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

std::string pointText(stage::Point p) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << p.x << ',' << p.y;
    return s.str();
}

std::string nameOf(const stage::Node& n) {
    const std::string p = n.path();
    return p.empty() ? n.name() : p;
}

struct Control {
    stage::Node* node;
    stage::Point at;
};

// --- one run --------------------------------------------------------------------------------------

class Monkey {
  public:
    Monkey(const Options& options, std::ostream& trace)
        : options_(options),
          trace_(trace),
          dice_(options.seed) {
        stage_.random().seed(gameSeedOf(options.seed));
        steerDraws();
        game_ = std::make_unique<core::GameController>(stage_);
        card_ = std::make_unique<scoring::ScorecardView>(*game_);
        lastScreen_ = stage_.currentScreen();
    }

    Result run() {
        Result result;
        tally_ = &result.tally;
        for (std::int64_t e = 1; e <= options_.events; ++e) {
            if (options_.enough && options_.enough()) break;
            event_ = e;
            if (options_.progress) *options_.progress = e;
            std::string done;
            std::optional<Broken> broken;
            try {
                if (options_.meddle) options_.meddle(*game_);
                steerDraws();
                done = play();
                broken = observe(result.tally);
                if (!broken && watched_) broken = std::move(watched_);
                if (!broken && options_.observe)
                    broken = options_.observe(stage_, Moment::Event, event_);
            } catch (const std::exception& ex) {
                broken = Broken{kRules[8], ex.what()};
            }
            result.tally.events = e;
            if (options_.traceFrom && e >= *options_.traceFrom) traceLine(done);
            if (broken) {
                result.failure = Failure{e, broken->rule, broken->detail, done};
                break;
            }
        }
        result.tally.gameMs = stage_.nowMs();
        return result;
    }

  private:
    // --- input ----------------------------------------------------------------------------------

    std::string play() {
        pace_ = options_.mode == Mode::Random ? &kRandomPace
                : stage_.isFrameCallbackOn(ballcycle::kHitWindowKey) ? &kSteeredBallPace
                                                                     : &kSteeredPace;
        std::uint64_t sum = 0;
        for (int w : pace_->weights) sum += static_cast<std::uint64_t>(w);
        std::uint64_t roll = dice_.below(sum);
        std::size_t k = 0;
        while (roll >= static_cast<std::uint64_t>(pace_->weights[k])) roll -= pace_->weights[k++];
        switch (static_cast<Kind>(k)) {
            case Kind::Control:
                return tapControl();
            case Kind::Tap: {
                const stage::Point p = dice_.point();
                return "tap " + pointText(p) + finger(p, true, true);
            }
            case Kind::Press: {
                const stage::Point p = dice_.point();
                return "press " + pointText(p) + finger(p, true, false);
            }
            case Kind::Release: {
                const stage::Point p = dice_.point();
                return "release " + pointText(p) + finger(p, false, true);
            }
            case Kind::Drag: {
                const stage::Point from = dice_.point(), to = dice_.point();
                const std::string down = finger(from, true, false);
                return "drag " + pointText(from) + down + " to " + pointText(to) +
                       finger(to, false, true);
            }
            case Kind::Frames: {
                const std::int64_t n = step(pace_->frames, pace_->longFrames);
                for (std::int64_t i = 0; i < n && !lateBall_ && !watched_; ++i) {
                    stage_.advanceFrames(1);
                    lateBall_ = watchBall(*tally_);
                    watchFrame();
                }
                return "frames " + std::to_string(n);
            }
            case Kind::Ms: {
                // In pieces of at most one frame, watched after each: the clock runs through the
                // same frames and timers as in one step, and nothing but the watch runs between.
                const std::int64_t n = step(pace_->ms, pace_->longMs);
                for (std::int64_t left = n; left > 0 && !lateBall_ && !watched_; left -= kMsPiece) {
                    const std::int64_t before = stage_.frameNumber();
                    stage_.advanceMs(std::min(left, kMsPiece));
                    lateBall_ = watchBall(*tally_);
                    if (stage_.frameNumber() != before) watchFrame();
                }
                return "ms " + std::to_string(n);
            }
        }
        return "nothing";
    }

    // The observer's look at a display frame; what it finds is reported after the event.
    void watchFrame() {
        if (options_.observe && !watched_)
            watched_ = options_.observe(stage_, Moment::Frame, event_);
    }

    std::int64_t step(std::uint64_t usual, std::uint64_t rare) {
        return 1 + static_cast<std::int64_t>(dice_.below(dice_.oneIn(pace_->longOneIn) ? rare : usual));
    }

    std::string tapControl() {
        const std::vector<Control> controls = reachableControls(false);
        if (controls.empty()) return "no control to tap";
        std::uint64_t sum = 0;
        for (const Control& c : controls) sum += weightOf(*c.node);
        std::uint64_t roll = dice_.below(sum);
        std::size_t i = 0;
        while (roll >= weightOf(*controls[i].node)) roll -= weightOf(*controls[i++].node);
        const Control& c = controls[i];
        const std::string name = nameOf(*c.node);
        return "tap " + name + " at " + pointText(c.at) + finger(c.at, true, true);
    }

    std::uint64_t weightOf(const stage::Node& n) const {
        return options_.mode == Mode::Steered ? steeredWeight(n) : 1;
    }

    // A finger at `p`: down, up or both. Where the ad bar's page lies over the stage, the page
    // takes it (only the game's close control shows through), and a tap there now and then is on
    // the page's own close link.
    std::string finger(stage::Point p, bool down, bool up) {
        if (const std::shared_ptr<stage::HeadlessWebView> page = pageAt(p);
            page && !closeControlAt(p)) {
            if (down && up && dice_.oneIn(kPageCloseOneIn)) {
                page->pageMovesTo(std::string(menus::kCloseMarker) + "close");
                return " (the page's close link)";
            }
            return " (on the page)";
        }
        if (down) stage_.pressAt(p);
        if (up) stage_.releaseAt(p);
        return "";
    }

    std::shared_ptr<stage::HeadlessWebView> pageAt(stage::Point p) {
        for (const auto& weak : stage_.headless()->webViews()) {
            const std::shared_ptr<stage::HeadlessWebView> v = weak.lock();
            if (v && !v->disposed() && v->area().w > 0 && v->area().contains(p)) return v;
        }
        return nullptr;
    }

    bool closeControlAt(stage::Point p) {
        stage::Node* close = stage_.find(menus::kAdBarCloseControl);
        return close && close->showing() && holds(*close, stage::hitTest(stage_.root(), p));
    }

    // Whether a finger at `p` reaches `node`: it is the topmost there, or holds what is.
    bool reaches(stage::Node& node, stage::Point p) {
        if (pageAt(p) && !closeControlAt(p)) return false;
        return holds(node, stage::hitTest(stage_.root(), p));
    }

    // Every showing object with a handler that a finger can reach, at a point where it can: the
    // middle of its bounds if that will do, else one of eight points around it.
    std::vector<Control> reachableControls(bool firstOnly) {
        std::vector<Control> out;
        auto walk = [&](auto&& self, stage::Node& n) -> bool {
            if (!n.visible()) return false;
            if (n.hasAnyHandler()) {
                if (const auto b = stage::stageBounds(n)) {
                    for (int i = 0; i < 9; ++i) {
                        const int k = (i + 4) % 9;  // the middle first
                        const stage::Point p{b->x + b->w * (1 + 2 * (k % 3)) / 6.0,
                                             b->y + b->h * (1 + 2 * (k / 3)) / 6.0};
                        if (reaches(n, p)) {
                            out.push_back({&n, p});
                            if (firstOnly) return true;
                            break;
                        }
                    }
                }
            }
            for (const auto& child : n.children()) {
                if (self(self, *child)) return true;
            }
            return false;
        };
        walk(walk, stage_.root());
        return out;
    }

    // Steered mode keeps the game's draws queued low; random mode leaves them to the generator.
    void steerDraws() {
        if (options_.mode != Mode::Steered) return;
        std::vector<double> low;
        while (stage_.random().queued() + low.size() < 8)
            low.push_back(std::pow(dice_.unit(), kSteerPower));
        if (!low.empty()) stage_.random().queue(low);
    }

    // --- what the monkey sees -------------------------------------------------------------------

    bool showing(std::string_view path) const {
        const stage::Node* n = stage_.find(path);
        return n && n->showing();
    }
    std::string textOf(std::string_view path) const {
        const stage::Node* n = stage_.find(path);
        return n && n->kind() == stage::NodeKind::Text ? static_cast<const stage::Text*>(n)->text()
                                                       : std::string();
    }
    // The start badge and the summary of the match screen standing, found once per screen.
    struct MatchScreenParts {
        const stage::Node* root = nullptr;
        const stage::Node* start = nullptr;
        const stage::Node* summary = nullptr;
    };
    const MatchScreenParts& matchParts() {
        if (parts_.root != &stage_.root()) {
            parts_ = {&stage_.root(), stage_.find("start_btn"), stage_.find("matchsummary_mc")};
        }
        return parts_;
    }
    bool startBadgeReady() {
        const stage::Node* n = matchParts().start;
        return n && n->showing() && n->isBound(stage::InputKind::Press, ballcycle::kStartPressKey);
    }

    // A ball: from the press that takes the start badge away to the next badge or the end of the
    // match. Watched after every event and on every frame, so that its length is exact to the
    // frame however long the monkey's steps.
    std::optional<Broken> watchBall(Tally& tally) {
        const std::int64_t now = stage_.nowMs();
        if (stage_.currentScreen() != core::MatchScreen) {
            startWasReady_ = false;
            ballStartMs_.reset();
            return std::nullopt;
        }
        const bool summary = matchParts().summary && matchParts().summary->showing();
        if (summary && !summarySeen_) {
            summarySeen_ = true;
            const std::string winner = textOf("matchsummary_mc.winner_txt");
            if (winner == "Batting Team Wins!") ++tally.won;
            if (winner == "Bowling Team Wins!") ++tally.lost;
        }
        const bool ready = startBadgeReady();
        if (ready || summary) {
            if (ballStartMs_)
                tally.longestBallMs = std::max(tally.longestBallMs, now - *ballStartMs_);
            ballStartMs_.reset();
        } else if (startWasReady_) {
            ++tally.balls;
            ballStartMs_ = now;
        }
        startWasReady_ = ready;
        if (ballStartMs_ && now - *ballStartMs_ > kLongestBallMs) {
            return Broken{kRules[6], "the ball started at " + std::to_string(*ballStartMs_) +
                                         " ms has shown no start badge and no summary for " +
                                         std::to_string(now - *ballStartMs_) + " ms"};
        }
        return std::nullopt;
    }

    std::optional<Broken> observe(Tally& tally) {
        const int screen = stage_.currentScreen();
        std::optional<Broken> broken;
        tally.checks += checkScorecard(*card_, screen, broken);
        if (broken) return broken;

        const std::int64_t now = stage_.nowMs();
        if (screen != lastScreen_) {
            lastScreen_ = screen;
            summarySeen_ = false;
            if (screen == core::MatchScreen) {
                ++tally.matches;
                const std::string stageName = textOf("intro_mc.introstage_txt");
                if (stageName == "Semi-Final") ++tally.semiFinals;
                if (stageName == "Final") ++tally.finals;
            }
            if (screen == core::EndScreen) {
                ++tally.tournaments;
                if (showing("victory_mc")) ++tally.banners;
            }
        }

        tally.checks += 2;
        if (lateBall_) return lateBall_;
        if (const auto late = watchBall(tally)) return late;
        if (!reachableControls(true).empty()) {
            lastControlMs_ = now;
        } else if (now - lastControlMs_ > kLongestWithoutControlMs) {
            return Broken{kRules[7], "no control a finger can reach since " +
                                         std::to_string(lastControlMs_) + " ms, now " +
                                         std::to_string(now) + " ms, on screen " +
                                         std::to_string(screen)};
        }
        return std::nullopt;
    }

    void traceLine(const std::string& done) {
        trace_ << '#' << event_ << " @" << stage_.nowMs() << "ms screen " << stage_.currentScreen()
               << ": " << done << " | " << card_->total() << '/' << card_->wickets() << " after "
               << card_->completedOvers() << '.' << card_->ballsThisOver() << " overs\n";
    }

    const Options& options_;
    const Pace* pace_ = &kRandomPace;
    std::ostream& trace_;
    Dice dice_;
    stage::Stage stage_;
    std::unique_ptr<core::GameController> game_;
    std::unique_ptr<scoring::ScorecardView> card_;

    std::int64_t event_ = 0;
    int lastScreen_ = 0;
    bool summarySeen_ = false;
    bool startWasReady_ = false;
    std::optional<std::int64_t> ballStartMs_;
    MatchScreenParts parts_;
    std::optional<Broken> lateBall_;  // found by the frame watcher, reported after the event
    std::optional<Broken> watched_;   // found by the observer on a frame, reported likewise
    Tally* tally_ = nullptr;
    std::int64_t lastControlMs_ = 0;
};

}  // namespace

int checkScorecard(const scoring::ScorecardView& card, int screen, std::optional<Broken>& broken) {
    int checks = 0;
    const auto rule = [&](bool holds, const char* name, auto&& detail) {
        ++checks;
        if (!holds && !broken) broken = Broken{name, detail()};
    };
    const auto n = [](int v) { return std::to_string(v); };

    rule(screen >= 1 && screen <= 6, kRules[0], [&] { return "screen " + n(screen); });

    const int fromParts =
        card.runsOffTheBat() + card.wides() + card.noBalls() + card.byes() + card.legByes();
    rule(card.total() == fromParts, kRules[1], [&] {
        return "total " + n(card.total()) + ", but batsmen " + n(card.runsOffTheBat()) +
               " + wides " + n(card.wides()) + " + no-balls " + n(card.noBalls()) + " + byes " +
               n(card.byes()) + " + leg byes " + n(card.legByes()) + " = " + n(fromParts);
    });

    rule(card.ballsThisOver() >= 0 && card.ballsThisOver() <= 6, kRules[2],
         [&] { return n(card.ballsThisOver()) + " balls in the over"; });
    for (int k = 1; k <= 6; ++k) {
        const int balls = card.bowlerBallsThisOver(k);
        rule(balls >= 0 && balls <= 6, kRules[3],
             [&] { return "bowler " + n(k) + " has " + n(balls) + " balls in his over"; });
    }

    if (const scoring::InningsLimit* limit = card.limits()) {
        rule(card.wickets() >= 0 && card.wickets() <= limit->wickets, kRules[4], [&] {
            return n(card.wickets()) + " wickets in " + std::string(limit->oversSelected) +
                   " (at most " + n(limit->wickets) + ")";
        });
        rule(card.completedOvers() >= 0 && card.completedOvers() <= limit->overs, kRules[5], [&] {
            return n(card.completedOvers()) + " overs in " + std::string(limit->oversSelected);
        });
    }
    return checks;
}

Result run(const Options& options, std::ostream& trace) {
    return Monkey(options, trace).run();
}

std::string replayCommand(const Options& options, std::int64_t event) {
    return "crease-monkey --seed " + std::to_string(options.seed) + " --events " +
           std::to_string(event) + (options.mode == Mode::Steered ? " --steer" : "") +
           " --trace-from " + std::to_string(std::max<std::int64_t>(1, event - 40));
}

}  // namespace monkey
