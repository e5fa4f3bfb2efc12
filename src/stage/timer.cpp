#include "stage/timer.h"

#include <algorithm>

namespace stage {

Timer::Timer(std::shared_ptr<Clock> clock, std::int64_t periodMs, int repeatCount,
             std::uint64_t order)
    : clock_(std::move(clock)),
      periodMs_(std::max<std::int64_t>(periodMs, 1)),
      repeatCount_(std::max(repeatCount, 0)),
      order_(order) {}

void Timer::start() {
    if (running_) return;
    if (repeatCount_ > 0 && ticks_ >= repeatCount_) ticks_ = 0;  // a spent timer starts over
    running_ = true;
    dueUnits_ = clock_->now + periodMs_ * Clock::kUnitsPerMs;
}

bool Timer::addTickHandler(std::string key, TickHandler handler) {
    if (hasTickHandler(key)) return false;
    handlers_.push_back({std::move(key), std::make_shared<TickHandler>(std::move(handler))});
    return true;
}

bool Timer::removeTickHandler(std::string_view key) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const Entry& e) { return e.key == key; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

bool Timer::hasTickHandler(std::string_view key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Entry& e) { return e.key == key; });
}

void Timer::fire() {
    if (!running_) return;
    ++ticks_;
    // The timer's own bookkeeping comes first, so that a handler that stops, resets or
    // restarts it has the last word.
    if (repeatCount_ > 0 && ticks_ >= repeatCount_) {
        running_ = false;
    } else {
        dueUnits_ += periodMs_ * Clock::kUnitsPerMs;
    }
    const int count = ticks_;
    const std::vector<Entry> now = handlers_;
    for (const Entry& e : now) {
        if (!hasTickHandler(e.key)) continue;  // removed by an earlier handler of this tick
        (*e.handler)(count);
    }
}

}  // namespace stage
