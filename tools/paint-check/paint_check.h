#pragma once
// The paint check: the monkey plays the game while a model of the window shows it, and the
// window's picture, built only from what each sync reported and painted as the window paints
// it, is held against the whole tree painted afresh at the same placement.
//
// The model runs what the window runs (src/app/stage_window.cpp), not a copy of it: after every
// display frame render::syncWindow, asking for what it reports; a paint of a window region is
// render::paintStage, asking anew for what it says the paint missed, clipped as Qt clips it
// (render::qtPaintClip, which a window test holds to Qt's own backing store). Now and then a paint of a random part of the
// window comes first (an expose), and the window is resized (another device size or ratio),
// after which the whole window is painted. The picture it paints into starts magenta, so that
// a pixel no paint reaches never passes for black.
//
// The fresh paint is a device-sized black image with render::paintTree at the placement's scale
// laid over it at the placement's origin (painted into an image of the stage's own pixels first,
// so that the bars stay black whatever art lies parked beyond the stage, and so that Qt rounds
// no position apart for the origin's sake; see freshPaint).

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "monkey.h"

namespace paintcheck {

// --- comparing two pictures
// -----------------------------------------------------------------------

// A pixel is off by the largest difference of its red, green and blue.
//
// Stale: a patch of at least this many pixels, touching each other side by side or corner to
// corner (8-connected: a thin slanted stroke of ink left behind is one patch), each more than
// kStaleLevels off. A missing, misplaced or left-behind object leaves far more than that; the
// rounding of anti-aliased edges never reaches it.
constexpr int kStaleLevels = 40;
constexpr int kStalePixels = 20;

// What honest rounding may leave between the mended picture and a fresh paint. The canvas lays
// a foreground shape from its sprite (its primitives laid over transparency first, then over the
// backdrop) where a fresh paint lays each primitive straight over what is there; in 8-bit
// premultiplied colour the two round apart where an object's own translucent primitives overlap,
// and a gradient looked up from a sprite's own pixel grid rounds its steps a level apart. A
// paint clipped to a box (every mend, and each band of a first paint shared out over threads)
// rounds some anti-aliased edges a level apart from an unclipped one, and Qt's very first
// drawing of a glyph at a size (a new window size) a few levels apart from later ones; at a
// phone's resolution a big shape under a mend is copied from its sprite. Measured over 10 runs
// of 4000 events (seeds 1 to 5, both modes, windows up to 540 x 900 at every ratio, release
// build, 27,211 comparisons): at most 4 levels off but for one pixel 9 off, on at most 13.2 % of
// the stage's pixels, as much where the whole picture had been drawn afresh; no stale patch.
// The tolerance: up to 16 % of the stage differing, at most 10 lone pixels more than 8 levels
// off. (That a first paint in bands is one paint of the whole but for a few edges is held by
// the render tests, to a far finer tolerance.)
constexpr int kToleranceLevels = 8;
constexpr double kToleranceShare = 0.16;
constexpr long kToleranceBeyond = 10;
constexpr int kToleranceBeyondPatch = 4;
constexpr double kRebuiltShare = 0.16;

// Where the largest patch of touching pixels lies.
struct Patch {
    int pixels = 0;
    QRect bounds;
};

struct Difference {
    long differing = 0;  // pixels not the same
    int worst = 0;       // levels, the largest of any pixel
    double share = 0;    // differing pixels over the stage's pixels
    long beyond = 0;     // pixels more than kToleranceLevels off
    QRect beyondBounds;  // the box around them
    Patch stalePatch;    // of pixels more than kStaleLevels off
    Patch beyondPatch;   // of pixels more than kToleranceLevels off
    bool stale() const { return stalePatch.pixels >= kStalePixels; }
    // Beyond the tolerance, where the picture was not all drawn afresh (see kRebuiltShare).
    bool beyondTolerance() const {
        return share > kToleranceShare || beyond > kToleranceBeyond ||
               beyondPatch.pixels >= kToleranceBeyondPatch;
    }
};

// Compares two pictures of the same size; `stagePixels` is what share counts against.
Difference compare(const QImage& window, const QImage& fresh, double stagePixels);

// The fresh paint dimmed, with every pixel that differs marked: red more than kStaleLevels off,
// yellow more than kToleranceLevels, blue less.
QImage differences(const QImage& window, const QImage& fresh);

// --- the run
// --------------------------------------------------------------------------------------

struct WindowSize {
    QSize device;
    double ratio = 1;
};

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = 2000;
    monkey::Mode mode = monkey::Mode::Random;
    // The ratios the window is given, one picked at random at every resize.
    std::vector<double> ratios = {1, 1.25, 1.5, 1.75, 2, 2.625, 3};
    // The largest window, in window pixels; every size is picked from 60 % of it up, some wider
    // and some taller than the stage's shape, and now and then a device size that no whole window
    // size makes at the ratio (1081 x 1799 at 3).
    QSize largestWindow = QSize(540, 900);
    // On average one resize in this many events, one expose in this many, and one comparison in
    // this many display frames whose paint changed the picture (every resize's is compared).
    std::int64_t resizeOneIn = 600;
    std::int64_t exposeOneIn = 40;
    std::int64_t compareOneIn = 8;
    // Clip every paint to Qt's own rounding of its window region to device pixels.
    bool qtClip = true;
    // The window opens only when the first knock-out match (a semi-final or a final) begins,
    // so that a short run shows one (with the steered mode, which reaches them).
    bool fromKnockOut = false;
    // The run ends this many events after the window opened (0: at options.events).
    std::int64_t shownEvents = 0;
    // Fail on nothing, only gather the largest differences (to measure the tolerance).
    bool measure = false;
    // Where a failure's pictures are written.
    QString pngDir = "paint-check";
};

struct Figures {
    std::int64_t syncs = 0;   // of the canvas
    std::int64_t paints = 0;  // paints of a window region
    std::int64_t exposes = 0;
    std::int64_t resizes = 0;
    std::int64_t comparisons = 0;
    std::int64_t shownFrom = 0;            // the event at which the window opened
    std::int64_t knockOutComparisons = 0;  // made during a semi-final or a final
    std::int64_t paintedPixels = 0;        // device pixels the paints covered, summed
    // The largest of each measure over every comparison, and where it was seen.
    struct Worst {
        double value = 0;
        std::string at;
    };
    // Over the comparisons without a stale patch.
    // The share where the picture was all drawn afresh (rebuiltShare) and elsewhere (share).
    Worst levels, share, rebuiltShare, beyond, beyondPatch, stalePatch;
    // With --measure: the comparisons that found a stale patch, and what the first found.
    std::int64_t staleSeen = 0;
    std::string firstStale;
};

struct Result {
    monkey::Tally tally;
    Figures figures;
    // What went wrong, naming the seed, the event, the placement and the two pictures.
    std::optional<std::string> failure;
};

// Plays options.events events of the monkey's stream of options.seed with the window's picture
// checked along the way; stops at the first fault.
Result run(const Options& options);

// The placement and the window's size in words, as a failure names them.
std::string describe(const WindowSize& size);

// The command that plays a run again (the tool's).
std::string replayCommand(const Options& options);

}  // namespace paintcheck
