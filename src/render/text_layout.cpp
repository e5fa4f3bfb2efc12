#include "render/text_layout.h"

#include <QChar>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QThreadStorage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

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

// A text's lines as drawText lays them out, shaped once, and where each is drawn.
struct Lines {
    QTextLayout layout;
    std::vector<QPointF> at;  // each line's top-left corner, in the text's own coordinates
    bool cut = false;         // the lines overflow the box, which drawText clips them to
};

// What drawText does with a text before it draws it: a carriage return is a space, and so is a
// new line in a single-line text and every tab (none of the game's texts asks for tabs to be
// expanded); a new line elsewhere breaks the line.
QString drawnWords(const std::string& text, bool singleLine) {
    QString words = QString::fromStdString(text);
    for (QChar& c : words) {
        if (c == u'\r' || c == u'\t' || (singleLine && c == u'\n'))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return words;
}

// A wrapped line of right-to-left words draws the spaces it ends with at its left, outside its
// advance, and drawText sets a right-aligned line that much further left: all of a line broken at
// its spaces, one fewer before a line break, none at the text's end where they fit the line and
// count in its advance.
qreal spacesAtTheLeft(const QTextLine& line, const QString& words, const QFontMetricsF& metrics) {
    const QString drawn = words.mid(line.textStart(), line.textLength());
    qsizetype end = drawn.size();
    const bool broken = end > 0 && drawn[end - 1] == QChar::LineSeparator;
    if (broken) --end;
    qsizetype spaces = 0;
    while (spaces < end && drawn[end - 1 - spaces].isSpace()) ++spaces;
    if (spaces == 0) return 0;
    const qreal space = metrics.horizontalAdvance(QChar(u' '));
    if (line.horizontalAdvance() > metrics.horizontalAdvance(drawn.left(end - spaces)) + space / 2)
        return 0;
    if (broken) --spaces;
    return metrics.horizontalAdvance(drawn.mid(end - spaces, spaces));
}

// Lines of one of a text's variants, laid out as drawText lays them: in the painter's direction,
// which every painter of the game keeps at Qt's default, each text in its own (right to left
// for Hebrew or Arabic words).
std::unique_ptr<Lines> layVariant(const QString& words, const QFont& font, const TextLayout& l) {
    auto out = std::make_unique<Lines>();
    const bool wrap = l.flags & Qt::TextWordWrap;
    QTextLayout& layout = out->layout;
    layout.setText(words);
    layout.setFont(font);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setAlignment(Qt::AlignLeft);  // the lines are placed in the box here, not by Qt
    if (!wrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal lineWidth = wrap ? std::max<qreal>(0, l.box.width()) : qreal(0x01000000);
    const QFontMetricsF metrics(font);
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);  // lines start on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Lines past the foot of the box are not drawn, and the box is centred on those that are.
        if (height >= l.box.height()) break;
    }
    layout.endLayout();
    const int align = l.flags;
    const qreal top = l.box.top() + (l.box.height() - height) / 2;
    auto leftOf = [&](qreal w) {
        if (align & Qt::AlignRight) return l.box.left() + l.box.width() - w;
        if (align & Qt::AlignHCenter) return l.box.left() + (l.box.width() - w) / 2;
        return l.box.left();
    };
    out->cut = !l.box.contains(QRectF(leftOf(width), top, width, height));
    const bool spacesLead = wrap && (align & Qt::AlignRight) && words.isRightToLeft();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal lead = spacesLead ? spacesAtTheLeft(line, words, metrics) : 0;
        out->at.emplace_back(leftOf(line.horizontalAdvance() + lead), top);
    }
    return out;
}

// U+009C parts the variants of a text, longest first: drawText draws the first whose lines lie
// within the box, or else the last.
std::unique_ptr<Lines> layLines(const stage::Text& text, const TextLayout& l, QPaintDevice* device) {
    const QFont font(fontOf(text.style(), l.pixelSize), device);
    const QStringList variants =
        drawnWords(text.text(), l.flags & Qt::TextSingleLine).split(QChar(0x9C));
    std::unique_ptr<Lines> out;
    for (const QString& words : variants) {
        out = layVariant(words, font, l);
        if (!out->cut) break;
    }
    return out;
}

// A thread's shaped lines, by art version: a QTextLayout is not to be drawn by two threads at
// once, and the bands of a screen are painted side by side. Kept in Qt's own per-thread storage,
// which goes before the thread's font cache does. A laid-out text takes 2 to 3 KB and the scores
// take a new look at every ball, so what is kept has a bound: the texts drawn since the set in
// use last filled up, and the set before it (whose texts move back into use when drawn again);
// at most twice kKeptLines texts a thread, about 1.2 MB.
constexpr std::size_t kKeptLines = 256;
struct ThreadLines {
    using Set = std::unordered_map<std::uint64_t, std::unique_ptr<Lines>>;
    Set recent, older;

    const Lines& of(const stage::Text& text, const TextLayout& layout, QPaintDevice* device) {
        const std::uint64_t version = text.artVersion();
        if (const auto it = recent.find(version); it != recent.end()) return *it->second;
        std::unique_ptr<Lines> lines;
        if (const auto it = older.find(version); it != older.end()) {
            lines = std::move(it->second);
            older.erase(it);
        } else {
            lines = layLines(text, layout, device);
        }
        if (recent.size() >= kKeptLines) older = std::exchange(recent, {});
        return *recent.emplace(version, std::move(lines)).first->second;
    }
};
QThreadStorage<ThreadLines*>& threadLines() {
    static QThreadStorage<ThreadLines*> kept;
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

std::size_t keptTextLines() {
    const ThreadLines* kept = threadLines().hasLocalData() ? threadLines().localData() : nullptr;
    return kept ? kept->recent.size() + kept->older.size() : 0;
}

void drawText(QPainter& p, const stage::Text& text, const TextLayout& layout) {
    if (text.text().empty()) return;
    QThreadStorage<ThreadLines*>& storage = threadLines();
    if (!storage.hasLocalData()) storage.setLocalData(new ThreadLines);
    const Lines& lines = storage.localData()->of(text, layout, p.device());
    if (lines.cut) {
        p.save();
        p.setClipRect(layout.box, Qt::IntersectClip);
    }
    for (int i = 0; i < lines.layout.lineCount(); ++i)
        lines.layout.lineAt(i).draw(&p, lines.at[static_cast<std::size_t>(i)]);
    if (lines.cut) p.restore();
}

}  // namespace render
