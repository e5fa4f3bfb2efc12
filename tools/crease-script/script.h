#pragma once
// The play-script interpreter: a script is parsed whole, so that a malformed line stops it before
// anything runs, and then run line by line against a stage until the first check that fails.
//
// Exit codes: 0 every check held, 1 a check (or an input, a screen move, a PNG) failed,
// 2 a malformed script (a count over the most a script may run among them) or a usage error.
//
// A message shows every byte it quotes, whether from a line, the command line or the stage, with
// every unprintable byte as \xHH, every character that shows nothing and changes how the rest
// reads (a right-to-left override, a zero-width space, a byte-order mark) byte by byte as \xHH
// too, and a backslash doubled (a text's own escapes as written), never raw: a terminal would obey
// them. A file name that holds a NUL byte is a malformed line: the system would write another file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace script {

constexpr int kExitPassed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitMalformed = 2;

// How long an `until` waits when the line does not say.
constexpr std::int64_t kDefaultUntilFrames = 2000;

// The most that one `frames`, `ms` or `until` may run: 10 hours of game time. A larger count is
// a malformed line, refused before anything runs, so that every script ends within minutes and
// no count can reach the end of the stage clock.
constexpr std::int64_t kMaxGameSeconds = 10 * 60 * 60;
constexpr std::int64_t kMaxFrames = kMaxGameSeconds * stage::kFramesPerSecond;
constexpr std::int64_t kMaxMs = kMaxGameSeconds * 1000;

enum class Op {
    Seed,
    Random,
    RandomAll,
    Press,
    Release,
    Tap,
    Frames,
    Ms,
    Until,
    Expect,
    Print,
    Png,
    Goto
};

// What an `until` waits for or an `expect` checks; `until` takes Visible, Hidden, Text, Screen
// and Bound only. Both use one test, so an `until` that returns leaves its `expect` true.
// Visible means showing (the object and every ancestor visible); hidden means there but not
// showing. A missing object is neither: `expect hidden` fails on it and `until hidden` waits on.
// Bound means any tap, press or release handler. `print` of a missing object says so and goes on.
enum class Check { Text, Visible, Hidden, Frame, Screen, Tint, Bound, Unbound };

struct Command {
    int line = 0;
    std::string source;  // the line as written, comment and outer blanks taken off
    Op op = Op::Frames;
    Check check = Check::Visible;
    std::string path;         // object path; for png, the file
    std::string text;         // the text of `text` checks
    std::int64_t number = 0;  // frames, ms, a clip frame, a screen
    std::uint64_t seed = 0;
    std::vector<double> randoms;     // random, random-all
    std::optional<stage::Rgb> tint;  // expect tint; none means neutral
    std::int64_t limit = kDefaultUntilFrames;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Parsed {
    std::vector<Command> commands;
    std::vector<ParseError> errors;  // every malformed line, in order
};

Parsed parse(std::string_view text);

struct RunOptions {
    std::string fileName = "script.play";  // names the script in messages
    std::optional<std::filesystem::path> pngDir;
};

// Runs parsed commands on `stage` as it stands. Prints go to `out`, the failure to `err`.
int run(const std::vector<Command>& commands, stage::Stage& stage, const RunOptions& options,
        std::ostream& out, std::ostream& err);

// Parses and, when every line is well formed, runs.
int runText(std::string_view text, stage::Stage& stage, const RunOptions& options,
            std::ostream& out, std::ostream& err);

// A text in the script's own quoting, so that what is printed can be pasted back into a script:
// a double quote and a backslash escaped, every byte that is no printable character (a control,
// a broken UTF-8 sequence, a format character) as \xHH, never sent raw to a terminal.
std::string quoted(std::string_view text);

using MakeProgram = std::function<std::unique_ptr<stage::Program>(stage::Stage&)>;

// `crease-script FILE.play [--png-dir DIR]`: reads and parses FILE, makes a headless stage and
// the program on it, then runs the script.
int runMain(int argc, char** argv, MakeProgram makeProgram);
int runMain(int argc, char** argv, MakeProgram makeProgram, std::ostream& out, std::ostream& err);

}  // namespace script
