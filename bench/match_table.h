#pragma once
// A whole match played at the window's pace, each frame as the window runs it: the press on the
// batsman badge, then 8.5 s of display frames (the flight, a shot or a leave, the outcome, any
// card tapped away, the badge's return and the wait after it) before the next press, ball after
// ball through the ends of the overs (both scoreboards) and the wickets to the match's summary.
// Every frame is the window's own: the tick's render::syncWindow, then Qt's paint of what it
// asked for through render::paintStage, which syncs again, clipped as Qt clips it, at the
// window's pixel ratio (a phone's 1080 x 1800 is a 480 x 800 window at 2.25).
//
// What the ball table (ball_cycle.h) leaves out is what a match does to a phone ball after ball:
// a cost that grows with the match, the second sync of each frame, the canvas's work in the
// frames after the badge comes back. So the table gives each ball cycle (from its press to the
// next) on a row of its own: the CPU of every thread of the process (the pool's included) and its
// share of a core over the cycle, the kernel's part and the context switches, and its worst
// frame counting both syncs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ball_cycle.h"

namespace bench {

// What the process holds of its own in memory (private pages, resident or swapped), in MB: 0
// where the system does not say.
inline double ownMemoryMB() {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string line;
    double kB = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        fields >> name >> value;
        if (name == "Private_Clean:" || name == "Private_Dirty:" || name == "Swap:") kB += value;
    }
    return kB / 1024;
}

// 8.5 s from one press to the next, as a player who presses as soon as he may would not: the
// pace of a player who leaves the badge a moment after it comes back.
constexpr int kMatchPace = 17 * stage::kFramesPerSecond / 2;

// Plays one match from its first ball to its summary (or `options.balls` balls, when above 0)
// at `pace` frames from a press to the next, or more where the badge is not back by then. Every
// frame is timed, the wait after the badge's return included; the summary's first frame ends
// the last ball (its moment MatchEnds, kept out of the figures of a ball).
inline std::vector<FrameTime> playMatch(const CycleOptions& options, int pace) {
    using namespace cycle;
    CycleOptions asWindow = options;
    asWindow.asTheWindow = true;
    Table t(asWindow, options.seed);
    std::vector<FrameTime> frames;
    // A frame late for its time is not made up for: the next waits its full period.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / stage::kFramesPerSecond));
    auto due = std::chrono::steady_clock::now();
    const auto waitForFrame = [&] {
        if (!options.realTime) return;
        due = std::max(due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    };
    bool ended = false;
    for (int ball = 0; !ended && (options.balls <= 0 || ball < options.balls); ++ball) {
        const stage::Node* badge = t.stage().find("start_btn");
        const auto box = badge ? stage::stageBounds(*badge) : std::nullopt;
        if (!box || !badge->showing() || !badge->hasHandler(stage::InputKind::Press))
            throw std::runtime_error("ball " + std::to_string(ball) + ": no batsman badge");
        // The player presses where the badge shows. At an over's end the scoreboards lie over
        // it, and each press taps the one on top away instead: a cycle of its own, with no ball,
        // the scoreboards' sprites still watched for their return.
        t.tapAt({box->x + box->w / 2, box->y + box->h / 2});
        Ball b(asWindow, ball);
        if (badge->showing()) b.bowledNothing();  // a ball takes the badge with its press
        bool over = false;
        for (int i = 0; !ended && (!over || i < pace); ++i) {
            waitForFrame();
            frames.push_back(t.frame(ball, i));
            over = b.name(frames.back());
            ended = b.summary();
            b.play(t);
        }
    }
    if (!frames.empty()) frames.back().ownMB = ownMemoryMB();
    return frames;
}

inline std::vector<FrameTime> playMatch(const CycleOptions& options) {
    return playMatch(options, kMatchPace);
}

// One ball's cycle, from its press to the next.
struct BallRow {
    int ball = 0;
    int frames = 0;
    double cpuMs = 0;     // every thread: the input, the advance, both syncs and the paint
    double systemMs = 0;  // of which the kernel's
    long switches = 0;    // context switches of every thread
    FrameTime worst;      // the slowest frame, both syncs counted
    std::string what;     // what the ball brought: its outcome, an over's end, a card

    // The share of one core over the cycle's real time, in per cent.
    double coreShare() const {
        return frames ? 100 * cpuMs / (frames * 1000.0 / stage::kFramesPerSecond) : 0;
    }
};

inline std::vector<BallRow> ballRows(const std::vector<FrameTime>& frames) {
    std::vector<BallRow> rows;
    for (const FrameTime& f : frames) {
        if (!ofABall(f)) continue;
        if (rows.empty() || rows.back().ball != f.ball) {
            rows.emplace_back();
            rows.back().ball = f.ball;
            rows.back().worst = f;
        }
        BallRow& r = rows.back();
        ++r.frames;
        r.cpuMs += f.inputCpuMs + f.advanceCpuMs + f.cpuMs;
        r.systemMs += f.systemMs;
        r.switches += f.switches;
        if (f.wallMs > r.worst.wallMs) r.worst = f;
        if (!f.named) continue;
        const auto brought = [&](const char* shows, const char* what) {
            if (f.shows.find(shows) != std::string::npos && r.what.find(what) == std::string::npos)
                r.what += std::string(r.what.empty() ? "" : ", ") + what;
        };
        const std::size_t outcome = f.shows.find("outcome_txt \"");
        if (outcome != std::string::npos) {
            const std::size_t from = outcome + 13, to = f.shows.find('"', from);
            r.what += (r.what.empty() ? "" : ", ") + f.shows.substr(from, to - from);
        }
        brought("out_mc shows", "wicket's card");
        brought("partnership_mc shows", "partnership card");
        brought("celebration_mc shows", "celebration");
        brought("scoreboardBatting_mc shows", "over's end");
    }
    return rows;
}

inline void printBallRows(std::FILE* out, const std::vector<FrameTime>& frames) {
    const std::vector<BallRow> rows = ballRows(frames);
    std::fprintf(out,
                 "\nball cycles, each from its press to the next: CPU of every thread (input, "
                 "advance, both syncs, paint),\nits share of a core over the cycle, the kernel's "
                 "part, context switches; the worst frame (both syncs)\n");
    std::fprintf(out, "%5s %6s %8s %7s %8s %8s %8s %6s %6s  %-14s %s\n", "ball", "frames", "cpu ms",
                 "% core", "sys ms", "switches", "worst ms", "sync", "at", "moment",
                 "what the ball brought");
    std::vector<double> share;
    for (const BallRow& r : rows) {
        share.push_back(r.coreShare());
        std::fprintf(out, "%5d %6d %8.1f %6.2f%% %8.1f %8ld %8.2f %6.2f %6d  %-14s %s\n", r.ball,
                     r.frames, r.cpuMs, r.coreShare(), r.systemMs, r.switches, r.worst.wallMs,
                     r.worst.syncMs, r.worst.fromPress, momentName(r.worst.moment), r.what.c_str());
    }
    std::fprintf(out, "share of a core per ball cycle: median %.2f %%, max %.2f %%\n",
                 quantile(share, 0.5), quantile(share, 1.0));
    for (const FrameTime& f : frames) {
        if (f.moment == Moment::MatchEnds)
            std::fprintf(out, "the summary's first frame (no ball's): %.2f ms\n", f.wallMs);
    }
    if (!frames.empty() && frames.back().ownMB > 0)
        std::fprintf(out, "what the process holds of its own at the match's last frame: %.0f MB\n",
                     frames.back().ownMB);
}

}  // namespace bench
