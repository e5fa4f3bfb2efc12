/*
 * Plays a seeded monkey run through a model of the window and compares the picture the model has
 * built up with the same tree painted from nothing. run() makes one Check; monkey::run calls back
 * its observe(), which resizes, exposes or syncs the Window and now and then goes on to look().
 * Window gathers what syncs and paints ask for in pending_ and paints it into a picture it keeps,
 * while freshPaint() makes the reference and compare() measures the two. A resize has to come
 * first, because it sets the placement and picture the other steps use. Window and Check count
 * into one shared Figures.
 */
#include "paint_check.h"

#include <QDir>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "render/painter.h"
#include "render/placement.h"

namespace paintcheck {

namespace {

// The largest group of marked pixels that touch side by side or corner to corner.
Patch largestPatch(std::vector<char>& marked, int w, int h) {
    // A flood fill with its own stack in place of recursion. In `marked`, 0 is unmarked, 1 is
    // marked and not yet reached, 2 is reached, so the array is used up by the call. Pixels (0,0),
    // (1,1) and (2,2) make one patch of 3 with bounds 3 x 3; an empty array gives a patch of 0
    // pixels.
    Patch best;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < marked.size(); ++start) {
        if (marked[start] != 1) continue;
        marked[start] = 2;
        stack.assign(1, start);
        Patch patch;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            ++patch.pixels;
            const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
            patch.bounds |= QRect(x, y, 1, 1);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Without the test on nx, a step right from the last column would land on the
                    // first pixel of the next row and join patches across the picture's edges.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * w + nx;
                    if (marked[n] != 1) continue;
                    // Set when the pixel is pushed, not when it is popped: several neighbours may
                    // reach it before then, and it would be stacked and counted more than once.
                    marked[n] = 2;
                    stack.push_back(n);
                }
            }
        }
        // On a tie the patch met first, row by row from the top, is kept.
        if (patch.pixels > best.pixels) best = patch;
    }
    return best;
}

int levelsOff(QRgb a, QRgb b) {
    // Alpha plays no part. (10, 20, 30) against (12, 15, 30) is 5 levels off, from green.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

// Both pictures need 32-bit pixels, and `fresh` must be at least as large as `window`, since the
// rows of both are read by the window's width and height.
Difference compare(const QImage& window, const QImage& fresh, double stagePixels) {
    Difference d;
    const int w = window.width(), h = window.height();
    std::vector<char> far, beyond;
    for (int y = 0; y < h; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The mask drops the top byte, which holds no colour in Format_RGB32.
            if (((a[x] ^ b[x]) & 0xffffff) == 0) continue;
            ++d.differing;
            const int off = levelsOff(a[x], b[x]);
            d.worst = std::max(d.worst, off);
            if (off <= kToleranceLevels) continue;
            // The two masks are made at the first pixel beyond the tolerance, so equal or nearly
            // equal pictures cost no allocation. Until then both are empty, and d.beyond is 0.
            if (beyond.empty()) {
                beyond.assign(static_cast<std::size_t>(w) * h, 0);
                far.assign(beyond.size(), 0);
            }
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            ++d.beyond;
            d.beyondBounds |= QRect(x, y, 1, 1);
            beyond[i] = 1;
            // kStaleLevels lies above kToleranceLevels, so a pixel marked here is marked in
            // `beyond` too: 41 levels off marks both, 9 to 40 only `beyond`, 8 neither.
            if (off > kStaleLevels) far[i] = 1;
        }
    }
    // Differing pixels are counted over the whole picture, bars included, but divided by the
    // stage's pixels alone: 1350 of them against 10000 give 0.135. A stage of no pixels gives 0
    // instead of a division by zero.
    d.share = stagePixels > 0 ? double(d.differing) / stagePixels : 0;
    if (d.beyond > 0) {
        d.beyondPatch = largestPatch(beyond, w, h);
        d.stalePatch = largestPatch(far, w, h);
    }
    return d;
}

QImage differences(const QImage& window, const QImage& fresh) {
    QImage out(fresh.size(), QImage::Format_RGB32);
    for (int y = 0; y < fresh.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < fresh.width(); ++x) {
            const int off = levelsOff(a[x], b[x]);
            // A quarter of the grey value is at most 63, so the unchanged picture stays dark
            // behind the bright marks.
            const int grey = qGray(b[x]) / 4;
            // The limits are tried from the largest down, as a pixel 41 levels off would pass the
            // lower ones as well.
            o[x] = off > kStaleLevels       ? qRgb(255, 0, 0)
                   : off > kToleranceLevels ? qRgb(255, 255, 0)
                   : off > 0                ? qRgb(0, 96, 255)
                                            : qRgb(grey, grey, grey);
        }
    }
    return out;
}

std::string describe(const WindowSize& size) {
    // Works the placement out again by the same call as Window::resize, so the text needs only the
    // size and still matches what was painted.
    const render::Placement p = render::placeStage(size.device, size.ratio);
    std::ostringstream s;
    s << size.device.width() << " x " << size.device.height() << " device pixels at ratio "
      << size.ratio << " (window " << p.windowWidth() << " x " << p.windowHeight()
      << "), stage at (" << p.origin.x() << ", " << p.origin.y() << ") scale " << p.scale;
    return s.str();
}

std::string replayCommand(const Options& options) {
    std::ostringstream s;
    // options.pngDir is left out, as it only says where pictures are written and changes nothing
    // in the run.
    s << "crease-paint-check --seed " << options.seed << " --events " << options.events
      << (options.mode == monkey::Mode::Steered ? " --steer" : "") << " --largest "
      << options.largestWindow.width() << 'x' << options.largestWindow.height()
      << " --compare-one-in " << options.compareOneIn << " --resize-one-in " << options.resizeOneIn
      << " --expose-one-in " << options.exposeOneIn
      << (options.fromKnockOut ? " --from-knock-out" : "")
      << (options.shownEvents > 0 ? " --shown-events " + std::to_string(options.shownEvents) : "")
      << (options.qtClip ? "" : " --no-qt-clip") << (options.measure ? " --measure" : "");
    if (options.ratios.size() != 7) {
        s << " --ratios ";
        for (std::size_t i = 0; i < options.ratios.size(); ++i)
            s << (i ? "," : "") << options.ratios[i];
    }
    return s.str();
}

namespace {

// The window: a picture in device pixels that gets only what the window would paint.
class Window {
  public:
    // Holds a reference, so the Figures must outlive the window.
    explicit Window(Figures& figures) : figures_(figures) {}

    const render::Placement& placement() const { return p_; }
    const QImage& picture() const { return picture_; }
    // The canvas's own picture laid over the whole stage anew, where the window shows it: to
    // tell a fault of what the canvas keeps from one of what the window is told to paint.
    QImage composed() {
        QImage out(p_.device, QImage::Format_RGB32);
        out.fill(Qt::black);
        QPainter painter(&out);
        painter.drawImage(p_.origin, canvas_.composedAfresh());
        return out;
    }

    // A new size: Qt gives the window a new backing store and paints all of it.
    void resize(const WindowSize& size, const stage::Node& root) {
        // The placement is set before anything is painted, since paint() takes its clip and its
        // scale from it.
        p_ = render::placeStage(size.device, size.ratio);
        picture_ = QImage(size.device, QImage::Format_RGB32);
        picture_.fill(Qt::magenta);
        // What was still asked for is in the old window's pixels, and the paint of the whole
        // window below covers it.
        pending_ = QRegion();
        // Rounding up takes in a last window pixel that is only partly there: 360.33 becomes 361.
        // The 1e-9 keeps a width of 360 that division left at 360.0000000001 from becoming 361.
        paint(QRect(0, 0, static_cast<int>(std::ceil(p_.windowWidth() - 1e-9)),
                    static_cast<int>(std::ceil(p_.windowHeight() - 1e-9))),
              root);
        flush(root);
    }

    // A display frame's sync, as the window's clock does it, and the paint Qt then makes of what
    // it asked for.
    void frame(const stage::Node& root) {
        const render::Changed changed = render::syncWindow(canvas_, root, p_);
        note(changed);
        // Added to what is there, not put in its place, because flush() may have stopped with some
        // area still to be painted.
        pending_ += changed.window;
        flush(root);
    }

    // A paint of `area` (window pixels) that Qt makes for reasons of its own.
    void expose(const QRect& area, const stage::Node& root) {
        // No syncWindow goes before this paint, so the canvas may lag behind the tree; whatever
        // paintStage finds changed outside `area` comes back as missed and is painted by the
        // flush.
        paint(area, root);
        flush(root);
    }

  private:
    // A sync's report noted in the figures.
    void note(const render::Changed& changed) {
        // Both a frame's sync and every paint are counted here, as a Painted is passed as a
        // Changed. An empty report leaves `rebuilt` alone: the last change still decides it.
        ++figures_.syncs;
        // A sync that reports the whole stage drew it all afresh into the backdrop; until
        // something changes again the picture holds no sprite.
        if (changed.device == QRegion(canvas_.stageRect()))
            rebuilt = true;
        else if (!changed.device.isEmpty())
            rebuilt = false;
    }

    // At most four rounds, so a paint that keeps asking for more cannot hang the run. What is left
    // stays in pending_ for the next flush.
    void flush(const stage::Node& root) {
        // A paint may ask for more (what changed beyond it); Qt paints that next.
        for (int round = 0; !pending_.isEmpty() && round < 4; ++round) {
            const QRegion area = pending_;
            // Emptied before the paint, which adds what it missed to pending_; emptied afterwards,
            // those areas would be lost.
            pending_ = QRegion();
            paint(area, root);
        }
    }

    // The window's paintStage, clipped as Qt clips it.
    void paint(const QRegion& area, const stage::Node& root) {
        ++figures_.paints;
        // `area` is in window pixels and the clip in device pixels. Without clipAsQt the clip is
        // the whole device picture, however small the area.
        const QRegion clip =
            clipAsQt ? render::qtPaintClip(area, p_) : QRegion(QRect(QPoint(0, 0), p_.device));
        // The rectangles of a QRegion do not overlap, so the sum counts no pixel twice: 10 x 20
        // and 5 x 4 add 220. Check::observe tells by this total whether anything was painted, so
        // each paint has to add to it.
        for (const QRect& r : clip) figures_.paintedPixels += qint64(r.width()) * r.height();
        QPainter painter(&picture_);
        painter.setClipRegion(clip);
        const render::Painted painted = render::paintStage(painter, canvas_, root, p_, area);
        note(painted);
        // Left for the next round of flush(), as Qt would paint it in a later paint and under
        // another clip.
        pending_ += painted.missed;
    }

  public:
    bool clipAsQt = true;
    bool rebuilt = false;  // the picture is all backdrop, drawn afresh at the last change

  private:
    Figures& figures_;
    render::Placement p_;
    // Not replaced on a resize, so what it kept at the old placement has to give way correctly to
    // the new one.
    render::Canvas canvas_;
    QImage picture_;
    // In window pixels: asked for by a sync or a paint and not yet painted.
    QRegion pending_;
};

// The tree painted afresh, keeping nothing, where the window would show it: into an image of the
// stage's own device pixels, laid at the placement's origin (a whole device pixel). Painted with
// the painter moved to the origin instead, Qt rounds a few positions apart at some origins (text
// at a half pixel lands a pixel over, a gradient row a level off), which no window shows.
QImage freshPaint(const stage::Node& root, const render::Placement& p) {
    QImage stage(p.stageRect().size(), QImage::Format_RGB32);
    stage.fill(Qt::black);
    {
        // The inner block ends this painter before the image is read as a source below.
        QPainter painter(&stage);
        painter.scale(p.scale, p.scale);
        render::paintTree(painter, root);
    }
    QImage image(p.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawImage(p.origin, stage);
    return image;
}

// Lives for one run and carries the window, the dice and the figures from one callback to the
// next.
class Check {
  public:
    // The dice are a generator of their own and are not handed to the monkey, so drawing more or
    // fewer numbers here leaves the monkey's own draws alone.
    explicit Check(const Options& options)
        : options_(options), dice_(options.seed * 0x2545F4914F6CDD1Dull + 17), window_(figures_) {
        window_.clipAsQt = options.qtClip;
    }

    Result run() {
        monkey::Options m;
        m.seed = options_.seed;
        m.events = options_.events;
        m.mode = options_.mode;
        // A Broken returned from here comes back as r.failure; nullopt lets the play go on.
        m.observe = [this](stage::Stage& stage, monkey::Moment moment, std::int64_t event) {
            return observe(stage, moment, event);
        };
        // Counts from the event at which the window opened, and cannot be true before that. Opened
        // at event 500 with shownEvents 200, it holds once event 700 has been observed.
        m.enough = [this] {
            return options_.shownEvents > 0 && placed_ &&
                   lastEvent_ - figures_.shownFrom >= options_.shownEvents;
        };
        std::ostringstream trace;
        const monkey::Result r = monkey::run(m, trace);
        Result out;
        out.tally = r.tally;
        out.figures = figures_;
        if (r.failure) {
            std::ostringstream s;
            s << "seed " << options_.seed
              << (options_.mode == monkey::Mode::Steered ? " (steered)" : " (random)") << ", event "
              << r.failure->event << " (" << r.failure->lastEvent << "): " << r.failure->rule
              << ": " << r.failure->detail << "\n  replay: " << replayCommand(options_);
            out.failure = s.str();
        }
        return out;
    }

  private:
    // Each call takes one way of updating the window (first paint, resize, expose or frame), words
    // it in `why`, and then decides whether to compare.
    std::optional<monkey::Broken> observe(stage::Stage& stage, monkey::Moment moment,
                                          std::int64_t event) {
        const stage::Node& root = stage.root();
        // Set before the early return below, as the `enough` callback reads it after any event.
        lastEvent_ = event;
        if (stage.currentScreen() == core::MatchScreen) {
            // The kind is tested before the cast to Text. If the match screen has no such text,
            // knockOut_ keeps its last value; leaving the screen clears it.
            if (const stage::Node* n = stage.find("intro_mc.introstage_txt");
                n && n->kind() == stage::NodeKind::Text) {
                const std::string& name = static_cast<const stage::Text*>(n)->text();
                knockOut_ = name == "Semi-Final" || name == "Final";
            }
        } else {
            knockOut_ = false;
        }
        // Until the window opens nothing is painted, compared or drawn from the dice.
        if (!placed_ && options_.fromKnockOut && !knockOut_) return std::nullopt;
        std::string why;
        bool must = false;
        if (!placed_) {
            figures_.shownFrom = event;
            resize(root);
            placed_ = true;
            must = true;
            // Dice are thrown only at event moments, and the one for an expose only when the one
            // for a resize failed. The order of the throws is part of what makes a seed replay
            // alike, and both divisors must be above 0.
            why = "the first paint";
        } else if (moment == monkey::Moment::Event && dice_() % options_.resizeOneIn == 0) {
            resize(root);
            must = true;
            why = "the paint after a resize";
        } else if (moment == monkey::Moment::Event && dice_() % options_.exposeOneIn == 0) {
            const render::Placement& p = window_.placement();
            const int ww = static_cast<int>(std::ceil(p.windowWidth())),
                      wh = static_cast<int>(std::ceil(p.windowHeight()));
            const int x = static_cast<int>(dice_() % ww), y = static_cast<int>(dice_() % wh);
            // The size is drawn from what is left beyond the corner, so the area stays inside:
            // with ww 360 and x 350 the width is 1 to 10.
            const QRect area(x, y, 1 + static_cast<int>(dice_() % (ww - x)),
                             1 + static_cast<int>(dice_() % (wh - y)));
            ++figures_.exposes;
            // No frame() follows in this call, so what the event changed must reach the picture
            // through this paint and what it reports as missed.
            window_.expose(area, root);
            why = "an expose of window pixels (" + std::to_string(area.x()) + ", " +
                  std::to_string(area.y()) + ") " + std::to_string(area.width()) + " x " +
                  std::to_string(area.height()) + " and what it asked for";
        } else {
            window_.frame(root);
            why = moment == monkey::Moment::Frame
                      ? "display frame " + std::to_string(stage.frameNumber())
                      : "the sync after the event";
        }
        const std::int64_t painted = figures_.paintedPixels;
        // True when any paint covered pixels since the previous call, even if it left their
        // colours as they were.
        const bool changed = painted != paintedAtLastLook_;
        paintedAtLastLook_ = painted;
        // Stays set over later calls that paint nothing, until a comparison is made.
        if (changed) unseen_ = true;
        // Mostly where a paint changed the picture; now and then where none did, for a change
        // that no sync reported.
        const std::int64_t oneIn = options_.compareOneIn * (unseen_ ? 1 : 4);
        // With compareOneIn at 8 the chance is 1 in 8 while a paint is unseen and 1 in 32
        // otherwise. After a first paint or a resize no dice are thrown and the comparison is
        // certain.
        if (!must && dice_() % oneIn != 0) return std::nullopt;
        unseen_ = false;
        return look(root, event, why);
    }

    void resize(const stage::Node& root) {
        ++figures_.resizes;
        // Kept in size_ because the texts in look() describe the window by it long after the
        // resize.
        size_ = pickSize();
        window_.resize(size_, root);
    }

    WindowSize pickSize() {
        const double ratio = options_.ratios[dice_() % options_.ratios.size()];
        // Both ends are included, and hi must not be below lo. The calls with maxW / 5 and maxH /
        // 5 therefore need a largest window of at least 5 pixels each way.
        const auto between = [this](int lo, int hi) {
            return lo + static_cast<int>(dice_() % static_cast<std::uint64_t>(hi - lo + 1));
        };
        const int maxW = options_.largestWindow.width(), maxH = options_.largestWindow.height();
        // At 540 x 900 this draws 324 to 540 by 540 to 900. The first branch below then narrows
        // the window: a height of 800 gives 480 less 1 to 108, so a width of at most 372 to 479.
        int w = between(maxW * 6 / 10, maxW), h = between(maxH * 6 / 10, maxH);
        // Half of them wider than the stage's shape (bars left and right), half taller.
        if (dice_() % 2)
            w = std::max(1, std::min(w, h * 3 / 5 - between(1, maxW / 5)));
        else
            h = std::max(1, std::min(h, w * 5 / 3 - between(1, maxH / 5)));
        WindowSize s{QSize(static_cast<int>(std::lround(w * ratio)),
                           static_cast<int>(std::lround(h * ratio))),
                     ratio};
        // Now and then a device size no whole window size gives at this ratio.
        if (dice_() % 4 == 0) s.device += QSize(between(1, 2), between(1, 2));
        return s;
    }

    std::optional<monkey::Broken> look(const stage::Node& root, std::int64_t event,
                                       const std::string& why) {
        ++figures_.comparisons;
        if (knockOut_) ++figures_.knockOutComparisons;
        const render::Placement& p = window_.placement();
        const QImage fresh = freshPaint(root, p);
        // Cut to the device picture, so that only the part of the stage that shows counts in the
        // share.
        const QRect stage = p.stageRect() & QRect(QPoint(0, 0), p.device);
        const Difference d =
            compare(window_.picture(), fresh, double(stage.width()) * stage.height());
        const std::string at = "seed " + std::to_string(options_.seed) +
                               (options_.mode == monkey::Mode::Steered ? " steered" : "") +
                               ", event " + std::to_string(event) + ", " + why + ", " +
                               describe(size_);
        const auto note = [&at, &d](Figures::Worst& worst, double value) {
            // Comparisons with a stale patch are left out, as one real fault would drown the small
            // rounding differences these figures measure. A value of 0 is not noted, and on a tie
            // the first place stays.
            if (value <= worst.value || d.stale()) return;
            worst.value = value;
            worst.at = at;
        };
        note(figures_.levels, d.worst);
        note(window_.rebuilt ? figures_.rebuiltShare : figures_.share, d.share);
        note(figures_.beyond, double(d.beyond));
        note(figures_.beyondPatch, d.beyondPatch.pixels);
        note(figures_.stalePatch, d.stalePatch.pixels);
        if (options_.measure && d.stale()) {
            ++figures_.staleSeen;
        }
        // beyondTolerance() is asked whether or not the picture was rebuilt, so kRebuiltShare can
        // only tighten the limit on the share; raising it alone loosens nothing. Eleven scattered
        // pixels 9 levels off are a fault, and so are four that touch.
        const bool beyond = d.beyondTolerance() || (window_.rebuilt && d.share > kRebuiltShare);
        // A measuring run names its first stale patch, pictures and all, and goes on.
        const bool firstStale = options_.measure && d.stale() && figures_.staleSeen == 1;
        // A measuring run gets past here once at most, for its first stale patch; any other run
        // does for every stale patch or breach of the tolerance.
        if (!firstStale && (options_.measure || (!d.stale() && !beyond))) return std::nullopt;

        QDir().mkpath(options_.pngDir);
        // The name is made of seed, mode and event, so a replay into the same directory writes
        // over the earlier pictures.
        const QString stem =
            QDir(options_.pngDir)
                .filePath(QString("seed%1%2-event%3")
                              .arg(options_.seed)
                              .arg(options_.mode == monkey::Mode::Steered ? "-steered" : "")
                              .arg(event));
        const QString windowPng = stem + "-window.png", freshPng = stem + "-fresh.png";
        const QString diffPng = stem + "-differences.png";
        window_.picture().save(windowPng);
        fresh.save(freshPng);
        differences(window_.picture(), fresh).save(diffPng);

        std::ostringstream s;
        s << "after " << why << ", " << describe(size_) << ": ";
        if (d.stale()) {
            s << "a stale patch of " << d.stalePatch.pixels << " touching pixels more than "
              << kStaleLevels << " levels off within (" << d.stalePatch.bounds.x() << ", "
              << d.stalePatch.bounds.y() << ") " << d.stalePatch.bounds.width() << " x "
              << d.stalePatch.bounds.height() << "; ";
        }
        s << d.differing << " pixels differ (" << d.share * 100 << " % of the stage), by up to "
          << d.worst << " levels";
        if (d.beyond > 0) {
            s << "; " << d.beyond << " pixels more than " << kToleranceLevels
              << " levels off within (" << d.beyondBounds.x() << ", " << d.beyondBounds.y() << ") "
              << d.beyondBounds.width() << " x " << d.beyondBounds.height()
              << ", the largest patch of them " << d.beyondPatch.pixels << " touching pixels in ("
              << d.beyondPatch.bounds.x() << ", " << d.beyondPatch.bounds.y() << ") "
              << d.beyondPatch.bounds.width() << " x " << d.beyondPatch.bounds.height();
        }
        s << " (tolerated: " << kToleranceShare * 100 << " % of the stage differing, "
          << kToleranceBeyond << " pixels more than " << kToleranceLevels
          << " levels off, fewer than " << kToleranceBeyondPatch << " of them touching; "
          << kRebuiltShare * 100 << " % differing where the picture was all drawn afresh"
          << (window_.rebuilt ? ", as here" : "") << ")";
        // Only now, as laying the whole stage anew moves on what the canvas keeps.
        const QImage composed = window_.composed();
        // The two comparisons part the causes: many pixels in `kept` point to what the canvas
        // holds, many in `told` with few in `kept` to areas the window was not asked to paint.
        const Difference kept = compare(composed, fresh, double(stage.width()) * stage.height());
        const Difference told =
            compare(window_.picture(), composed, double(stage.width()) * stage.height());
        s << "; the canvas's own picture differs from the fresh paint on " << kept.differing
          << " pixels by up to " << kept.worst << " levels, and from the window's on "
          << told.differing << " pixels by up to " << told.worst << " levels";
        s << "; the window's picture " << windowPng.toStdString() << ", the fresh paint "
          << freshPng.toStdString() << " (the differences marked in " << diffPng.toStdString()
          << ")";
        // The text goes to the figures and the run continues; without a measuring run the same
        // text ends it as a Broken.
        if (firstStale) {
            figures_.firstStale = s.str();
            return std::nullopt;
        }
        return monkey::Broken{"the window's picture is the tree painted afresh", s.str()};
    }

    // A reference: the caller's Options must live as long as the Check, as they do in run() below.
    const Options& options_;
    std::mt19937_64 dice_;
    Figures figures_;
    Window window_;
    WindowSize size_;
    bool placed_ = false;
    std::int64_t lastEvent_ = 0;
    bool knockOut_ = false;  // a semi-final or a final is being played
    bool unseen_ = false;    // the picture changed since the last comparison
    // Brought up to date at every call that updates the window, not only at those that compare;
    // unseen_ remembers the paints in between.
    std::int64_t paintedAtLastLook_ = 0;
};

}  // namespace

Result run(const Options& options) {
    // The temporary Check lives until the whole expression is done, so the callbacks that hold its
    // `this` stay valid throughout monkey::run.
    return Check(options).run();
}

}  // namespace paintcheck
