#pragma once
// The game's own screens at moments a player meets them, each reached by play from start-up
// with the play-script driver: what the benchmarks measure and what the repaint tests paint.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace moments {

struct Moment {
    std::string name;    // a short word for tables and file names, e.g. "match-delivery"
    std::string script;  // play-script lines from start-up to the moment
};

// Splash, intro menu, squad screen, match intro, match before a ball, a ball in mid-delivery,
// the wicket card, the match summary and the group tables.
const std::vector<Moment>& screens();
const Moment& named(std::string_view name);

// Play-script lines of a ball in flight: from the match before a ball, a good ball is bowled and
// `frames` display frames go by.
std::string deliveryFrom(int frames);

// The game on a headless stage of its own.
class GameRun {
  public:
    GameRun();
    ~GameRun();
    // Runs script lines on the stage as it stands; throws std::runtime_error with the driver's
    // message when a line is malformed or a check fails.
    void play(std::string_view script);
    stage::Stage& stage() { return stage_; }

  private:
    stage::Stage stage_;
    std::unique_ptr<stage::Program> game_;
};

// A fresh game played to `moment`.
std::unique_ptr<GameRun> reach(const Moment& moment);

}  // namespace moments
