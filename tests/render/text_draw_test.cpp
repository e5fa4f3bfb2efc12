// The painter draws a text from lines it shaped once, and must draw exactly what Qt's own
// QPainter::drawText draws from the same box, flags and font: the same pixels, at every scale
// and sub-pixel offset, onto transparent and onto opaque images, for every text of every screen
// and for the words and boxes that take drawText's other roads (lines cut at the box, wrapped
// lines past its foot, trailing spaces, tabs and line breaks, a text's length variants, words
// written right to left).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "render/text_layout.h"
#include "stage/node.h"
#include "stage/stage.h"

namespace {

void allTexts(stage::Node& node, std::vector<stage::Text*>& out) {
    if (node.kind() == stage::NodeKind::Text) out.push_back(static_cast<stage::Text*>(&node));
    for (const auto& child : node.children()) allTexts(*child, out);
}

struct Placing {
    double scale;
    double dx, dy;  // where the text's coordinates start, in device pixels
};

constexpr Placing kPlacings[] = {
    {1, 0, 0}, {1.25, 0.37, 0.61}, {1.5, 0, 0.5}, {2.25, 0.13, 0.88}, {3, 0, 0},
};

enum class Ground { Clear, Opaque };

QImage canvasFor(const stage::Text& t, const Placing& at, Ground ground) {
    const QRectF ink = render::layoutOf(t)->ink;
    const QSize size(int((ink.right() + 4) * at.scale + at.dx) + 2,
                     int((ink.bottom() + 4) * at.scale + at.dy) + 2);
    QImage image(size, ground == Ground::Clear ? QImage::Format_ARGB32_Premultiplied
                                               : QImage::Format_RGB32);
    image.fill(ground == Ground::Clear ? QColor(Qt::transparent) : QColor(0x30, 0x60, 0x40));
    return image;
}

template <class Draw>
QImage drawn(const stage::Text& t, const Placing& at, Ground ground, const Draw& draw) {
    QImage image = canvasFor(t, at, ground);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setWorldTransform(QTransform::fromScale(at.scale, at.scale) *
                        QTransform::fromTranslate(at.dx, at.dy));
    p.setPen(QColor(0xF0, 0xE0, 0x70));
    draw(p);
    p.end();
    return image;
}

// Every text against Qt's drawText; returns a line for each that differs.
std::string differences(const std::vector<stage::Text*>& texts) {
    std::ostringstream out;
    for (const stage::Text* t : texts) {
        if (t->text().empty()) continue;
        const auto layout = render::layoutOf(*t);
        for (const Placing& at : kPlacings) {
            for (const Ground ground : {Ground::Clear, Ground::Opaque}) {
                const QImage ours =
                    drawn(*t, at, ground, [&](QPainter& p) { render::drawText(p, *t, *layout); });
                const QImage qts = drawn(*t, at, ground, [&](QPainter& p) {
                    p.setFont(render::fontOf(t->style(), layout->pixelSize));
                    p.drawText(layout->box, layout->flags, QString::fromStdString(t->text()));
                });
                if (ours != qts)
                    out << "\n  \"" << t->text() << "\" (" << t->name() << ") at " << at.scale
                        << (ground == Ground::Clear ? " on clear" : " on opaque");
            }
        }
    }
    return out.str();
}

TEST(TextDraw, EveryTextOfEveryScreenIsDrawnAsQtDrawsIt) {
    for (int screen = 1; screen <= 6; ++screen) {
        stage::Stage stage;
        core::GameController game{stage};
        stage.gotoScreen(screen);
        std::vector<stage::Text*> texts;
        allTexts(stage.root(), texts);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(differences(texts), "") << "screen " << screen;
    }
}

struct Case {
    const char* what;
    stage::Rect box;
    double size;
    bool wrap;
    stage::Align align;
    const char* words;
};

constexpr Case kCases[] = {
    {"a single line cut at a narrow box", {3, 2, 40, 20}, 18, false, stage::Align::Left,
     "MMMMMMMMMMMMMMMM"},
    {"a right-aligned line cut at its box", {3, 2, 40, 20}, 18, false, stage::Align::Right,
     "WWWWWWWWWWWW"},
    {"wrapped lines past the foot of the box", {5, 5, 120, 30}, 16, true, stage::Align::Left,
     "The pitch is dry and cracked, and it will take spin from the first over on"},
    {"centred wrapped lines of unequal width", {5, 5, 160, 120}, 16, true, stage::Align::Centre,
     "A long spell of rain overnight leaves the outfield slow"},
    {"right-aligned wrapped lines", {5, 5, 150, 120}, 15, true, stage::Align::Right,
     "Overcast all day, with a breeze from the pavilion end"},
    {"trailing and leading spaces", {4, 4, 200, 24}, 18, false, stage::Align::Right,
     "  Runs   "},
    {"centred with trailing spaces", {4, 4, 200, 24}, 18, false, stage::Align::Centre, "Out   "},
    {"tabs and a carriage return", {4, 4, 220, 24}, 16, false, stage::Align::Left,
     "4\t6\r1"},
    {"a line break in a single line", {4, 4, 220, 24}, 16, false, stage::Align::Centre,
     "Free\nHit"},
    {"a line break in a wrapped text", {4, 4, 220, 60}, 16, true, stage::Align::Left,
     "Free\nHit"},
    {"a box shorter than its line", {4, 4, 100, 8}, 20, false, stage::Align::Centre, "Sixes"},
    {"accents and a hook below", {4, 4, 120, 26}, 20, false, stage::Align::Left, "Jégo Çağ"},
    // U+009C parts the variants of a text: drawText draws the first that fits its box.
    {"length variants, the first fitting", {4, 4, 220, 24}, 16, false, stage::Align::Left,
     "Free Hit\u009cFH"},
    {"length variants, the first too wide", {4, 4, 60, 24}, 16, true, stage::Align::Centre,
     "Free Hit next ball\u009cFree Hit\u009cFH"},
    {"right-to-left words, right-aligned and wrapped", {5, 5, 150, 120}, 15, true,
     stage::Align::Right, "השמיים מעוננים כל היום, עם רוח קלה מכיוון הביתן 12"},
    {"right-to-left words, centred and wrapped", {5, 5, 150, 120}, 15, true,
     stage::Align::Centre, "השמיים מעוננים כל היום, עם רוח קלה מכיוון הביתן 12"},
    {"right-to-left words and a line break, right-aligned", {4, 4, 220, 60}, 16, true,
     stage::Align::Right, "שלום   \nעולם"},
    {"right-to-left words ending in spaces, right-aligned", {4, 4, 50, 60}, 16, true,
     stage::Align::Right, "שלום עולם  "},
    {"right-to-left words, centred on one line", {4, 4, 220, 26}, 16, false,
     stage::Align::Centre, "ملعب المدينة 4"},
};

TEST(TextDraw, DrawTextsOtherRoadsAreDrawnAsQtDrawsThem) {
    for (const Case& c : kCases) {
        stage::TextStyle style;
        style.size = c.size;
        style.wrap = c.wrap;
        style.align = c.align;
        style.bold = c.size >= 18;
        stage::Text text(c.what, c.box, style, c.words);
        EXPECT_EQ(differences({&text}), "") << c.what;
    }
}

// The scores take a new look at every ball: a thread keeps the lines of a bounded number of
// texts however many it has drawn.
TEST(TextDraw, WhatAThreadKeepsHasABound) {
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    stage::Text score("score", {0, 0, 200, 40}, stage::TextStyle{}, "0");
    std::vector<std::unique_ptr<stage::Text>> drawnOnce;
    std::size_t most = 0;
    for (int ball = 0; ball < 3000; ++ball) {
        drawnOnce.push_back(std::make_unique<stage::Text>("runs", stage::Rect{0, 0, 200, 40},
                                                          stage::TextStyle{},
                                                          std::to_string(ball)));
        render::drawText(p, *drawnOnce.back(), *render::layoutOf(*drawnOnce.back()));
        render::drawText(p, score, *render::layoutOf(score));
        most = std::max(most, render::keptTextLines());
    }
    EXPECT_LE(most, 512u);
    EXPECT_GE(most, 256u) << "a thread keeps the lines it drew";
}

}  // namespace
