#pragma once
// Repeating timers on the stage clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Clock;

// A timer ticks every `period` milliseconds of stage time once started, and stops by itself
// after `repeatCount` ticks (0: never). Tick handlers are known by key like input handlers.
// The stage holds timers weakly: a timer nobody holds is gone, with its handlers.
class Timer {
public:
    using TickHandler = std::function<void(int tickCount)>;

    Timer(std::shared_ptr<Clock> clock, std::int64_t periodMs, int repeatCount, std::uint64_t order);

    std::int64_t periodMs() const { return periodMs_; }
    int repeatCount() const { return repeatCount_; }
    int tickCount() const { return ticks_; }
    bool running() const { return running_; }

    // Starting a running timer changes nothing; a stopped one ticks a full period from now, and
    // one that stopped after its last repeat starts over from no ticks.
    void start();
    // Stops and keeps the tick count.
    void stop() { running_ = false; }
    // Stops and forgets the ticks, ready to start again.
    void reset() {
        running_ = false;
        ticks_ = 0;
    }

    bool addTickHandler(std::string key, TickHandler handler);
    bool removeTickHandler(std::string_view key);
    bool hasTickHandler(std::string_view key) const;

    // --- for the stage's clock ---------------------------------------------------------
    std::int64_t dueUnits() const { return dueUnits_; }
    std::uint64_t order() const { return order_; }
    void fire();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<TickHandler> handler;
    };
    std::shared_ptr<Clock> clock_;
    std::int64_t periodMs_;
    int repeatCount_;
    std::uint64_t order_;
    int ticks_ = 0;
    bool running_ = false;
    std::int64_t dueUnits_ = 0;
    std::vector<Entry> handlers_;
};

// Stage time, counted in units of 1/30000 s so that both a display frame (1000 units at 30
// frames a second) and a millisecond (30 units) are whole numbers.
class Clock {
public:
    static constexpr std::int64_t kUnitsPerSecond = 30000;
    static constexpr std::int64_t kUnitsPerMs = kUnitsPerSecond / 1000;
    std::int64_t now = 0;
};

}  // namespace stage
