// crease-paint-check: plays the game headless on the monkey's stream while a model of the window
// shows it at random placements, and holds the window's picture against the tree painted afresh.
// See paint_check.h; `crease-paint-check --help` for the options.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "paint_check.h"

namespace {

// The defaults in brackets are plain text, not read from the options, so a changed default has to
// be changed here too.
constexpr const char* kUsage =
    "usage: crease-paint-check [--seed N] [--seeds K] [--events N] [--steer]\n"
    "                          [--largest WxH] [--ratios R1,R2,...] [--compare-one-in N]\n"
    "                          [--resize-one-in N] [--expose-one-in N] [--no-qt-clip]\n"
    "                          [--from-knock-out] [--shown-events N] [--measure]\n"
    "                          [--png-dir DIR]\n"
    "  plays seeds N .. N+K-1 (default 1, one seed), each for --events events (2000), with the\n"
    "  window resized at random up to --largest window pixels (540x900) at the --ratios\n"
    "  (1,1.25,1.5,1.75,2,2.625,3); compares one display frame in --compare-one-in (8) whose\n"
    "  paint changed the picture, resizes once in --resize-one-in events (600) and exposes a\n"
    "  random part of the window once in --expose-one-in (40). A failure's pictures go to\n"
    "  --png-dir (paint-check beside the program's folder). --from-knock-out opens the window\n"
    "  at the first semi-final or final (with --steer); --shown-events N ends a run N events\n"
    "  after the window opened. --measure fails on nothing and\n"
    "  prints the largest differences seen.\n";

// Takes whole, non-negative decimal numbers only. "12x" fails because the parse stops before the
// end, an empty text fails outright, and "-3" parses but is turned away by the last test.
bool number(const std::string& s, std::int64_t& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Replaces the list with the comma-separated ratios in `s`. An empty part, as in "1,,2", makes
// stod throw and the list is refused; so is an empty text, which leaves no ratio at all. After a
// failure `out` may hold the parts read so far, which does no harm as main() then exits.
bool ratios(const std::string& s, std::vector<double>& out) {
    out.clear();
    std::istringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) {
        std::size_t used = 0;
        double r = 0;
        try {
            r = std::stod(part, &used);
        } catch (const std::exception&) {
            return false;
        }
        // stod stops quietly at the first character it can't use, so "1.5x" gives 1.5 with 3 of 4
        // characters used and is caught by the length. Writing the range as a negated "inside"
        // test also refuses "nan", which compares false with everything.
        if (used != part.size() || !(r >= 0.5 && r <= 4)) return false;
        out.push_back(r);
    }
    return !out.empty();
}

}  // namespace

// Exits 0 when every seed passed or help was asked for, 1 at the first seed that failed, and 2 for
// a wrong command line, before anything is played.
int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this has to come first. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    paintcheck::Options options;
    // applicationDirPath() needs the application object, so the default folder can't be worked out
    // before this point.
    options.pngDir =
        QDir(QCoreApplication::applicationDirPath() + "/../paint-check").absolutePath();
    std::int64_t seeds = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // The options without a value leave through continue, so they never reach the extra ++i at
        // the end of the loop, which would skip the next option.
        if (arg == "--steer") {
            options.mode = monkey::Mode::Steered;
            continue;
        }
        if (arg == "--no-qt-clip") {
            options.qtClip = false;
            continue;
        }
        if (arg == "--from-knock-out") {
            options.fromKnockOut = true;
            continue;
        }
        if (arg == "--measure") {
            options.measure = true;
            continue;
        }
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        std::int64_t n = 0;
        // Tried for every option that takes a value, though --ratios, --png-dir and --largest
        // ignore the outcome and parse the text themselves.
        const bool counted = number(value, n);
        bool ok = hasValue;
        if (arg == "--seed") {
            ok = ok && counted;
            // Options may be filled in here even from a bad value; the test of `ok` below returns
            // before any of them is used.
            options.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--seeds") {
            ok = ok && counted && n > 0;
            seeds = n;
        } else if (arg == "--events") {
            ok = ok && counted;
            options.events = n;
        } else if (arg == "--shown-events") {
            ok = ok && counted;
            options.shownEvents = n;
        } else if (arg == "--compare-one-in" || arg == "--resize-one-in" ||
                   arg == "--expose-one-in") {
            // One in N needs N of at least 1. The nested choice below yields the field itself, not
            // a copy, so the assignment goes to the one the option names.
            ok = ok && counted && n > 0;
            (arg == "--compare-one-in"  ? options.compareOneIn
             : arg == "--resize-one-in" ? options.resizeOneIn
                                        : options.exposeOneIn) = n;
        } else if (arg == "--ratios") {
            ok = ok && ratios(value, options.ratios);
        } else if (arg == "--png-dir") {
            options.pngDir = QString::fromStdString(value);
        } else if (arg == "--largest") {
            // For "540x900" the x is at 3, giving "540" and "900". Without an x the && stops
            // before either part is cut out, and the size is refused. The limits of 50 to 4000
            // also make the casts to int below lossless.
            const auto x = value.find('x');
            std::int64_t w = 0, h = 0;
            ok = ok && x != std::string::npos && number(value.substr(0, x), w) &&
                 number(value.substr(x + 1), h) && w >= 50 && h >= 50 && w <= 4000 && h <= 4000;
            options.largestWindow = QSize(static_cast<int>(w), static_cast<int>(h));
        } else {
            std::cerr << "crease-paint-check: unknown option " << arg << '\n' << kUsage;
            return 2;
        }
        if (!ok) {
            std::cerr << "crease-paint-check: " << arg << " needs a proper value\n" << kUsage;
            return 2;
        }
        // Steps over the value just used, so that it isn't read as an option next.
        ++i;
    }

    // Kept apart because options.seed is overwritten for each run: --seed 5 --seeds 3 plays 5, 6
    // and 7.
    const std::uint64_t first = options.seed;
    for (std::int64_t k = 0; k < seeds; ++k) {
        options.seed = first + static_cast<std::uint64_t>(k);
        const paintcheck::Result r = paintcheck::run(options);
        const paintcheck::Figures& f = r.figures;
        // Printed before the failure is looked at, so a failing seed shows its figures too, and
        // flushed so that a long series can be followed seed by seed. The shares are fractions,
        // multiplied by 100 for the percentages.
        std::cout << "seed " << options.seed
                  << (options.mode == monkey::Mode::Steered ? " (steered): " : " (random): ")
                  << r.tally.events << " events, " << r.tally.matches << " matches, "
                  << r.tally.semiFinals << " semi-finals, " << r.tally.finals << " finals, "
                  << r.tally.tournaments << " tournaments; " << f.syncs << " syncs, " << f.paints
                  << " paints, " << f.exposes << " exposes, " << f.resizes << " sizes, "
                  << f.comparisons << " comparisons (" << f.knockOutComparisons
                  << " in knock-outs) from event " << f.shownFrom
                  << "\n  the largest: " << f.levels.value << " levels (" << f.levels.at << ")\n  "
                  << f.share.value * 100 << " % of the stage differing (" << f.share.at << ")\n  "
                  << f.rebuiltShare.value * 100
                  << " % of the stage differing where it was all drawn afresh ("
                  << f.rebuiltShare.at << ")\n  " << f.beyond.value << " pixels more than "
                  << paintcheck::kToleranceLevels << " levels off (" << f.beyond.at << ")\n  "
                  << f.beyondPatch.value << " of them touching (" << f.beyondPatch.at << ")\n  "
                  << f.stalePatch.value << " touching pixels more than " << paintcheck::kStaleLevels
                  << " levels off (" << f.stalePatch.at << ")" << std::endl;
        if (f.staleSeen > 0)
            std::cout << "  " << f.staleSeen
                      << " comparisons found a stale patch, the first: " << f.firstStale
                      << std::endl;
        // The first failure ends the series: later seeds are not played, and the last figures on
        // the output belong to the seed that failed.
        if (r.failure) {
            std::cerr << "crease-paint-check: " << *r.failure << '\n';
            return 1;
        }
    }
    return 0;
}
