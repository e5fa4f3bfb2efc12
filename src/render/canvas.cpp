// The canvas: the stage kept as a picture at the device's resolution, the backdrop of what stays
// with the foreground over it; which object is in which, what a sync must mend and where, what
// a panel hides and paints out later, and the bands of rows painted side by side.

#include "render/painter.h"

#include "render/paint_item.h"
#include "render/placement.h"
#include "render/side_by_side.h"
#include "render/sprite_cache.h"
#include "render/text_layout.h"
#include "stage/changes.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace render {
namespace {

// How long an object must stay as it is, in syncs (display frames), before it goes back into
// the backdrop: long enough that a figure resting between two balls, or a panel the ball flies
// under on every delivery, does not go back and forth.
constexpr std::int64_t kSettleSyncs = 90;
// What the sprites may take, as a share of the bytes of the stage's picture: with the backdrop
// and the picture, what the canvas keeps stays under 3.75 times the picture (27.8 MB at a
// phone's 1080 x 1800, 5.5 MB at 480 x 800).
constexpr double kSpriteBudgetShare = 1.75;
// Rows of the picture copied to the window at a time: fewer than Qt's rasteriser shares out
// over its pool (more than 96 spans).
constexpr int kCopyRows = 64;
constexpr int kMaxBands = 8;
constexpr double kBigSpriteShare = 0.25;  // of the stage's pixels
// A shape this big a share of the stage is mended in the backdrop from a sprite of it; from this
// scale on, whatever its paint.
constexpr double kCostlyShapeShare = 0.02;
constexpr double kAnySpriteScale = 2;
// The most of the stage's pixels that settle into the backdrop in one sync.
constexpr double kSettlingShare = 0.08;
// What leaves the backdrop under an opaque part of the foreground waits, when it is at least
// this share of the stage (under a scoreboard over all of it), to be painted out later: a sync that
// paints nothing of the backdrop and lays at most kSpareShare of the stage has time to spare
// for kUnmendedShare of it.
constexpr double kWaitingShare = 0.1;
constexpr double kSpareShare = 0.05;
constexpr double kUnmendedShare = 0.25;
// Below this many pixels a band is not worth a thread (a 480 x 800 stage is one band, painted
// unclipped; a phone's 1080 x 1800 is five).
constexpr double kPixelsPerBand = 480.0 * 800 * 1.01;

// What one more box to mend costs beside its pixels: a pass over the items under it and Qt's
// set-up for each, worth painting about this many pixels more.
constexpr double kPassPixels = 200.0 * 200;
// Two boxes of one row of a region are one box when this few pixels lie between them.
constexpr int kRowGap = 48;

double areaOf(const QRect& r) {
    return double(r.width()) * r.height();
}
double areaOf(const QRegion& region) {
    double pixels = 0;
    for (const QRect& r : region) pixels += areaOf(r);
    return pixels;
}

// The union of many boxes: a panel coming into view is hundreds, and adding them to a region one
// by one costs the region's size each time; unions of pairs, then of pairs of those, do not.
QRegion regionOf(const std::vector<QRect>& rects) {
    std::vector<QRegion> level(rects.begin(), rects.end());
    while (level.size() > 1) {
        std::vector<QRegion> next((level.size() + 1) / 2);
        for (std::size_t i = 0; i < next.size(); ++i) {
            next[i] = 2 * i + 1 < level.size() ? level[2 * i] | level[2 * i + 1] : level[2 * i];
        }
        level = std::move(next);
    }
    return level.empty() ? QRegion() : level.front();
}

// A region as a few boxes that hold all of it. Every box mended costs a pass over the items
// under it, and the region of a figure's moving parts is hundreds of slivers: boxes are merged
// while the pixels a merge adds cost less than the pass it saves.
std::vector<QRect> fewBoxes(const QRegion& region) {
    std::vector<QRect> boxes;
    // A region's rectangles come in rows of one top and height, left to right.
    for (const QRect& r : region) {
        QRect* last = boxes.empty() ? nullptr : &boxes.back();
        if (last && last->top() == r.top() && last->height() == r.height() &&
            r.left() - last->right() <= kRowGap)
            *last |= r;
        else
            boxes.push_back(r);
    }
    for (bool merged = true; merged && boxes.size() > 1;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const QRect both = boxes[i] | boxes[j];
                if (areaOf(both) > areaOf(boxes[i]) + areaOf(boxes[j]) + kPassPixels) continue;
                boxes[i] = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    return boxes;
}

// Runs `paint(painter, box)` for every box, the boxes split into bands of rows painted side by
// side when there are pixels enough to share out: each band paints its own view of the
// target's pixels, clipped to its part of each box, with the same transform as one paint would
// use, so the bands leave the picture one paint leaves. A box painted alone and whole is
// painted unclipped: Qt rounds a few anti-aliased edges of a clipped paint a level apart.
template <class PaintBox>
void inBands(QImage& target, const std::vector<QRect>& boxes, double pixelsPerBand,
             const PaintBox& paint) {
    double pixels = 0;
    QRect bounds;
    for (const QRect& b : boxes) {
        pixels += areaOf(b);
        bounds |= b;
    }
    if (boxes.empty()) return;
    // Asking costs a system call, and the cores a process may use do not change under it.
    static const int threads = std::clamp(QThread::idealThreadCount(), 1, kMaxBands);
    const int bands =
        std::clamp(static_cast<int>(std::ceil(pixels / pixelsPerBand)), 1, threads);
    const int rows = (bounds.height() + bands - 1) / bands;
    uchar* const bits = target.bits();
    const QRect whole = target.rect();
    auto paintBand = [&](int top, int height) {
        QImage view(bits, target.width(), target.height(), target.bytesPerLine(), target.format());
        QPainter p(&view);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QRect mine(bounds.left(), top, bounds.width(), height);
        for (const QRect& b : boxes) {
            const QRect part = b & mine;
            if (part.isEmpty()) continue;
            // A clip is taken in the transform of the moment: device pixels first.
            p.setWorldTransform(QTransform());
            p.setOpacity(1);
            if (part == whole)
                p.setClipping(false);
            else
                p.setClipRect(part);
            paint(p, part);
        }
    };
    sideBySide(static_cast<std::size_t>(bands), [&](std::size_t b) {
        const int top = bounds.top() + static_cast<int>(b) * rows;
        const int height = std::min(rows, bounds.bottom() + 1 - top);
        if (height > 0) paintBand(top, height);
    });
}

// How long something that came into view or went out of it stays watched: longer than the
// time between two balls.
constexpr std::int64_t kComeAndGoSyncs = 30 * 30;

// How long an object is remembered once it is no longer watched: long enough to know, when
// it changes again, that it has changed after settling before.
constexpr std::int64_t kRememberSyncs = 2 * kComeAndGoSyncs;

// When an object last changed, and last came into view or went out of it, in syncs, and
// whether it changes again and again. A node that goes is remembered a while; one made where
// it lay meanwhile is taken for it, which can only keep it in the foreground a while, never
// paint it wrong.
struct Life {
    std::int64_t lastChange = std::numeric_limits<std::int64_t>::min() / 2;
    std::int64_t lastShownOrHidden = std::numeric_limits<std::int64_t>::min() / 2;
    // It changed again after a still spell long enough to settle: what changes at every ball
    // (the figures, the ball, the outcome, the scores) is watched as long as what comes and
    // goes, so that the next ball lays it from sprites rather than mending the backdrop
    // under it, and the big shapes under that, at every press.
    bool recurs = false;
};

}  // namespace

struct Canvas::Impl {
    QPoint origin;
    double scale = 1;
    QSize size;                          // device pixels the stage's image covers
    bool fresh = false;                  // the backdrop holds the items of the last sync
    QImage backdrop;                     // opaque: everything below and beside the foreground
    QImage frame;                        // the backdrop with the foreground over it: the picture
    std::vector<stage::DrawItem> items;  // what the last sync found, in paint order
    std::vector<QRect> boxes;            // their device pixels in the stage's image
    std::vector<char> foreground;        // painted as sprites over the backdrop
    // What the tree drew at the last sync, those under an opaque rectangle included, with their
    // device pixels and where each surely hides what lies under it: an item that looks as it
    // did where it was in the list needs neither worked out again (a text's ink is a lookup
    // shared by every thread), and a list that is all as it was changes nothing.
    struct Listed {
        QRect box;
        std::optional<QRect> opaque;
    };
    std::vector<stage::DrawItem> listed;
    std::vector<Listed> listedBoxes;
    std::unordered_map<const stage::Node*, Life> life;
    std::int64_t syncs = 0;
    // The tree the last sync read, and stage::Node::changes() as it stood then.
    const stage::Node* syncedRoot = nullptr;
    std::uint64_t syncedAtChange = 0;
    SpriteCache sprites;
    // Pixels of the backdrop that still show what left it there, all of them under an opaque
    // part of the foreground, which hides them in every picture: a scoreboard over the whole
    // stage takes everything under it out of view, and painting all that out of the backdrop
    // in the frame it comes would double that frame. They are painted out a piece at a time
    // in frames with time to spare, and at once wherever the cover moves or goes.
    QRegion unmended;
    // Whether the last sync painted more than a frame's small changes (a panel laid over the
    // picture, a mend, a screen drawn afresh). The window syncs twice a frame, at its tick and
    // again as it paints, and the second sync of the frame a panel comes in changes nothing: it
    // must not take that frame's spare time, which it has not got, to paint out what the panel
    // hides. A sync with time to spare after a busy one leaves it to the next.
    bool lastBusy = false;

    QTransform toDevice() const { return QTransform::fromScale(scale, scale); }
    QRect stageRect() const { return QRect(QPoint(0, 0), size); }
    std::size_t spriteBudget() const {
        return static_cast<std::size_t>(kSpriteBudgetShare * 4 * areaOf(stageRect()));
    }

    // A text's glyphs may reach past its box (the hook of a J, an accent): its damage and what
    // may hide it are all it inks.
    QRect deviceBox(const stage::DrawItem& item) const {
        stage::Rect box = item.box;
        if (item.node->kind() == stage::NodeKind::Text) {
            const QRectF ink = layoutOf(static_cast<const stage::Text&>(*item.node))->ink;
            box = item.matrix.mapRect(stage::Rect{ink.x(), ink.y(), ink.width(), ink.height()});
        }
        const QRectF r(box.x * scale, box.y * scale, box.w * scale, box.h * scale);
        return r.adjusted(-1, -1, 1, 1).toAlignedRect() & stageRect();
    }

    // An object is in the foreground while it changes, and for a few still seconds after; one
    // that comes and goes (the panel before each ball, a card) for longer, so that showing and
    // hiding it again is a copy of its sprites, not a paint of all that lies under it.
    bool watched(const Life& l) const {
        return syncs - l.lastChange < (l.recurs ? kComeAndGoSyncs : kSettleSyncs) ||
               syncs - l.lastShownOrHidden < kComeAndGoSyncs;
    }
    bool lively(const stage::Node* node) const {
        const auto it = life.find(node);
        return it != life.end() && watched(it->second);
    }

    std::vector<std::size_t> everyItem() const {
        std::vector<std::size_t> all(items.size());
        std::iota(all.begin(), all.end(), std::size_t{0});
        return all;
    }

    // The device pixels the foreground surely paints over whatever the backdrop holds.
    QRegion coveredByForeground() const {
        std::vector<QRect> covers;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!foreground[i]) continue;
            if (const auto r = opaqueRect(items[i])) covers.push_back(*r & boxes[i]);
        }
        return regionOf(covers);
    }

    // A sync that has time to spare: after a busy one it paints nothing more, else a piece of
    // what is left unmended.
    void spare() {
        lastBusy = !lastBusy && mendSome();
    }

    // Paints out a piece of what is left unmended, rows from the top, from the backdrop's items
    // as they stand, and says whether there was any; the picture does not change.
    bool mendSome() {
        if (unmended.isEmpty()) return false;
        const QRect all = unmended.boundingRect();
        const int rows = std::max(
            1, static_cast<int>(kUnmendedShare * areaOf(stageRect()) / std::max(1, all.width())));
        const QRegion piece = unmended & QRect(all.left(), all.top(), all.width(), rows);
        std::vector<std::size_t> behind;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!foreground[i]) behind.push_back(i);
        }
        paintBackdrop(behind, fewBoxes(piece));
        unmended -= piece;
        sprites.fitWithin(spriteBudget(), [this](const stage::Node* node) { return lively(node); });
        return true;
    }

    // The sprites of the items `which` that `wanted` picks and that lie in `boxes`, by item;
    // none for the others. They are made here, before any bands: the bands only read them.
    template <class Wanted>
    std::vector<const Sprite*> spritesWithin(const std::vector<std::size_t>& which,
                                             const std::vector<QRect>& within,
                                             const Wanted& wanted) {
        std::vector<const Sprite*> spriteOf(items.size(), nullptr);
        std::vector<std::size_t> picked;
        std::vector<const stage::DrawItem*> pickedItems;
        for (const std::size_t i : which) {
            if (!wanted(i)) continue;
            if (std::any_of(within.begin(), within.end(),
                            [&](const QRect& r) { return boxes[i].intersects(r); })) {
                picked.push_back(i);
                pickedItems.push_back(&items[i]);
            }
        }
        const std::vector<const Sprite*> found =
            sprites.getAll(pickedItems, toDevice(), stageRect());
        for (std::size_t k = 0; k < picked.size(); ++k) spriteOf[picked[k]] = found[k];
        return spriteOf;
    }

    // Paints `within` of the backdrop afresh from the items `which` (in paint order). Nothing
    // here asks a shape for its (cached) boxes: the bands only read the tree.
    void paintBackdrop(const std::vector<std::size_t>& which, const std::vector<QRect>& within,
                       bool mending = true) {
        // Qt strokes and flattens a whole shape however little of it a clip leaves to show: a
        // big shape (the pitch with its markings) mended a sliver at a time costs as much as
        // painting all of it, every time. In a mend such shapes are copied from sprites.
        std::vector<const Sprite*> spriteOf(items.size(), nullptr);
        if (mending) {
            const double big = kCostlyShapeShare * areaOf(stageRect());
            // At a phone's resolution, where the cost is, a shape whose sprite rounds a level apart
            // from it (a gradient, translucent paint) is copied too.
            const bool anySprite = scale >= kAnySpriteScale;
            spriteOf = spritesWithin(which, within, [&](std::size_t i) {
                return items[i].node->kind() == stage::NodeKind::Shape && areaOf(boxes[i]) >= big &&
                       !cheapToPaint(static_cast<const stage::Shape&>(*items[i].node)) &&
                       (anySprite || (items[i].alpha >= 1 &&
                                      spritesTrue(static_cast<const stage::Shape&>(*items[i].node))));
            });
        }
        inBands(backdrop, within, kPixelsPerBand, [&](QPainter& p, const QRect& r) {
            p.fillRect(r, Qt::black);
            const QRectF cull(r);
            for (const std::size_t i : which) {
                if (!boxes[i].intersects(r)) continue;
                if (!spriteOf[i]) {
                    paintItem(p, items[i], toDevice(), &cull);
                    continue;
                }
                laySprite(p, spriteOf[i]);
            }
        });
    }

    // Everything afresh into the backdrop, nothing in the foreground: the first sync, a new
    // size or screen.
    QRegion rebuild(std::vector<stage::DrawItem> now, std::vector<QRect> nowBoxes) {
        items = std::move(now);
        boxes = std::move(nowBoxes);
        foreground.assign(items.size(), 0);
        life.clear();
        sprites.clear();
        unmended = QRegion();
        if (backdrop.size() != size) backdrop = QImage(size, QImage::Format_RGB32);
        // A screen drawn afresh at a phone's resolution is tens of milliseconds of Qt's
        // rasteriser: its bands of rows are painted side by side.
        paintBackdrop(everyItem(), {stageRect()}, false);
        frame = backdrop;
        fresh = true;
        lastBusy = true;
        return QRegion(stageRect());
    }

    // The device pixels in which the item surely leaves nothing under it showing.
    std::optional<QRect> opaqueRect(const stage::DrawItem& item) const {
        if (!(item.alpha >= 1) || item.matrix.b != 0 || item.matrix.c != 0) return std::nullopt;
        const auto own = item.node->ownOpaqueBox();
        if (!own) return std::nullopt;
        const stage::Rect r = item.matrix.mapRect(*own);
        const QRect inside(QPoint(int(std::ceil(r.x * scale)), int(std::ceil(r.y * scale))),
                           QPoint(int(std::floor(r.right() * scale)) - 1,
                                  int(std::floor(r.bottom() * scale)) - 1));
        if (inside.isEmpty()) return std::nullopt;
        return inside;
    }

    // What the tree draws that can show: nothing fully transparent, nothing wholly under an
    // opaque rectangle drawn later (a ball flying on behind the match summary changes nothing
    // the player sees). Nothing when the tree draws all it drew at the last sync as it drew it.
    std::optional<std::vector<stage::DrawItem>> showing(const stage::Node& root,
                                                        std::vector<QRect>& out) {
        std::vector<stage::DrawItem> all = stage::drawList(root);
        std::erase_if(all, [](const stage::DrawItem& i) { return !paintsAnything(i); });
        const auto asListed = [&](std::size_t i) {
            return i < listed.size() && all[i].looksLike(listed[i]);
        };
        bool same = fresh && !size.isEmpty() && all.size() == listed.size();
        for (std::size_t i = 0; same && i < all.size(); ++i) same = asListed(i);
        if (same) return std::nullopt;

        std::vector<Listed> now(all.size());
        std::vector<std::pair<std::size_t, QRect>> covers;
        for (std::size_t i = 0; i < all.size(); ++i) {
            now[i] = asListed(i) ? listedBoxes[i] : Listed{deviceBox(all[i]), opaqueRect(all[i])};
            if (now[i].opaque) covers.emplace_back(i, *now[i].opaque);
        }
        std::vector<stage::DrawItem> kept;
        kept.reserve(all.size());
        out.clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QRect& box = now[i].box;
            const bool hidden =
                box.isEmpty() || std::any_of(covers.begin(), covers.end(), [&](const auto& c) {
                    return c.first > i && c.second.contains(box);
                });
            if (hidden) continue;
            kept.push_back(all[i]);
            out.push_back(box);
        }
        listed = std::move(all);
        listedBoxes = std::move(now);
        return kept;
    }

    // The device pixels of the stage's image (not yet of the window) whose picture changed.
    QRegion sync(const stage::Node& root) {
        ++syncs;
        // Nothing that paints has changed anywhere since the last sync read this tree (the
        // window's paint right after the frame's own sync): the picture stands as it is, and the
        // tree, some 1,500 objects on the match screen, need not be walked again.
        const std::uint64_t changeNow = stage::Node::changes();
        if (fresh && !size.isEmpty() && syncedRoot == &root && syncedAtChange == changeNow) {
            spare();
            return {};
        }
        syncedRoot = &root;
        syncedAtChange = changeNow;
        if (!fresh) listed.clear();
        std::vector<QRect> nowBoxes;
        std::optional<std::vector<stage::DrawItem>> listing = showing(root, nowBoxes);
        if (!listing) {
            if (fresh) spare();
            return {};
        }
        std::vector<stage::DrawItem> now = std::move(*listing);
        if (!fresh || size.isEmpty()) return rebuild(std::move(now), std::move(nowBoxes));

        std::vector<QRect> damaged;
        std::vector<char> changed(now.size(), 0);
        std::vector<char> stays(items.size(), 1);
        std::size_t changes = 0, gone = 0;
        for (const stage::Change& c : stage::compare(items, now)) {
            if (c.before) {
                damaged.push_back(boxes[*c.before]);
                stays[*c.before] = 0;
                ++gone;
            }
            if (c.after) {
                damaged.push_back(nowBoxes[*c.after]);
                changed[*c.after] = 1;
                ++changes;
                Life& l = life[now[*c.after].node];
                if (syncs - l.lastChange >= kSettleSyncs && syncs - l.lastChange < kRememberSyncs)
                    l.recurs = true;
                l.lastChange = syncs;
                if (!c.before) l.lastShownOrHidden = syncs;
            } else if (c.before) {
                life[items[*c.before].node].lastShownOrHidden = syncs;
            }
        }
        if (damaged.empty()) {
            spare();
            return {};
        }
        QRegion damage = regionOf(damaged);
        // A new screen: nearly everything is new and nearly everything that was there went, and
        // drawing it afresh is the same work with nothing kept to sort out. A big panel coming
        // into view over what stays (the scoreboards at an over's end) is new too, but drawn
        // afresh it would take all there is into the backdrop, and its sprites with it: laid
        // over the backdrop as it stands it is a copy each time it comes and goes.
        if (10 * changes > 9 * now.size() && 10 * gone > 9 * items.size() &&
            areaOf(damage.boundingRect()) > 0.5 * areaOf(stageRect()))
            return rebuild(std::move(now), std::move(nowBoxes));

        // The foreground: what changed lately and everything over it that it may show through.
        // What settles goes into the backdrop a share of the stage at a time, so that a whole
        // scoreboard coming to rest costs no one frame more than the rest.
        std::vector<const stage::Node*> wasFore;
        for (std::size_t j = 0; j < items.size(); ++j) {
            if (foreground[j]) wasFore.push_back(items[j].node);
        }
        std::sort(wasFore.begin(), wasFore.end(), std::less<const stage::Node*>());
        const auto wasForeground = [&](const stage::Node* node) {
            return std::binary_search(wasFore.begin(), wasFore.end(), node,
                                      std::less<const stage::Node*>());
        };
        double settling = kSettlingShare * areaOf(stageRect());
        std::vector<char> fore(now.size(), 0);
        std::vector<QRect> foreBoxes;
        for (std::size_t i = 0; i < now.size(); ++i) {
            bool f = lively(now[i].node);
            for (std::size_t k = 0; !f && k < foreBoxes.size(); ++k)
                f = foreBoxes[k].intersects(nowBoxes[i]);
            if (!f && wasForeground(now[i].node)) {
                f = settling < areaOf(nowBoxes[i]);
                if (!f) settling -= areaOf(nowBoxes[i]);
            }
            if (!f) continue;
            fore[i] = 1;
            foreBoxes.push_back(nowBoxes[i]);
        }

        // What leaves the backdrop must be painted out of it; what joins it lies over all of
        // the backdrop it touches (everything over it was in the foreground with it), so it is
        // painted on top.
        // Where each object is now, sorted by object: one allocation a sync, not one an object.
        using Entry = std::pair<const stage::Node*, std::size_t>;
        const auto byNode = [](const Entry& a, const Entry& b) {
            return std::less<const stage::Node*>()(a.first, b.first);
        };
        std::vector<Entry> index;
        index.reserve(now.size());
        for (std::size_t i = 0; i < now.size(); ++i) index.emplace_back(now[i].node, i);
        std::stable_sort(index.begin(), index.end(), byNode);
        std::vector<char> wasBehind(now.size(), 0);
        std::vector<QRect> left;
        for (std::size_t j = 0; j < items.size(); ++j) {
            if (foreground[j]) continue;
            const auto it =
                std::lower_bound(index.begin(), index.end(), Entry{items[j].node, 0}, byNode);
            const bool found = it != index.end() && it->first == items[j].node;
            const bool remains = stays[j] && found && !changed[it->second] && !fore[it->second];
            if (remains)
                wasBehind[it->second] = 1;
            else
                left.push_back(boxes[j]);
        }
        std::vector<std::size_t> behind, joining;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (fore[i]) continue;
            (wasBehind[i] ? behind : joining).push_back(i);
        }

        items = std::move(now);
        boxes = std::move(nowBoxes);
        foreground = std::move(fore);
        const QRegion leaving = regionOf(left) & stageRect();
        QRegion due = leaving;
        const double stagePixels = areaOf(stageRect());
        if (!unmended.isEmpty() || areaOf(leaving.boundingRect()) >= kWaitingShare * stagePixels) {
            // What lies under an opaque part of the foreground can wait; what was waiting and
            // is no longer under one cannot.
            const QRegion covered = coveredByForeground();
            const QRegion hidden = leaving & covered;
            if (areaOf(hidden) >= kWaitingShare * stagePixels) {
                due = leaving - covered;
                unmended += hidden;
            }
            due += unmended - covered;
            unmended &= covered;
        }
        if (!due.isEmpty()) paintBackdrop(behind, fewBoxes(due));
        if (!joining.empty()) {
            QPainter p(&backdrop);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            std::vector<QRect> joined;
            for (const std::size_t i : joining) {
                paintItem(p, items[i], toDevice());
                // It showed as a sprite until now; painted straight it may differ in the last bit.
                joined.push_back(boxes[i]);
            }
            damage += regionOf(joined);
        }
        damage += leaving;
        damage += due;
        damage &= stageRect();
        const std::vector<QRect> composed = fewBoxes(damage);
        compose(frame, composed);
        double composedPixels = 0;
        for (const QRect& r : composed) composedPixels += areaOf(r);
        if (due.isEmpty() && composedPixels <= kSpareShare * stagePixels)
            spare();
        else
            lastBusy = true;
        std::erase_if(life, [this](const auto& e) {
            return syncs - std::max(e.second.lastChange, e.second.lastShownOrHidden) >=
                   kRememberSyncs;
        });
        QRegion changedPixels;
        for (const QRect& r : composed) changedPixels += r;
        return changedPixels;
    }

    // Of the opaque parts `covers` (an item and its pixels, in paint order), the last that
    // hides at least half of `r` from what lies under it, with what it hides of `r`.
    static std::optional<std::pair<std::size_t, QRect>> topCover(
        const std::vector<std::pair<std::size_t, QRect>>& covers, const QRect& r) {
        for (auto it = covers.rbegin(); it != covers.rend(); ++it) {
            const QRect hidden = it->second & r;
            if (2 * areaOf(hidden) >= areaOf(r)) return std::pair{it->first, hidden};
        }
        return std::nullopt;
    }

    // Lays the foreground over the backdrop in `local` (device pixels of the stage's image)
    // of `target`: texts straight, as in the backdrop (Qt draws text onto opaque pixels with
    // a gamma of its own, so a text in a sprite would not look the same), the shapes from
    // their sprites, and a shape near the size of the screen straight too, as a sprite of it
    // would cost more memory than painting it where something passes under it.
    void compose(QImage& target, const std::vector<QRect>& local) {
        if (local.empty()) return;
        const double bigSprite = kBigSpriteShare * size.width() * size.height();
        auto straight = [&](std::size_t i) {
            return items[i].node->kind() == stage::NodeKind::Text ||
                   double(boxes[i].width()) * boxes[i].height() > bigSprite ||
                   cheapToPaint(static_cast<const stage::Shape&>(*items[i].node));
        };
        const std::vector<const Sprite*> spriteOf = spritesWithin(
            everyItem(), local, [&](std::size_t i) { return foreground[i] && !straight(i); });
        std::vector<std::pair<std::size_t, QRect>> covers;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!foreground[i]) continue;
            if (const auto o = opaqueRect(items[i])) covers.emplace_back(i, *o & boxes[i]);
        }
        // The items from `first` to before `last` that lie in `r` (and not wholly in `hidden`).
        auto lay = [&](QPainter& p, const QRect& r, std::size_t first, std::size_t last,
                       const QRect& hidden) {
            const QRectF cull(r);
            for (std::size_t i = first; i < last; ++i) {
                if (!foreground[i] || !boxes[i].intersects(r) || hidden.contains(boxes[i] & r))
                    continue;
                if (straight(i)) {
                    paintItem(p, items[i], toDevice(), &cull);
                    continue;
                }
                laySprite(p, spriteOf[i]);
            }
        };
        // A box at a time, so that the primitives beside a box are passed over, not clipped.
        inBands(target, local, kPixelsPerBand, [&](QPainter& p, const QRect& r) {
            // Where an opaque part of the foreground hides most of the box (scoreboards stacked
            // over the whole stage), the backdrop and what lies under that part are laid only
            // around it, and it and all over it across the box. A box painted unclipped stays so.
            const auto cover = p.hasClipping() ? topCover(covers, r) : std::nullopt;
            const std::size_t under = cover ? cover->first : items.size();
            if (cover) p.setClipRegion(QRegion(r) - cover->second);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(r.topLeft(), backdrop, r);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            lay(p, r, 0, under, cover ? cover->second : QRect());
            if (!cover) return;
            p.setWorldTransform(QTransform());
            p.setOpacity(1);
            p.setClipRect(r);
            lay(p, r, under, items.size(), QRect());
        });
        sprites.endPaint(spriteBudget(), [this](const stage::Node* node) { return lively(node); });
    }

    void paint(QPainter& painter, const QRegion& region) const {
        const QRegion local = region.translated(-origin) & stageRect();
        if (local.isEmpty()) return;
        painter.save();
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                                  painter.worldTransform());
        // A copy of many rows is shared out by Qt over its pool, a task every 64 rows, when the
        // thread that copies is not one of the pool's: for a copy, which takes a few
        // microseconds a hundred rows, the wake-ups cost more than they save. In strips of
        // fewer rows Qt copies each here.
        for (const QRect& r : local) {
            for (int top = r.top(); top <= r.bottom(); top += kCopyRows) {
                const QRect strip(r.left(), top, r.width(), std::min(kCopyRows, r.bottom() + 1 - top));
                painter.drawImage(strip.topLeft(), frame, strip);
            }
        }
        painter.restore();
    }
};

Canvas::Canvas() : impl_(std::make_unique<Impl>()) {}
Canvas::~Canvas() = default;

void Canvas::place(QPoint origin, double scale) {
    const QSize size = stageSize(scale);
    if (origin == impl_->origin && scale == impl_->scale && size == impl_->size) return;
    impl_->origin = origin;
    impl_->scale = scale;
    impl_->size = size;
    impl_->fresh = false;
}

QRect Canvas::stageRect() const {
    return QRect(impl_->origin, impl_->size);
}

QRegion Canvas::sync(const stage::Node& root) {
    // The canvas mends its picture in the stage's own pixels; the window is told in its own.
    return impl_->sync(root).translated(impl_->origin);
}

void Canvas::paint(QPainter& painter, const QRegion& region) const {
    impl_->paint(painter, region);
}

QImage Canvas::composedAfresh() {
    QImage all(impl_->size, QImage::Format_RGB32);
    impl_->compose(all, {impl_->stageRect()});
    return all;
}

Canvas::Kept Canvas::kept() const {
    Kept k;
    for (const char f : impl_->foreground) (f ? k.foregroundItems : k.backdropItems) += 1;
    k.sprites = impl_->sprites.count();
    k.bytes = static_cast<std::size_t>(impl_->backdrop.sizeInBytes() + impl_->frame.sizeInBytes()) +
              impl_->sprites.bytes();
    k.waiting = static_cast<std::size_t>(areaOf(impl_->unmended));
    return k;
}

}  // namespace render
