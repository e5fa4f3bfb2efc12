#include "render/text_layout.h"

#include <QChar>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace render {
namespace {

int qtAlignment(stage::Align align) {
    switch (align) {
        case stage::Align::Left:
            return Qt::AlignLeft;
        case stage::Align::Centre:
            return Qt::AlignHCenter;
        case stage::Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Glyphs are rasterised at the device's own size, hinted there, so their edges may land a
// little off the reach measured at the stage's size; a unit each way holds that and the
// anti-aliased fringe.
constexpr double kInkSlack = 1;

void layOut(TextLayout& l, const stage::TextStyle& style, const QString& words) {
    const QFontMetricsF fm(fontOf(style, l.pixelSize));
    l.lines = fm.boundingRect(l.box, l.flags, words);
    // Qt cuts a text whose lines overflow its box at the box's edges.
    const bool cut = !l.box.contains(l.lines);
    QRectF glyphs;
    if (l.flags & Qt::TextWordWrap) {
        // Where a wrapped text breaks is Qt's affair: every line is allowed the deepest bearing
        // of any of its characters at either end.
        const QRectF tight = fm.tightBoundingRect(words);
        double left = 0, right = 0;
        for (const QChar c : words) {
            left = std::min(left, fm.leftBearing(c));
            right = std::min(right, fm.rightBearing(c));
        }
        glyphs = l.lines.adjusted(left, std::min(0.0, tight.top() + fm.ascent()), -right,
                                  std::max(0.0, tight.bottom() - fm.descent()));
    } else {
        glyphs =
            fm.tightBoundingRect(words).translated(l.lines.left(), l.lines.top() + fm.ascent());
    }
    l.ink =
        cut ? l.box : l.box.united(glyphs.adjusted(-kInkSlack, -kInkSlack, kInkSlack, kInkSlack));
    // A glyph may stand a little proud of its line (the bar of a T flush with a right edge),
    // which the ink allows for; what must hold is that Qt cuts nothing across and the glyphs
    // need no more room across than the box has. (A line taller than its box is cut at the
    // top and bottom of its line spacing, where the glyphs of a number never reach.)
    l.fits =
        words.isEmpty() || (l.lines.left() >= l.box.left() && l.lines.right() <= l.box.right() &&
                            glyphs.width() <= l.box.width());
}

// Art versions are never reused, so a version names one layout for good; the map is only
// emptied now and then so that words long gone do not pile up.
constexpr std::size_t kKeptLayouts = 8192;

std::mutex cacheLock;
std::unordered_map<std::uint64_t, std::shared_ptr<const TextLayout>>& cache() {
    static std::unordered_map<std::uint64_t, std::shared_ptr<const TextLayout>> kept;
    return kept;
}

}  // namespace

QFont fontOf(const stage::TextStyle& style, int pixelSize) {
    QFont font(QString::fromStdString(style.font));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(style.bold);
    // Grey anti-aliasing everywhere: sub-pixel text on opaque images and grey text in sprites
    // would make one text look two ways.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

TextLayout measureText(const stage::Text& text) {
    const stage::TextStyle& style = text.style();
    const QString words = QString::fromStdString(text.text());
    TextLayout l;
    l.box = QRectF(text.box().x, text.box().y, text.box().w, text.box().h);
    l.flags = qtAlignment(style.align) | Qt::AlignVCenter |
              (style.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    const int size = std::max(1, qRound(style.size));
    l.pixelSize = size;
    layOut(l, style, words);
    if (style.wrap || l.fits || words.isEmpty()) return l;
    // Names, teams and scores vary: one too long for its box is drawn smaller, not cut.
    for (int smaller = size - 1; smaller >= std::min(size, kSmallestShrunkSize); --smaller) {
        l.pixelSize = smaller;
        layOut(l, style, words);
        if (l.fits) break;
    }
    return l;
}

std::shared_ptr<const TextLayout> layoutOf(const stage::Text& text) {
    const std::uint64_t version = text.artVersion();
    {
        const std::lock_guard<std::mutex> hold(cacheLock);
        const auto it = cache().find(version);
        if (it != cache().end()) return it->second;
    }
    auto made = std::make_shared<const TextLayout>(measureText(text));
    const std::lock_guard<std::mutex> hold(cacheLock);
    if (cache().size() >= kKeptLayouts) cache().clear();
    cache().emplace(version, made);
    return made;
}

}  // namespace render
