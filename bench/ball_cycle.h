#pragma once
// Balls played one after another on the match screen, every display frame shown as the window
// shows it: the stage advances one frame, the canvas syncs, and the window paints the region the
// sync returned into a window-sized image. Each ball runs from the match before it: 5 s still,
// the press of the batsman badge (the pre-ball panel goes with it), the flight, a shot or a
// leave, the outcome, any card (tapped away after a moment, as a player would), to the badge's
// return. The game's own draws come from a fixed seed, so every run meets the same balls.
//
// What a player meets is the slowest frames, not the mean: the summary gives the median, the
// 99th percentile and the maximum of a frame's sync and paint, the frames over 16 ms and 33 ms,
// and the worst frames by ball, by frame from the press and by what the stage showed. Played
// several times, each frame counts at its slowest run (a phone's spikes are what a busy machine
// shows too), its median run beside it; the CPU is that of every thread of the process, the
// pool's painting included, per frame and per ball, and the table says how many cores the
// process may run on.
//
// A frame is either the canvas's sync and the paint of what it returned (the ball table), or the
// window's own frame (the match table, match_table.h): the tick's render::syncWindow, then the
// paint Qt makes of what it asked for, render::paintStage with its second sync, clipped as Qt
// clips it, at the window's pixel ratio.

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "moments.h"
#include "render/painter.h"
#include "render/placement.h"
#include "stage/stage.h"

namespace bench {

// Where a frame falls in a ball, by what it brings.
enum class Moment {
    Still,         // the wait before the press
    Press,         // the first frame after the press: the pre-ball panel goes, the ball sets off
    Flight,        // the ball on its way, before the outcome
    Shot,          // the first frame after a shot button's tap
    Outcome,       // the outcome's caption comes up
    AfterOutcome,  // the stroke or the leave played out, and the countdown to the next ball
    Card,          // a card comes up or goes (the wicket's, a partnership's, a celebration)
    BadgeReturns,  // the batsman badge and the pre-ball panel are back
    MatchEnds,     // the match's summary comes up: no frame of a ball, kept out of the figures
};
constexpr int kMoments = 9;

inline const char* momentName(Moment m) {
    constexpr std::array<const char*, kMoments> names{"still", "press",         "flight",
                                                      "shot",  "outcome",       "after outcome",
                                                      "card",  "badge returns", "match ends"};
    return names[static_cast<std::size_t>(m)];
}

struct FrameTime {
    int ball = 0;
    int fromPress = 0;  // 0 is the first frame after the press; the still frames count up to -1
    Moment moment = Moment::Still;
    std::string shows;   // what changed on the stage in this frame, e.g. "outcome_txt \"Four\"",
                         // or in brackets how long after the last change that was named
    bool named = false;  // something named came or went in this frame
    double advanceMs = 0;
    double wallMs = 0;        // the sync and the paint of what it returned (the window's frame:
                              // both syncs and the paint between them)
    double syncMs = 0;        // of which the (first) sync
    double cpuMs = 0;         // the same in CPU time of every thread of the process
    double advanceCpuMs = 0;  // the stage's advance in CPU time
    double inputCpuMs = 0;    // the player's input handled just before this frame (a press, a tap)
    double systemMs = 0;      // the kernel's share of the frame's CPU, the advance included
    long switches = 0;        // the process's context switches in the frame, of every thread
    double painted = 0;       // the share of the stage's pixels the paint covered
    double medianWallMs = 0;  // played several times: the median run's wallMs (wallMs the slowest)
    double keptMB = 0;        // what the canvas keeps after the sync
    double ownMB = 0;         // at a whole match's last frame: what the process holds of its own
};

// How many cores this process may run on (what `taskset` left it).
inline int coresAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    return CPU_COUNT(&set);
}

struct CycleOptions {
    QSize device{1080, 1800};
    int balls = 40;
    unsigned seed = 2027;
    int stillFrames = 5 * stage::kFramesPerSecond;
    int cardFrames = 45;  // how long a card stays before the player taps it away
    // Each frame as the window runs it, two syncs and Qt's clip, at the window's pixel ratio
    // (the device's width over the stage's); otherwise one sync and the paint of what it returned,
    // at a ratio of 1.
    bool asTheWindow = false;
    bool leaveAll = false;  // the player leaves every ball alone
    // The match table's frames come at the display's own 30 a second, as the window's clock
    // brings them, each waiting for its time; otherwise one after another at once.
    bool realTime = false;
    // Called after every sync of the canvas, the untimed ones before the first ball included.
    std::function<void(const render::Canvas&)> afterSync;
    // Called in every timed frame, after its first sync and before its paint, with the run (of
    // acrossRuns), the ball and the frame from the press: where a test plants a slow frame.
    std::function<void(int run, int ball, int fromPress)> inFrame;
    int run = 0;  // which of acrossRuns' runs this is
};

namespace cycle {

// The match of a group game, its set-up's own draws held fixed: a high target and a side with
// wickets to lose, so that an innings runs long.
inline const std::string kMatch =
    "tap splashIntro.twentyovers_btn\n"
    "tap introMenuButtons.twentyovers_btn\n"
    "expect screen 3\n"
    "random 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.5 "
    "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.4 0.99 0.1\n"
    "tap chosenButton_btn\n"
    "expect screen 4\n";
// From the match screen's entry to the first ball, a second a tap: the window has watched the
// screen all along, as it does in play, before the first ball is timed.
inline const std::vector<std::string> kToFirstBall{"tap fixturesGroup1_mc", "tap fixturesGroup2_mc",
                                                   "tap intro_mc"};

// What a ball's player does: leave it alone, or tap one of the six shot buttons.
constexpr std::array<const char*, 6> kShotButtons{"greenLeft_btn",   "orangeLeft_btn",
                                                  "redLeft_btn",     "greenRight_btn",
                                                  "orangeRight_btn", "redRight_btn"};
// Every fourth ball is left alone; the others go through the six buttons in turn.
inline const char* shotOf(int ball, bool leaveAll = false) {
    if (leaveAll || ball % 4 == 0) return nullptr;
    return kShotButtons[static_cast<std::size_t>(ball - ball / 4 - 1) % kShotButtons.size()];
}

constexpr std::array<const char*, 3> kCards{"out_mc", "partnership_mc", "celebration_mc"};
// Objects whose coming and going names the moment of a frame.
constexpr std::array<const char*, 6> kWatched{
    "start_btn",      "out_mc", "partnership_mc", "celebration_mc", "scoreboardBatting_mc",
    "matchsummary_mc"};

inline double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The kernel's CPU time and the context switches of every thread of the process so far.
struct Kernel {
    double systemMs = 0;
    long switches = 0;
};
inline Kernel kernelSoFar() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3,
            u.ru_nvcsw + u.ru_nivcsw};
}

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline double pixels(const QRegion& region) {
    double n = 0;
    for (const QRect& r : region) n += double(r.width()) * r.height();
    return n;
}

inline bool showing(const stage::Stage& s, const char* path) {
    const stage::Node* n = s.find(path);
    return n && n->showing();
}

inline bool tappable(const stage::Stage& s, const char* path) {
    const stage::Node* n = s.find(path);
    return n && n->showing() && n->hasHandler(stage::InputKind::Tap);
}

inline std::string outcomeText(const stage::Stage& s) {
    const stage::Node* n = s.find("outcome_txt");
    const auto* t = dynamic_cast<const stage::Text*>(n);
    return t ? t->text() : std::string();
}

// The placement of a window of `device` pixels: at the window's own pixel ratio when the table
// runs its frames as the window does (a phone's 1080 x 1800 is a 480 x 800 window at 2.25).
inline render::Placement placementOf(const CycleOptions& options) {
    const double ratio = options.asTheWindow ? options.device.width() / stage::kStageWidth : 1.0;
    return render::placeStage(options.device, ratio);
}

// One match on a canvas of its own, painted as the window paints.
class Table {
  public:
    Table(const CycleOptions& options, unsigned seed)
        : options_(options),
          placement_(placementOf(options)),
          run_(moments::reach({"ball-cycle", kMatch})),
          image_(options.device, QImage::Format_ARGB32_Premultiplied) {
        run_->play("seed " + std::to_string(seed) + "\n");
        image_.fill(Qt::black);
        if (options_.asTheWindow) {
            // The window's first paint is of all of it, Qt's expose; it syncs as it paints.
            const QRect window(0, 0, int(std::ceil(placement_.windowWidth() - 1e-9)),
                               int(std::ceil(placement_.windowHeight() - 1e-9)));
            show({QRegion(), window});
        } else {
            canvas_.place(placement_.origin, placement_.scale);
            show(sync());
        }
        for (const std::string& tap : kToFirstBall) {
            play(tap);
            for (int f = 0; f < stage::kFramesPerSecond; ++f) {
                stage().advanceFrames(1);
                show(sync());
            }
        }
        play("expect visible start_btn");
        inputCpuMs_ = 0;
        look();
    }

    stage::Stage& stage() { return run_->stage(); }
    // The player's input, handled between two frames as the window handles it; its CPU time
    // goes to the next frame.
    void play(const std::string& line) {
        input([&] { run_->play(line + "\n"); });
    }
    // A finger put down and lifted at a stage point, on whatever lies topmost there.
    void tapAt(stage::Point at) {
        input([&] {
            stage().pressAt(at);
            stage().releaseAt(at);
        });
    }

    // One display frame as the window runs it.
    FrameTime frame(int ball, int fromPress) {
        FrameTime f;
        f.ball = ball;
        f.fromPress = fromPress;
        f.inputCpuMs = std::exchange(inputCpuMs_, 0.0);
        const Kernel kernel = kernelSoFar();
        double cpu = processCpuMs();
        auto start = std::chrono::steady_clock::now();
        stage().advanceFrames(1);
        f.advanceMs = msSince(start);
        f.advanceCpuMs = processCpuMs() - cpu;
        f.shows = look();

        cpu = processCpuMs();
        start = std::chrono::steady_clock::now();
        const render::Changed changed = sync();
        f.syncMs = msSince(start);
        if (options_.inFrame) options_.inFrame(options_.run, ball, fromPress);
        show(changed);
        f.wallMs = msSince(start);
        f.cpuMs = processCpuMs() - cpu;
        const Kernel after = kernelSoFar();
        f.systemMs = after.systemMs - kernel.systemMs;
        f.switches = after.switches - kernel.switches;
        f.keptMB = double(canvas_.kept().bytes) / (1 << 20);
        f.painted = pixels(changed.device) / pixels(placement_.stageRect());
        return f;
    }

  private:
    // The frame's sync: the canvas's own, or the window's tick's, which also says what the
    // window asks Qt to paint.
    render::Changed sync() {
        render::Changed changed;
        if (options_.asTheWindow)
            changed = render::syncWindow(canvas_, stage().root(), placement_);
        else
            changed.device = canvas_.sync(stage().root());
        if (options_.afterSync) options_.afterSync(canvas_);
        return changed;
    }

    // The paint of what the sync returned. The window's is Qt's paint of what it asked for:
    // clipped as Qt clips it, the stage synced again inside it, and what that paint missed
    // asked for and painted in turn.
    void show(const render::Changed& changed) {
        if (!options_.asTheWindow) {
            if (changed.device.isEmpty()) return;
            QPainter painter(&image_);
            render::paintWindow(painter, canvas_, placement_,
                                render::windowRegion(changed.device, placement_));
            return;
        }
        QRegion asked = changed.window;
        for (int round = 0; !asked.isEmpty() && round < 4; ++round) {
            QPainter painter(&image_);
            painter.setClipRegion(render::qtPaintClip(asked, placement_));
            asked = render::paintStage(painter, canvas_, stage().root(), placement_, asked).missed;
            if (options_.afterSync) options_.afterSync(canvas_);
        }
    }

    // What came or went since the last look.
    std::string look() {
        std::string changes;
        const auto note = [&](const std::string& what) {
            changes += (changes.empty() ? "" : ", ") + what;
        };
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            const bool now = showing(stage(), kWatched[i]);
            if (now != shown_[i]) note(std::string(kWatched[i]) + (now ? " shows" : " goes"));
            shown_[i] = now;
        }
        const std::string outcome = outcomeText(stage());
        if (outcome != outcome_ && outcome.find_first_not_of(' ') != std::string::npos)
            note("outcome_txt \"" + outcome + "\"");
        outcome_ = outcome;
        return changes;
    }

    CycleOptions options_;
    render::Placement placement_;
    std::unique_ptr<moments::GameRun> run_;
    render::Canvas canvas_;
    QImage image_;
    double inputCpuMs_ = 0;
    template <typename Input>
    void input(const Input& handle) {
        const double cpu = processCpuMs();
        handle();
        inputCpuMs_ += processCpuMs() - cpu;
    }
    std::array<bool, kWatched.size()> shown_{};
    std::string outcome_;
};

// One ball from the press: names each frame's moment and plays as the player does, a shot
// once the buttons are live, a card tapped away after a moment.
class Ball {
  public:
    Ball(const CycleOptions& options, int ball)
        : cardFrames_(options.cardFrames),
          shot_(shotOf(ball, options.leaveAll)),
          shotDelay_(ball % 3),  // frames the player waits once the buttons are live
          ball_(ball) {}

    // The frame `f` (its `shows` as the table saw it) named; true once the ball is over: the
    // badge back, or the match's summary up.
    bool name(FrameTime& f) {
        const int i = f.fromPress;
        if (i == kLongest)
            throw std::runtime_error("ball " + std::to_string(ball_) + " never ended");
        const bool badge = f.shows.find("start_btn shows") != std::string::npos;
        summary_ = summary_ || f.shows.find("matchsummary_mc shows") != std::string::npos;
        const bool card = cardGoes_ || (f.shows.find("out_mc") != std::string::npos ||
                                        f.shows.find("partnership_mc") != std::string::npos ||
                                        f.shows.find("celebration_mc") != std::string::npos);
        if (f.shows.find("outcome_txt") != std::string::npos) outcome_ = true;
        f.moment = summary_                                           ? Moment::MatchEnds
                   : over_                                            ? Moment::Still
                   : i == 0                                           ? Moment::Press
                   : badge                                            ? Moment::BadgeReturns
                   : card                                             ? Moment::Card
                   : f.shows.find("outcome_txt") != std::string::npos ? Moment::Outcome
                   : tapped_                                          ? Moment::Shot
                   : outcome_                                         ? Moment::AfterOutcome
                                                                      : Moment::Flight;
        if (tapped_)
            f.shows = "tap of " + std::string(shot_) + (f.shows.empty() ? "" : ", " + f.shows);
        if (cardGoes_) f.shows = "card tapped" + (f.shows.empty() ? "" : ", " + f.shows);
        tapped_ = cardGoes_ = false;
        f.named = !f.shows.empty();
        if (f.named) {
            lastNamed_ = i;
            lastWhat_ = f.shows;
        } else {
            f.shows = "(" + std::to_string(i - lastNamed_) + " frame(s) after: " + lastWhat_ + ")";
        }
        over_ = over_ || badge || summary_;
        return over_;
    }

    bool summary() const { return summary_; }
    // The press bowled nothing (it tapped away what lay over the badge): every frame is still.
    void bowledNothing() { over_ = true; }

    // What the player does after a frame: the shot, or a tap on a card that has stayed a while.
    void play(Table& t) {
        if (over_) return;
        if (shot_ && !shotPlayed_ && tappable(t.stage(), shot_) && live_++ >= shotDelay_) {
            t.play(std::string("tap ") + shot_);
            shotPlayed_ = tapped_ = true;
        }
        for (const char* c : kCards) {
            if (!tappable(t.stage(), c) || showing(t.stage(), "start_btn")) continue;
            if (++cardUp_ >= cardFrames_) {
                t.play(std::string("tap ") + c);
                cardUp_ = 0;
                cardGoes_ = true;
            }
            break;
        }
    }

    static constexpr int kLongest = 60 * stage::kFramesPerSecond;

  private:
    int cardFrames_;
    const char* shot_;
    int shotDelay_;
    int ball_;
    int live_ = 0, cardUp_ = 0, lastNamed_ = 0;
    std::string lastWhat_;
    bool shotPlayed_ = false, outcome_ = false, tapped_ = false, cardGoes_ = false;
    bool over_ = false, summary_ = false;
};

}  // namespace cycle

// Plays `options.balls` balls and times every display frame of them. A match that ends makes
// way for a fresh one (its own seed, a canvas of its own) whose first paint is not timed.
inline std::vector<FrameTime> playBalls(const CycleOptions& options) {
    using namespace cycle;
    std::vector<FrameTime> frames;
    std::unique_ptr<Table> table;
    unsigned matches = 0;
    for (int ball = 0; ball < options.balls; ++ball) {
        if (!table) table = std::make_unique<Table>(options, options.seed + matches++);
        Table& t = *table;
        for (int i = -options.stillFrames; i < 0; ++i) frames.push_back(t.frame(ball, i));
        if (!showing(t.stage(), "start_btn"))
            throw std::runtime_error("ball " + std::to_string(ball) + ": no batsman badge");
        t.play("press start_btn");

        Ball b(options, ball);
        for (int i = 0;; ++i) {
            frames.push_back(t.frame(ball, i));
            if (b.name(frames.back())) break;
            b.play(t);
        }
        if (b.summary()) table.reset();
    }
    return frames;
}

// The same balls played `runs` times, by `play` (playBalls, or playMatch of match_table.h).
// The balls and the canvas are the same from run to run; each frame keeps its slowest run, whose
// spikes a phone meets, and the median of its runs in medianWallMs. The CPU figures are the
// median run's.
using Play = std::vector<FrameTime> (*)(const CycleOptions&);
inline std::vector<FrameTime> acrossRuns(const CycleOptions& options, int runs,
                                         Play play = playBalls) {
    const auto playRun = [&](int r) {
        CycleOptions o = options;
        o.run = r;
        return play(o);
    };
    std::vector<std::vector<FrameTime>> all{playRun(0)};
    for (int r = 1; r < runs; ++r) {
        all.push_back(playRun(r));
        const std::vector<FrameTime>& first = all.front();
        const std::vector<FrameTime>& again = all.back();
        bool same = again.size() == first.size();
        for (std::size_t i = 0; same && i < first.size(); ++i)
            same = again[i].moment == first[i].moment && again[i].fromPress == first[i].fromPress;
        if (!same)
            throw std::runtime_error("the balls played differently from one run to the next");
    }
    std::vector<FrameTime> out = all.front();
    std::vector<const FrameTime*> byWall(all.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (std::size_t r = 0; r < all.size(); ++r) byWall[r] = &all[r][i];
        std::sort(byWall.begin(), byWall.end(),
                  [](const FrameTime* a, const FrameTime* b) { return a->wallMs < b->wallMs; });
        const FrameTime& median = *byWall[byWall.size() / 2];
        out[i] = *byWall.back();
        out[i].medianWallMs = median.wallMs;
        out[i].cpuMs = median.cpuMs;
        out[i].advanceCpuMs = median.advanceCpuMs;
        out[i].inputCpuMs = median.inputCpuMs;
        out[i].systemMs = median.systemMs;
        out[i].switches = median.switches;
    }
    return out;
}

// The CPU time of every thread a ball took: its display frames' advance, sync and paint.
struct BallCpu {
    double median = 0, max = 0, mean = 0;
    double syncAndPaintMean = 0;  // of which the canvas's sync and the window's paint
};

struct Spread {
    int frames = 0;
    double median = 0, p99 = 0, max = 0, cpuP99 = 0, cpuMax = 0, paintedMedian = 0;
    double medianRunP99 = 0, medianRunMax = 0;  // of each frame's median run
    int over16 = 0, over33 = 0;
};

inline double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // The nearest rank: the smallest value at or above the share q of the frames.
    const auto rank = static_cast<std::size_t>(std::ceil(q * double(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

template <typename Keep>
Spread spreadOf(const std::vector<FrameTime>& frames, Keep keep) {
    Spread s;
    std::vector<double> wall, medianRun, cpu, painted;
    for (const FrameTime& f : frames) {
        if (!keep(f)) continue;
        wall.push_back(f.wallMs);
        medianRun.push_back(f.medianWallMs > 0 ? f.medianWallMs : f.wallMs);
        cpu.push_back(f.cpuMs);
        painted.push_back(f.painted);
        s.over16 += f.wallMs > 16;
        s.over33 += f.wallMs > 33;
    }
    s.frames = int(wall.size());
    s.median = quantile(wall, 0.5);
    s.p99 = quantile(wall, 0.99);
    s.max = quantile(wall, 1.0);
    s.medianRunP99 = quantile(medianRun, 0.99);
    s.medianRunMax = quantile(medianRun, 1.0);
    s.cpuP99 = quantile(cpu, 0.99);
    s.cpuMax = quantile(cpu, 1.0);
    s.paintedMedian = quantile(painted, 0.5);
    return s;
}

// Every frame of a ball: the summary's screen is no part of one.
inline bool ofABall(const FrameTime& f) {
    return f.moment != Moment::MatchEnds;
}

inline BallCpu ballCpuOf(const std::vector<FrameTime>& frames) {
    std::map<int, std::pair<double, double>> byBall;  // all of it, and the sync and paint
    for (const FrameTime& f : frames) {
        if (!ofABall(f)) continue;
        auto& [all, canvas] = byBall[f.ball];
        all += f.advanceCpuMs + f.cpuMs;
        canvas += f.cpuMs;
    }
    BallCpu c;
    if (byBall.empty()) return c;
    std::vector<double> per;
    for (const auto& [ball, cpu] : byBall) {
        per.push_back(cpu.first);
        c.mean += cpu.first;
        c.syncAndPaintMean += cpu.second;
    }
    c.mean /= double(per.size());
    c.syncAndPaintMean /= double(per.size());
    c.median = quantile(per, 0.5);
    c.max = quantile(per, 1.0);
    return c;
}

inline void printTable(std::FILE* out, const char* title, const std::vector<FrameTime>& frames,
                       int worst = 12) {
    std::fprintf(out, "\n%s: %d balls, %zu frames, on %d cores\n", title,
                 frames.empty() ? 0 : frames.back().ball + 1, frames.size(), coresAllowed());
    std::fprintf(out, "%-22s %6s %8s %8s %8s %5s %5s %9s %9s %9s %9s %8s\n", "sync + paint (ms)",
                 "frames", "median", "p99", "max", ">16", ">33", "mid p99", "mid max", "cpu p99",
                 "cpu max", "painted");
    const auto row = [&](const char* name, const Spread& s) {
        std::fprintf(out, "%-22s %6d %8.2f %8.2f %8.2f %5d %5d %9.2f %9.2f %9.2f %9.2f %7.1f%%\n",
                     name, s.frames, s.median, s.p99, s.max, s.over16, s.over33, s.medianRunP99,
                     s.medianRunMax, s.cpuP99, s.cpuMax, 100 * s.paintedMedian);
    };
    row("whole ball cycle", spreadOf(frames, ofABall));
    row("press to badge", spreadOf(frames, [](const FrameTime& f) {
            return ofABall(f) && f.moment != Moment::Still;
        }));
    for (int m = 0; m < kMoments; ++m) {
        const auto moment = static_cast<Moment>(m);
        const Spread s = spreadOf(frames, [&](const FrameTime& f) { return f.moment == moment; });
        if (s.frames > 0) row((std::string("  ") + momentName(moment)).c_str(), s);
    }
    std::vector<double> advance;
    for (const FrameTime& f : frames) advance.push_back(f.advanceMs);
    std::fprintf(out, "%-22s %6zu %8.2f %8.2f %8.2f   (not in the figures above)\n",
                 "stage advance", advance.size(), quantile(advance, 0.5), quantile(advance, 0.99),
                 quantile(advance, 1.0));
    double kept = 0;
    for (const FrameTime& f : frames) kept = std::max(kept, f.keptMB);
    std::fprintf(out, "what the canvas keeps: up to %.1f MB\n", kept);
    const BallCpu cpu = ballCpuOf(frames);
    std::fprintf(out,
                 "CPU of every thread per ball (advance, sync and paint): mean %.1f ms, median "
                 "%.1f, max %.1f; of which sync and paint %.1f\n",
                 cpu.mean, cpu.median, cpu.max, cpu.syncAndPaintMean);

    std::vector<const FrameTime*> order;
    for (const FrameTime& f : frames) order.push_back(&f);
    std::sort(order.begin(), order.end(),
              [](const FrameTime* a, const FrameTime* b) { return a->wallMs > b->wallMs; });
    order.resize(std::min<std::size_t>(order.size(), std::size_t(worst)));
    std::fprintf(out, "worst frames (frame: display frames from the press; mid: the median run)\n");
    std::fprintf(out, "%8s %6s %6s %6s %8s %5s %6s %8s  %-14s %s\n", "ms", "mid", "sync", "paint",
                 "cpu ms", "ball", "frame", "painted", "moment", "what the stage shows");
    for (const FrameTime* f : order) {
        std::fprintf(out, "%8.2f %6.2f %6.2f %6.2f %8.2f %5d %6d %7.1f%%  %-14s %s\n", f->wallMs,
                     f->medianWallMs, f->syncMs, f->wallMs - f->syncMs, f->cpuMs, f->ball,
                     f->fromPress, 100 * f->painted, momentName(f->moment), f->shows.c_str());
    }
}

// Every frame that brought something named, or took over `slowMs`: a ball's story, frame by
// frame, to see what the worst frames are.
inline void printLog(std::FILE* out, const std::vector<FrameTime>& frames, double slowMs = 8) {
    std::fprintf(out, "\n%5s %6s %-14s %8s %6s %8s  %s\n", "ball", "frame", "moment", "ms", "sync",
                 "painted", "what the stage shows");
    for (const FrameTime& f : frames) {
        if (!f.named && f.wallMs <= slowMs) continue;
        std::fprintf(out, "%5d %6d %-14s %8.2f %6.2f %7.1f%%  %s\n", f.ball, f.fromPress,
                     momentName(f.moment), f.wallMs, f.syncMs, 100 * f.painted, f.shows.c_str());
    }
}

}  // namespace bench
