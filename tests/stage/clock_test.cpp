// The one clock: display frames, the per-frame callbacks and repeating timers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_helpers.h"

namespace {

using namespace stage;
using stagetest::plainFrames;
using Log = std::vector<std::string>;

// The log records the order inside one display frame: a playing clip moves, its frame script runs,
// and the callback then reads the new frame number. With the order turned round, the first
// callback would see frame 1.
TEST(Clock, ClipsAdvanceBeforeTheFrameCallbackRuns) {
    Stage st;
    Log log;
    Clip& mc = st.root().add(clip("mc"));
    mc.setFrames(plainFrames(3));
    for (int f = 1; f <= 3; ++f) {
        mc.setFrameScript(f, [&log, f](Clip&) { log.push_back("frame " + std::to_string(f)); });
    }
    mc.gotoAndPlay(1);
    // Set-up may already have run the script of frame 1, so the log starts empty and holds just
    // what the two advances add.
    log.clear();
    st.frameCallbackOn(
        "watch", [&] { log.push_back("callback sees " + std::to_string(mc.currentFrame())); });

    st.advanceFrames(2);
    EXPECT_EQ(log, (Log{"frame 2", "callback sees 2", "frame 3", "callback sees 3"}));
    EXPECT_EQ(st.frameNumber(), 2);
}

TEST(Clock, AClipMadeByAFrameScriptRunsItsFirstScriptBeforeTheFrameCallback) {
    Stage st;
    Log log;
    Clip& mc = st.root().add(clip("mc"));
    // Frame 2 is a stop frame, so the clip is still standing on it at the second advance. That
    // advance logs a lone "callback": staying on a frame does not run its script again.
    mc.setFrames(plainFrames(2, {2}));
    mc.setFrameScript(2, [&](Clip& self) {
        auto made = clip("made_mc");
        made->setFrameScript(1, [&](Clip&) { log.push_back("made_mc frame 1"); });
        // The new clip gets its script before it is added, but that script waits until the running
        // one has returned. The line pushed next therefore comes out ahead of "made_mc frame 1".
        self.add(made);
        log.push_back("frame 2 made a clip");
    });
    mc.gotoAndPlay(1);
    st.frameCallbackOn("watch", [&] { log.push_back("callback"); });

    st.advanceFrames(2);
    EXPECT_EQ(log, (Log{"frame 2 made a clip", "made_mc frame 1", "callback", "callback"}));
}

TEST(Clock, AFrameCallbackRunsOncePerFrameUntilSwitchedOff) {
    Stage st;
    int calls = 0;
    EXPECT_TRUE(st.frameCallbackOn("count", [&] { ++calls; }));
    // A key already in use is refused and the first function stays. Adding 100 makes a mistake
    // plain: a replacement would leave 300 after three frames instead of 3.
    EXPECT_FALSE(st.frameCallbackOn("count", [&] { calls += 100; }));
    EXPECT_TRUE(st.isFrameCallbackOn("count"));
    st.advanceFrames(3);
    EXPECT_EQ(calls, 3);

    EXPECT_TRUE(st.frameCallbackOff("count"));
    EXPECT_FALSE(st.frameCallbackOff("count"));
    st.advanceFrames(2);
    EXPECT_EQ(calls, 3);

    // One that switches itself off runs for the frame it is in and no more.
    int once = 0;
    st.frameCallbackOn("once", [&] {
        ++once;
        st.frameCallbackOff("once");
    });
    st.advanceFrames(3);
    EXPECT_EQ(once, 1);
}

TEST(Clock, FramesFollowTheMillisecondsAtThirtyPerSecond) {
    // Thirty frames fill 1000 ms, so in whole numbers a millisecond is worth 30 units and a frame
    // 1000. 33 ms make 990 units and no frame, 34 ms make 1020 and one. Steps of 33 and 1 give the
    // same frame as a single 34, so the remainder has to be carried between calls. Steps of zero
    // or less leave the clock alone.
    const struct {
        std::vector<std::int64_t> steps;
        std::int64_t frames;
        std::int64_t ms;
    } cases[] = {
        {{1000}, 30, 1000},
        {{33}, 0, 33},  // a frame lasts 33 1/3 ms
        {{34}, 1, 34},
        {{33, 1}, 1, 34},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 30, 1000},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         33},
        {{0, -50}, 0, 0},
    };
    for (const auto& c : cases) {
        Stage st;
        int callbacks = 0;
        st.frameCallbackOn("count", [&] { ++callbacks; });
        for (std::int64_t ms : c.steps) st.advanceMs(ms);
        EXPECT_EQ(st.frameNumber(), c.frames) << "after " << c.steps.size() << " steps";
        EXPECT_EQ(callbacks, c.frames);
        EXPECT_EQ(st.nowMs(), c.ms);
    }
    Stage st;
    // Frames advanced by count must not round each frame to whole milliseconds: thirty times 33
    // would end at 990.
    st.advanceFrames(30);
    EXPECT_EQ(st.nowMs(), 1000);
}

TEST(Clock, AnAdvancePastTheEndOfTheClockIsRefusedAndLeavesTheClockAsItWas) {
    // The limits follow from 1000 units to a frame and 30 to a millisecond. One more than kMax /
    // 1000 or kMax / 30 overflows in the multiplication itself. The bare quotients still multiply
    // without overflow, and go past the end only when added to the time already on the clock.
    constexpr std::int64_t kMax = INT64_MAX;
    const struct {
        const char* what;
        bool frames;  // else milliseconds
        std::int64_t count;
    } cases[] = {
        {"frames INT64_MAX", true, kMax},
        {"frames whose units overflow", true, kMax / 1000 + 1},
        {"frames up to the last frame there is", true, kMax / 1000},
        {"ms INT64_MAX", false, kMax},
        {"ms whose units overflow", false, kMax / 30 + 1},
        {"ms up to the very end of the clock", false, kMax / 30},
    };
    for (const auto& c : cases) {
        Stage st;
        // 50 ms put the clock at frame 1 with part of a frame left over, which the rows with a
        // bare quotient need in order to overflow. The callback is added afterwards, so a count of
        // 0 shows that the refusal comes before a single frame is run.
        st.advanceMs(50);
        int callbacks = 0;
        st.frameCallbackOn("count", [&] { ++callbacks; });
        if (c.frames)
            EXPECT_THROW(st.advanceFrames(c.count), std::overflow_error) << c.what;
        else
            EXPECT_THROW(st.advanceMs(c.count), std::overflow_error) << c.what;
        EXPECT_EQ(st.frameNumber(), 1) << c.what;
        EXPECT_EQ(st.nowMs(), 50) << c.what;
        EXPECT_EQ(callbacks, 0) << c.what;
    }
}

// Every tick as "count@ms".
std::shared_ptr<Timer> logged(Stage& st, Log& log, std::int64_t period, int repeats,
                              const std::string& name = "") {
    auto t = st.makeTimer(period, repeats);
    // The handler refers to the stage and the log, so both must outlive the timer's ticks, while
    // the name is copied because the argument may be a temporary. The timer comes back stopped,
    // and the caller has to keep the pointer for it to tick.
    t->addTickHandler("log", [&st, &log, name](int count) {
        log.push_back(name + std::to_string(count) + "@" + std::to_string(st.nowMs()));
    });
    return t;
}

TEST(Clock, TellsHowLongUntilTheNextFrameOrTimerIsDue) {
    // Waits are rounded up, so that sleeping for the answer reaches the due moment. At 34 ms the
    // next frame is due at 66 2/3, which leaves 32 2/3 and gives 33. At 100 ms, exactly frame 3,
    // the next is due at 133 1/3 and gives 34.
    const struct {
        const char* name;
        std::int64_t advancedMs;  // before the timer is made
        std::int64_t timerMs;     // 0: no timer; < 0: a timer made but left stopped
        std::int64_t expected;
    } cases[] = {
        {"from start-up the first frame, a thirtieth of a second rounded up", 0, 0, 34},
        {"just past a frame the next is a whole frame away", 34, 0, 33},
        {"on a frame's very moment the next one", 100, 0, 34},
        {"a timer due before the frame comes first", 0, 10, 10},
        {"a timer due after the frame waits for it", 0, 50, 34},
        {"a stopped timer is not waited for", 0, -10, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        st.advanceMs(c.advancedMs);
        // Declared outside the branch so that the timer is still held when the stage is asked; a
        // timer without a holder would drop out of the answer.
        std::shared_ptr<Timer> timer;
        if (c.timerMs != 0) {
            timer = st.makeTimer(std::abs(c.timerMs), 1);
            if (c.timerMs > 0) timer->start();
        }
        EXPECT_EQ(st.msToNextDue(), c.expected);
    }
}

TEST(Timers, TickAtTheirPeriodAndStopAfterTheirRepeatCount) {
    // Zero repeats means no end. In the row with steps of 30 the ticks read 40 and 80, not 60 and
    // 90: during a tick the clock shows the moment the timer was due, not the end of the step that
    // reached it.
    const struct {
        std::int64_t period;
        int repeats;
        std::vector<std::int64_t> steps;
        Log ticks;
        bool runningAfter;
    } cases[] = {
        {100, 3, {1000}, {"1@100", "2@200", "3@300"}, false},
        {250, 0, {1000}, {"1@250", "2@500", "3@750", "4@1000"}, true},
        {40, 2, {30, 30, 30}, {"1@40", "2@80"}, false},
        {100, 1, {99}, {}, true},
        {100, 1, {99, 1}, {"1@100"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.period));
        Stage st;
        Log log;
        auto t = logged(st, log, c.period, c.repeats);
        EXPECT_FALSE(t->running());
        t->start();
        for (std::int64_t ms : c.steps) st.advanceMs(ms);
        EXPECT_EQ(log, c.ticks);
        EXPECT_EQ(t->tickCount(), static_cast<int>(c.ticks.size()));
        EXPECT_EQ(t->running(), c.runningAfter);
    }
}

TEST(Timers, AMadeTimerWaitsToBeStarted) {
    Stage st;
    Log log;
    auto t = logged(st, log, 100, 0);
    st.advanceMs(500);
    EXPECT_TRUE(log.empty());
    t->start();  // a full period from now
    st.advanceMs(100);
    EXPECT_EQ(log, Log{"1@600"});
}

TEST(Timers, ResetForgetsTheTicksAndStartBeginsAgain) {
    Stage st;
    Log log;
    auto t = logged(st, log, 100, 0);
    t->start();
    st.advanceMs(250);
    // The reset comes at 250 ms, halfway to a third tick, and the 300 ms after it stay silent. The
    // next start is thus at 550 and its ticks fall at 650 and 750, counted from 1 again.
    t->reset();
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->tickCount(), 0);
    st.advanceMs(300);
    EXPECT_EQ(log, (Log{"1@100", "2@200"}));

    log.clear();
    t->start();
    t->start();  // starting a running timer changes nothing
    st.advanceMs(200);
    EXPECT_EQ(log, (Log{"1@650", "2@750"}));

    // Stopping keeps the count; the next start ticks a full period later.
    log.clear();
    t->stop();
    st.advanceMs(30);
    t->start();
    st.advanceMs(100);
    EXPECT_EQ(log, Log{"3@880"});
}

TEST(Timers, ATimerStartedAgainAfterItsLastRepeatStartsOver) {
    Stage st;
    Log log;
    auto t = logged(st, log, 100, 2);
    t->start();
    st.advanceMs(500);
    // The timer ran out at 200 ms and is started at 500. Running out differs from stop() here: the
    // count begins at 1 again instead of going on to 3.
    t->start();
    st.advanceMs(500);
    EXPECT_EQ(log, (Log{"1@100", "2@200", "1@600", "2@700"}));
}

TEST(Timers, TimersDueTogetherFireInTheOrderTheyWereMade) {
    Stage st;
    Log log;
    auto slow = logged(st, log, 200, 0, "slow ");
    auto fast = logged(st, log, 100, 0, "fast ");
    auto late = logged(st, log, 200, 0, "late ");
    // The start order is the reverse of the order of making, so at 200 ms, when all three are due,
    // the log can tell the two rules apart.
    late->start();  // started first, made last
    fast->start();
    slow->start();
    st.advanceMs(400);
    EXPECT_EQ(log, (Log{"fast 1@100", "slow 1@200", "fast 2@200", "late 1@200", "fast 3@300",
                        "slow 2@400", "fast 4@400", "late 2@400"}));
}

TEST(Timers, ATimerNobodyHoldsNeverFires) {
    Stage st;
    Log log;
    auto kept = logged(st, log, 100, 0, "kept ");
    // The returned pointer is a temporary and dies at the end of this statement. The stage does
    // not keep a started timer alive, so this one is gone before the clock moves.
    logged(st, log, 100, 0, "dropped ")->start();
    kept->start();
    st.advanceMs(100);
    EXPECT_EQ(log, Log{"kept 1@100"});
    ASSERT_EQ(st.liveTimers().size(), 1u);
    EXPECT_EQ(st.liveTimers()[0], kept);
}

TEST(Timers, ATimerDueOnAFrameFiresAfterThatFrame) {
    Stage st;
    Log log;
    st.frameCallbackOn("frame",
                       [&] { log.push_back("frame " + std::to_string(st.frameNumber())); });
    // 50 ms falls between frames 1 and 2; 100 ms is frame 3's moment.
    auto t = st.makeTimer(50, 0);
    t->addTickHandler("tick", [&](int n) { log.push_back("tick " + std::to_string(n)); });
    t->start();
    st.advanceMs(100);
    EXPECT_EQ(log, (Log{"frame 1", "tick 1", "frame 2", "frame 3", "tick 2"}));

    // Frames advanced by count keep the same order.
    log.clear();
    // These frames run from 100 to 200 ms: tick 3 at 150 falls between frames 4 and 5, and tick 4
    // shares its moment with frame 6 and follows it.
    st.advanceFrames(3);
    EXPECT_EQ(log, (Log{"frame 4", "tick 3", "frame 5", "frame 6", "tick 4"}));
}

TEST(Timers, TickHandlersAreKnownByKey) {
    Stage st;
    auto t = st.makeTimer(100, 0);
    Log log;
    // The first handler takes the second away before its turn, so "b" is missing from the very
    // first tick as well. On the second tick the removal finds nothing and does no harm.
    EXPECT_TRUE(t->addTickHandler("a", [&](int) {
        log.push_back("a");
        t->removeTickHandler("b");
    }));
    EXPECT_FALSE(t->addTickHandler("a", [&](int) { log.push_back("a again"); }));
    EXPECT_TRUE(t->addTickHandler("b", [&](int) { log.push_back("b"); }));
    EXPECT_FALSE(t->removeTickHandler("never added"));
    t->start();
    st.advanceMs(200);
    EXPECT_EQ(log, (Log{"a", "a"}));
}

}  // namespace
