#include "stage/stage.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace stage {

// headless_ is declared before the three service pointers, so it already exists when they take its
// address; moving the members around in the class would break this.
Stage::Stage()
    : headless_(std::make_unique<HeadlessOutside>()),
      webViews_(headless_.get()),
      links_(headless_.get()),
      sound_(headless_.get()),
      root_(clip("stage")),
      clock_(std::make_shared<Clock>()) {}

Stage::Stage(WebViews& webViews, LinkOpener& links, Sound& sound)
    : webViews_(&webViews),
      links_(&links),
      sound_(&sound),
      root_(clip("stage")),
      clock_(std::make_shared<Clock>()) {}

Stage::~Stage() = default;

// --- screens --------------------------------------------------------------------------------

void Stage::defineScreen(int number, ScreenDef def) {
    if (!def.build) throw std::invalid_argument("a screen needs a builder");
    screens_[number] = std::move(def);
}

// An undefined number throws before anything changes. Several moves asked for in one set-up script
// leave just the last, since pendingScreen_ holds a single number and 0 means none is waiting.
void Stage::gotoScreen(int number) {
    if (!screens_.count(number))
        throw std::out_of_range("no screen " + std::to_string(number) + " is defined");
    if (inSetUp_) {
        // Making the move now would pull the screen from under the script that is running;
        // it is made as soon as that script returns.
        pendingScreen_ = number;
        return;
    }
    enterScreen(number);
    settle();
}

// Loops instead of recursing, so set-up scripts that each ask for another screen add no stack
// depth. The caller settles after the loop, once the last screen stands.
void Stage::enterScreen(int number) {
    for (;;) {
        const ScreenDef& def = screens_.at(number);
        std::shared_ptr<Clip> fresh = def.build();
        if (!fresh) throw std::logic_error("screen " + std::to_string(number) + " built nothing");
        if (!def.name.empty()) fresh->setName(def.name);
        // The old tree is given up only after the build succeeded, and before set-up runs, so that
        // the script's paths resolve in the new screen.
        root_ = std::move(fresh);
        current_ = number;
        pendingScreen_ = 0;
        if (def.setUp) {
            inSetUp_ = true;
            try {
                def.setUp();
            } catch (...) {
                // Left set, the flag would make every later gotoScreen() wait for a script that is
                // no longer running.
                inSetUp_ = false;
                throw;
            }
            inSetUp_ = false;
        }
        if (pendingScreen_ == 0) return;
        number = pendingScreen_;
    }
}

Node* Stage::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path == root_->name()) return root_.get();
    const std::string_view rootName = root_->name();
    // With a root named "stage", "stage.a" looks up "a", while "stageleft" fails the dot test and
    // is looked up whole. A miss below the root also falls through to the whole path, so a child
    // sharing the root's name can still be reached.
    if (!rootName.empty() && path.size() > rootName.size() && path.substr(0, rootName.size()) == rootName &&
        path[rootName.size()] == '.') {
        if (Node* n = root_->find(path.substr(rootName.size() + 1))) return n;
    }
    return root_->find(path);
}

Node& Stage::at(std::string_view path) const {
    Node* n = find(path);
    if (!n) {
        throw std::out_of_range("nothing at '" + std::string(path) + "' on " +
                                (root_->name().empty() ? std::string("the stage") : root_->name()));
    }
    return *n;
}

Clip& Stage::clipAt(std::string_view path) const {
    Node& n = at(path);
    if (n.kind() != NodeKind::Clip)
        throw std::out_of_range("'" + std::string(path) + "' is a " + kindName(n.kind()) + ", not a clip");
    return static_cast<Clip&>(n);
}

Text& Stage::textAt(std::string_view path) const {
    Node& n = at(path);
    if (n.kind() != NodeKind::Text)
        throw std::out_of_range("'" + std::string(path) + "' is a " + kindName(n.kind()) + ", not a text");
    return static_cast<Text&>(n);
}

// Compares the top of the parent chain by address, so a detached branch or a replaced screen fails
// even if its names match.
bool Stage::onStage(const Node& node) const { return &node.top() == root_.get(); }

// --- input ----------------------------------------------------------------------------------

std::vector<std::shared_ptr<Node>> Stage::chainFrom(Node& node) const {
    std::vector<std::shared_ptr<Node>> chain;
    for (Node* n = &node; n; n = n->parent()) {
        // The top object has no parent to supply its shared pointer, so root_ stands in. The top
        // of a detached branch gets null and is dropped below.
        chain.push_back(n->parent() ? n->self() : (n == root_.get() ? root_ : nullptr));
    }
    std::erase(chain, nullptr);
    return chain;
}

// The chain's shared pointers keep every object, and the raw target among them, alive while
// handlers rearrange the tree.
void Stage::deliver(const std::vector<std::shared_ptr<Node>>& chain, InputKind kind, Node* target) {
    for (const auto& n : chain) {
        // A handler earlier in the chain may have moved to another screen or taken the panel
        // away: what left the stage hears nothing more.
        if (!onStage(*n)) continue;
        n->deliver(InputEvent{kind, target, n.get()});
        settle();
    }
}

void Stage::pressAt(Point p) {
    Node* target = hitTest(*root_, p);
    if (!target) target = root_.get();
    const auto chain = chainFrom(*target);
    // The target lies under the root, so the chain is never empty and its front is the target.
    // pressed_ is weak, so a press does not keep a removed object alive.
    pressed_ = chain.front();
    deliver(chain, InputKind::Press, target);
}

void Stage::releaseAt(Point p) {
    Node* target = hitTest(*root_, p);
    if (!target) target = root_.get();
    const auto chain = chainFrom(*target);
    const std::shared_ptr<Node> down = pressed_.lock();
    // Cleared before any handler runs, so one press yields at most one tap.
    pressed_.reset();
    deliver(chain, InputKind::Release, target);
    if (!down || !onStage(*down) || !onStage(*target)) return;
    // The tap goes to the innermost object that holds both where the finger went down and
    // where it came up, and on to everything holding that.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Down on A and up on its sibling B inside panel P: B is not among A's holders, P is, so
        // the tap starts at P and goes on to the root.
        for (const Node* n = down.get(); n; n = n->parent()) {
            if (n == chain[i].get()) {
                deliver({chain.begin() + static_cast<std::ptrdiff_t>(i), chain.end()}, InputKind::Tap,
                        chain[i].get());
                return;
            }
        }
    }
}

void Stage::pressOn(Node& node) { deliver(chainFrom(node), InputKind::Press, &node); }
void Stage::releaseOn(Node& node) { deliver(chainFrom(node), InputKind::Release, &node); }
void Stage::tapOn(Node& node) { deliver(chainFrom(node), InputKind::Tap, &node); }

// --- clock ----------------------------------------------------------------------------------

namespace {
// 30000 / 30 = 1000 units. The assertion rejects a frame rate that does not divide evenly, which
// would make frames drift from stage time.
constexpr std::int64_t kUnitsPerFrame = Clock::kUnitsPerSecond / kFramesPerSecond;
static_assert(Clock::kUnitsPerSecond % kFramesPerSecond == 0);
}  // namespace

namespace {
// The last moment the clock may reach: the frame after it must still be a number of units.
constexpr std::int64_t kClockEnd = (INT64_MAX / kUnitsPerFrame - 1) * kUnitsPerFrame;
}  // namespace

// An advance that would carry the clock past its end is refused with std::overflow_error before
// anything moves: its time could not be counted, and it could never finish anyway.
void Stage::advanceFrames(std::int64_t frames) {
    if (frames <= 0) return;
    if (frames > kClockEnd / kUnitsPerFrame - frameNumber_)
        throw std::overflow_error("advancing " + std::to_string(frames) +
                                  " frames would run past the end of the stage clock");
    // The target is a frame boundary, not a duration: at 1500 units, with frame 1 done, advancing
    // one frame stops at 2000.
    advanceTo((frameNumber_ + frames) * kUnitsPerFrame);
}

void Stage::advanceMs(std::int64_t ms) {
    if (ms <= 0) return;
    // Dividing the room left, rather than multiplying ms first, keeps the test itself from
    // overflowing.
    if (ms > (kClockEnd - clock_->now) / Clock::kUnitsPerMs)
        throw std::overflow_error("advancing " + std::to_string(ms) +
                                  " ms would run past the end of the stage clock");
    advanceTo(clock_->now + ms * Clock::kUnitsPerMs);
}

void Stage::advanceTo(std::int64_t units) {
    for (;;) {
        const std::int64_t nextFrame = (frameNumber_ + 1) * kUnitsPerFrame;
        std::shared_ptr<Timer> due;
        // Searched afresh on each pass, because the last tick or frame may have started, stopped
        // or dropped timers.
        for (const auto& t : liveTimers()) {
            if (!t->running()) continue;
            if (!due || t->dueUnits() < due->dueUnits() ||
                (t->dueUnits() == due->dueUnits() && t->order() < due->order())) {
                due = t;
            }
        }
        // The strict comparison lets a frame go before a timer due at the same moment. Advancing
        // from 0 to 2000 with a timer due at 2000 runs frames 1 and 2; the next frame is then
        // 3000, so the timer fires.
        if (due && due->dueUnits() < nextFrame && due->dueUnits() <= units) {
            clock_->now = std::max(clock_->now, due->dueUnits());
            due->fire();
            settle();
            continue;
        }
        if (nextFrame > units) break;
        // Time and frame number move first, so scripts in the frame read the new values.
        clock_->now = nextFrame;
        ++frameNumber_;
        runFrame();
    }
    clock_->now = std::max(clock_->now, units);
}

std::int64_t Stage::msToNextDue() const {
    std::int64_t due = (frameNumber_ + 1) * kUnitsPerFrame;
    for (const auto& w : timers_) {
        if (const auto t = w.lock(); t && t->running()) due = std::min(due, t->dueUnits());
    }
    const std::int64_t wait = due - clock_->now;
    // Rounds up so that a sleeper does not wake short of the moment: 1000 units give 34 ms, where
    // 33 ms would reach only 990. Something already due gives 0.
    return wait <= 0 ? 0 : (wait + Clock::kUnitsPerMs - 1) / Clock::kUnitsPerMs;
}

void Stage::runFrame() {
    // Clips first, in paint order, each one frame on; then the per-frame callbacks. Which clips
    // play is a walk over every object, made again only when a clip was set playing or an
    // object put into a tree since the last: one that stopped meanwhile is passed over below.
    if (playingRoot_ != root_.get() || playingAtInsertions_ != Node::insertions() ||
        playingAtStarts_ != Clip::starts()) {
        playing_.clear();
        auto gather = [&](auto&& self, const std::shared_ptr<Node>& n) -> void {
            if (n->kind() == NodeKind::Clip && static_cast<const Clip&>(*n).playing())
                playing_.push_back(std::static_pointer_cast<Clip>(n));
            for (const auto& child : n->children()) self(self, child);
        };
        gather(gather, root_);
        playingRoot_ = root_.get();
        playingAtInsertions_ = Node::insertions();
        playingAtStarts_ = Clip::starts();
    }
    std::vector<std::shared_ptr<Clip>> playing;
    playing.reserve(playing_.size());
    for (const auto& w : playing_) {
        if (auto c = w.lock()) playing.push_back(std::move(c));
    }
    for (const auto& c : playing) {
        if (!onStage(*c) || !c->playing()) continue;  // taken away or stopped by an earlier script
        c->advance();
    }
    settle();
    const auto callbacks = frameCallbacks_;
    for (const auto& [key, fn] : callbacks) {
        if (!isFrameCallbackOn(key)) continue;
        (*fn)();
        settle();
    }
}

bool Stage::frameCallbackOn(std::string key, std::function<void()> callback) {
    if (isFrameCallbackOn(key)) return false;
    frameCallbacks_.emplace_back(std::move(key), std::make_shared<std::function<void()>>(std::move(callback)));
    return true;
}

bool Stage::frameCallbackOff(std::string_view key) {
    auto it = std::find_if(frameCallbacks_.begin(), frameCallbacks_.end(),
                           [&](const auto& e) { return e.first == key; });
    if (it == frameCallbacks_.end()) return false;
    frameCallbacks_.erase(it);
    return true;
}

bool Stage::isFrameCallbackOn(std::string_view key) const {
    return std::any_of(frameCallbacks_.begin(), frameCallbacks_.end(),
                       [&](const auto& e) { return e.first == key; });
}

// The caller must keep the returned pointer, or the timer expires at once. Expired entries are
// cleared here, so the list does not grow with every timer ever made.
std::shared_ptr<Timer> Stage::makeTimer(std::int64_t periodMs, int repeatCount) {
    auto t = std::make_shared<Timer>(clock_, periodMs, repeatCount, ++timerOrder_);
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& w) { return w.expired(); });
    timers_.push_back(t);
    return t;
}

// Includes stopped timers, so callers check running() themselves.
std::vector<std::shared_ptr<Timer>> Stage::liveTimers() const {
    std::vector<std::shared_ptr<Timer>> out;
    for (const auto& w : timers_) {
        if (auto t = w.lock()) out.push_back(std::move(t));
    }
    return out;
}

// --- settling -------------------------------------------------------------------------------

void Stage::settle() {
    // New clips owe their first frame's script; running one may make more clips, so go round
    // until none is owed. Most frames nothing has been put on the stage since the last look,
    // and the walk over every object is passed over.
    for (int round = 0; round < 64; ++round) {
        if (settledRoot_ == root_.get() && settledAtInsertions_ == Node::insertions()) return;
        const std::uint64_t insertions = Node::insertions();
        std::vector<std::shared_ptr<Clip>> owing;
        auto gather = [&](auto&& self, const std::shared_ptr<Node>& n) -> void {
            if (n->kind() == NodeKind::Clip && static_cast<const Clip&>(*n).owesFirstScript())
                owing.push_back(std::static_pointer_cast<Clip>(n));
            for (const auto& child : n->children()) self(self, child);
        };
        gather(gather, root_);
        if (owing.empty()) {
            settledRoot_ = root_.get();
            settledAtInsertions_ = insertions;
            return;
        }
        for (const auto& c : owing) {
            if (onStage(*c)) c->runOwedScript();
        }
    }
    throw std::logic_error("frame scripts keep making clips");
}

}  // namespace stage
