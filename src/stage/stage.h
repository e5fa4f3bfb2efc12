#pragma once
// The stage: the current screen's tree, the screen switch, input dispatch, the one clock that
// drives clips, the per-frame callbacks and timers, the random source and the outside world.
//
// Per display frame, in order: playing clips advance (running frame scripts), then the per-frame
// callbacks run. Timers fire at their due times between frames; when a timer falls due on the
// very moment of a frame, the frame goes first, and timers due together fire in the order they
// were made. Input is handled between frames, never inside one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/node.h"
#include "stage/outside.h"
#include "stage/random.h"
#include "stage/timer.h"

namespace stage {

constexpr int kStageWidth = 480;
constexpr int kStageHeight = 800;
constexpr int kFramesPerSecond = 30;

// Something that runs on a stage (the game, or a test's stage) and lives as long as it does.
class Program {
public:
    virtual ~Program() = default;
};

struct ScreenDef {
    std::string name;                               // the root's name, e.g. "MatchScreen"
    std::function<std::shared_ptr<Clip>()> build;   // the screen's elements, afresh from the art
    std::function<void()> setUp;                    // the screen's set-up script (may be empty)
};

class Stage {
public:
    // A stage with headless outside services (recording) of its own.
    Stage();
    // A stage whose outside services are provided (the window's real ones).
    Stage(WebViews& webViews, LinkOpener& links, Sound& sound);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // --- screens ----------------------------------------------------------------------------
    void defineScreen(int number, ScreenDef def);
    // Builds screen `number` afresh and runs its set-up script. A move asked for while a set-up
    // script runs is made as soon as that script returns. Throws for an undefined screen.
    void gotoScreen(int number);
    int currentScreen() const { return current_; }
    bool hasScreen(int number) const { return screens_.count(number) != 0; }
    // The current screen's root; an empty root named "stage" before the first move.
    Clip& root() { return *root_; }
    const Clip& root() const { return *root_; }

    // A dotted path from the current root; its first name may be the root's own name.
    Node* find(std::string_view path) const;
    // As find, but throws std::out_of_range naming the path when nothing is there.
    Node& at(std::string_view path) const;
    Clip& clipAt(std::string_view path) const;
    Text& textAt(std::string_view path) const;

    // --- input ------------------------------------------------------------------------------
    // A finger at a stage point (the window): the topmost visible object there takes it, then
    // every object holding it. Up on the same object as the down makes a tap, delivered from
    // the innermost object that holds both.
    void pressAt(Point p);
    void releaseAt(Point p);
    // Input straight to an object and then to everything holding it (the script driver). These
    // make no tap of a press and a release: a tap is asked for with tapOn.
    void pressOn(Node& node);
    void releaseOn(Node& node);
    void tapOn(Node& node);

    // --- clock ------------------------------------------------------------------------------
    void advanceFrames(std::int64_t frames);
    void advanceMs(std::int64_t ms);
    std::int64_t frameNumber() const { return frameNumber_; }
    std::int64_t nowMs() const { return clock_->now / Clock::kUnitsPerMs; }
    // Whole milliseconds from now until the next display frame or the next running timer's
    // tick, whichever comes first: how long a clock driving the stage may sleep.
    std::int64_t msToNextDue() const;

    // Per-frame callbacks, known by key: switching one on while it is on adds no second call.
    bool frameCallbackOn(std::string key, std::function<void()> callback);
    bool frameCallbackOff(std::string_view key);
    bool isFrameCallbackOn(std::string_view key) const;

    // A stopped timer on this stage's clock; the caller holds it, the stage only sees it.
    std::shared_ptr<Timer> makeTimer(std::int64_t periodMs, int repeatCount);
    // Timers still alive, in the order they were made.
    std::vector<std::shared_ptr<Timer>> liveTimers() const;

    // --- the rest of the world --------------------------------------------------------------
    RandomSource& random() { return random_; }
    WebViews& webViews() { return *webViews_; }
    LinkOpener& links() { return *links_; }
    Sound& sound() { return *sound_; }
    // The recording services of a stage made without real ones, else null.
    HeadlessOutside* headless() { return headless_.get(); }

    // Whether `node` is in the current screen's tree.
    bool onStage(const Node& node) const;

private:
    void runFrame();
    void advanceTo(std::int64_t units);
    void deliver(const std::vector<std::shared_ptr<Node>>& chain, InputKind kind, Node* target);
    std::vector<std::shared_ptr<Node>> chainFrom(Node& node) const;
    // Runs the scripts owed by newly made clips and makes deferred screen moves.
    void settle();
    void enterScreen(int number);
    // Where the last look found no clip owing its first script: until something is put into a
    // tree, none can owe one (only a new clip does, and it must be put on the stage).
    std::uint64_t settledAtInsertions_ = ~std::uint64_t{0};
    const Node* settledRoot_ = nullptr;
    // The clips that played at the last walk, in paint order, and when it was made: a clip plays
    // only once set playing, and is in the tree only once put there.
    std::vector<std::weak_ptr<Clip>> playing_;
    std::uint64_t playingAtInsertions_ = ~std::uint64_t{0}, playingAtStarts_ = 0;
    const Node* playingRoot_ = nullptr;

    std::unique_ptr<HeadlessOutside> headless_;
    WebViews* webViews_;
    LinkOpener* links_;
    Sound* sound_;

    std::map<int, ScreenDef> screens_;
    std::shared_ptr<Clip> root_;
    int current_ = 0;
    bool inSetUp_ = false;
    int pendingScreen_ = 0;

    std::weak_ptr<Node> pressed_;

    std::shared_ptr<Clock> clock_;
    std::int64_t frameNumber_ = 0;
    std::vector<std::pair<std::string, std::shared_ptr<std::function<void()>>>> frameCallbacks_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::uint64_t timerOrder_ = 0;

    RandomSource random_;
};

}  // namespace stage
