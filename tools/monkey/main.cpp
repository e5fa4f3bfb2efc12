// crease-monkey: plays the game headless on a seeded stream of random input and checks every
// rule of the scorecard after every event. See monkey.h; `crease-monkey --help` for the options.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The seed and event under way, for the sanitizers' last words.
volatile std::uint64_t runningSeed = 0;
// The monkey's event loop writes this through options.progress at the start of every event; main
// only hands over the address.
volatile std::int64_t runningEvent = 0;
volatile bool runningSteered = false;

constexpr const char* kUsage =
    "usage: crease-monkey [--seed N] [--seeds K] [--events N] [--steer] [--trace-from E]\n"
    "                     [--min-tournaments N] [--min-semi-finals N] [--min-finals N]\n"
    "                     [--min-banners N]\n"
    "  plays seeds N .. N+K-1 (default 1, one seed), each for --events events (100000);\n"
    "  --steer plays to win; --trace-from E prints every event from E on; each --min-...\n"
    "  fails a seed that reaches fewer tournaments, semi-finals, finals or winners' banners.\n";

// Accepts the text only if all of it is one number from 0 up: "12x", an empty argument and a value
// too large for 64 bits are refused. A negative number is stored in `out` before it is refused, so
// `out` counts only when the result is true.
bool number(const char* text, std::int64_t& out) {
    const std::string s = text;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Shared by the line for each seed and the closing total. Game time is cut to whole seconds, so
// 59999 ms prints as 59 s.
std::string figures(const monkey::Tally& t) {
    std::ostringstream s;
    s << t.events << " events, " << t.checks << " checks, " << t.balls << " balls, " << t.matches
      << " matches (" << t.won << " won, " << t.lost << " lost), " << t.semiFinals
      << " semi-finals, " << t.finals << " finals, " << t.tournaments << " tournaments, "
      << t.banners << " banners, " << t.gameMs / 1000 << " s of game time, longest ball "
      << t.longestBallMs << " ms";
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    monkey::Options options;
    std::int64_t seeds = 1;
    std::int64_t minTournaments = 0, minSemiFinals = 0, minFinals = 0, minBanners = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::int64_t* target = nullptr;
        std::int64_t seed = 0, trace = 0;
        if (arg == "--steer") {
            options.mode = monkey::Mode::Steered;
            continue;
        }
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--seed") target = &seed;
        else if (arg == "--seeds") target = &seeds;
        else if (arg == "--events") target = &options.events;
        else if (arg == "--trace-from") target = &trace;
        else if (arg == "--min-tournaments") target = &minTournaments;
        else if (arg == "--min-semi-finals") target = &minSemiFinals;
        else if (arg == "--min-finals") target = &minFinals;
        else if (arg == "--min-banners") target = &minBanners;
        // The order of the tests matters: an unknown option has no target to write to, and a last
        // option has no following argument to read.
        if (!target || i + 1 >= argc || !number(argv[i + 1], *target)) {
            std::cerr << "crease-monkey: " << (target ? arg + " needs a whole number from 0"
                                                      : "unknown option " + arg)
                      << '\n'
                      << kUsage;
            return 2;
        }
        // Steps over the value just read, which would otherwise be taken for an option.
        ++i;
        if (target == &seed) options.seed = static_cast<std::uint64_t>(seed);
        // Set only when the option was given, so that --trace-from 0 traces from the first event
        // while leaving it out traces nothing.
        if (target == &trace) options.traceFrom = trace;
    }

#if defined(__SANITIZE_ADDRESS__)
    // The callback takes no arguments and the lambda captures nothing, which is why the seed,
    // event and mode it reports are kept in globals.
    __sanitizer_set_death_callback([] {
        std::fprintf(stderr, "crease-monkey: stopped by the sanitizer in seed %llu, event %lld%s\n",
                     static_cast<unsigned long long>(runningSeed),
                     static_cast<long long>(runningEvent), runningSteered ? " (--steer)" : "");
    });
#endif

    monkey::Tally all;
    // Kept apart because options.seed is overwritten on every pass: --seed 7 --seeds 3 plays 7, 8
    // and 9. The options have to hold the current seed, since both the run and the replay command
    // read it from there.
    const std::uint64_t first = options.seed;
    for (std::int64_t k = 0; k < seeds; ++k) {
        options.seed = first + static_cast<std::uint64_t>(k);
        runningSeed = options.seed;
        runningSteered = options.mode == monkey::Mode::Steered;
        options.progress = &runningEvent;
        const monkey::Result r = monkey::run(options, std::cout);
        const monkey::Tally& t = r.tally;
        // Printed before the failure test, so a seed that breaks a rule still shows how far it
        // got; std::endl flushes the line before the next seed starts.
        std::cout << "seed " << options.seed
                  << (options.mode == monkey::Mode::Steered ? " (steered): " : " (random): ")
                  << figures(t) << std::endl;
        // The first broken rule ends the whole program, leaving later seeds unplayed. The replay
        // command runs the same seed and mode only as far as the failing event.
        if (r.failure) {
            const monkey::Failure& f = *r.failure;
            std::cerr << "crease-monkey: seed " << options.seed << ", event " << f.event << ": "
                      << f.rule << ": " << f.detail << "\n  the event: " << f.lastEvent
                      << "\n  replay: " << monkey::replayCommand(options, f.event) << '\n';
            return 1;
        }
        // The minimums are held against this seed's own tally, not the sum over seeds: with
        // --min-finals 1, a seed without a final fails even if an earlier one had two. A minimum
        // left at 0 cannot fail.
        const struct {
            std::int64_t got, least;
            const char* what;
        } wants[] = {{t.tournaments, minTournaments, "tournaments finished"},
                     {t.semiFinals, minSemiFinals, "semi-finals reached"},
                     {t.finals, minFinals, "finals reached"},
                     {t.banners, minBanners, "winners' banners shown"}};
        for (const auto& w : wants) {
            if (w.got < w.least) {
                std::cerr << "crease-monkey: seed " << options.seed << ": " << w.got << ' '
                          << w.what << " in " << t.events << " events, expected at least "
                          << w.least << '\n';
                return 1;
            }
        }
        all.events += t.events;
        all.checks += t.checks;
        all.balls += t.balls;
        all.gameMs += t.gameMs;
        all.matches += t.matches;
        all.won += t.won;
        all.lost += t.lost;
        all.semiFinals += t.semiFinals;
        all.finals += t.finals;
        all.tournaments += t.tournaments;
        all.banners += t.banners;
        // The longest ball is a maximum over the seeds, where the other figures are sums. A field
        // added to Tally has to be merged here too, or the total line will show it as it started.
        all.longestBallMs = std::max(all.longestBallMs, t.longestBallMs);
    }
    if (seeds > 1) std::cout << "all " << seeds << " seeds: " << figures(all) << std::endl;
    return 0;
}
