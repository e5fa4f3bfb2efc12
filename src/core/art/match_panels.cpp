/*
 * Builds the panels of the match screen as a tree of named clips under one root: scorecards, event
 * cards, summary, group tables, match intro and fixtures. The public entry point calls one add
 * function per panel, and these lay out backing shapes first and then the texts over them. Texts
 * made by field() carry a name and sample content, while those made by art() are unnamed and
 * fixed. Many names are put together from a stem, a row number and a tail, so the loops and the
 * tables of columns decide what a field is called. Some panels end by hiding themselves, but the
 * intro and the fixtures start visible.
 */
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "core/types.h"
#include "figures/figures.h"

// The panels that lie over the match screen's ground. Most cover the whole stage as a modal
// sheet (a dim veil, then a navy card); a tap anywhere on a sheet reaches the sheet itself,
// which is how the game closes it.

namespace core::art {
namespace {

using stage::Align;
using stage::Point;
using stage::Primitive;
using stage::Rect;
using stage::Rgb;
using Clip = stage::Clip;

constexpr const char* kCondensed = "DejaVu Sans Condensed";
constexpr Rgb kRowTint = 0x1A3350;
constexpr Rgb kHeaderBand = 0x0A1826;
constexpr Rgb kGreenEdge = 0x2ECC71;

std::string num(int n) {
    return std::to_string(n);
}

// A text the game writes, with its sample content.
std::shared_ptr<stage::Text> field(std::string name, Rect box, double size, Rgb c, bool bold,
                                   Align align, std::string sample, const char* font = nullptr) {
    auto t = label(std::move(name), box, textStyle(size, c, bold, align), std::move(sample));
    // A null font leaves the one that label()'s style came with; a given one replaces it after the
    // text has been built, since textStyle() has no argument for a font.
    if (font) t->style().font = font;
    return t;
}

// A caption of the art, never written by the game.
std::shared_ptr<stage::Text> art(Rect box, double size, Rgb c, bool bold, Align align,
                                 std::string content, const char* font = nullptr) {
    // The empty name is the one thing that separates a caption from a field, so a text that must
    // be found by name has to go through field() instead.
    return field({}, box, size, c, bold, align, std::move(content), font);
}

stage::Fill dark(double a) {
    return stage::solid(0x000000, a);
}
// Inside this unnamed namespace the name hides the kit's light(), which makes a traffic light. An
// unqualified call here therefore means this translucent white fill.
stage::Fill light(double a) {
    return stage::solid(0xFFFFFF, a);
}

// The full-stage sheet behind a modal panel, with its title.
void sheet(stage::Clip& p, const std::string& title) {
    // The veil goes in before the card so that it dims what is behind the panel and not the card
    // itself. It spans the full 480 by 800, while the card leaves a margin of 8 on each side.
    p.add(decor({stage::rect(0, 0, 480, 800, dark(0.6))}));
    p.add(card({8, 8, 464, 784}, 18));
    // The gradient's ends, 14 and 44, are the pill's own top and bottom edges. Move the pill and
    // they must move too, along with the gold rule at 44 and the title's box below.
    p.add(decor({
        stage::roundRect(20, 14, 440, 30, 15, stage::vertical(14, 44, 0x1E3C5C, 0x132A44)),
        stage::line({40, 44}, {440, 44}, stage::pen(colour::kGold, 1, 0.6)),
    }));
    p.add(art({20, 14, 440, 30}, 15, colour::kGold, true, Align::Centre, title));
}

// At the default y the pill covers 752 to 778, inside the sheet's card, which ends at 792. Panels
// built on sheet() need to finish their content above 752.
void footer(stage::Clip& p, const std::string& hint, double y = 752) {
    p.add(decor(
        {stage::roundRect(140, y, 200, 26, 13, dark(0.3), stage::pen(colour::kGold, 1, 0.5))}));
    p.add(art({140, y, 200, 26}, 14, colour::kMuted, true, Align::Centre, hint));
}

// A rounded inset for a group of figures.
std::shared_ptr<stage::Shape> inset(Rect box, double radius = 10) {
    return decor({stage::roundRect(box.x, box.y, box.w, box.h, radius, dark(0.28),
                                   stage::pen(colour::kPanelLine, 1))});
}

std::shared_ptr<stage::Shape> headerBand(Rect box) {
    return decor({stage::roundRect(box.x, box.y, box.w, box.h, 6, stage::solid(kHeaderBand),
                                   stage::pen(colour::kPanelLine, 1))});
}

// The band is drawn 1 short at the top and at the bottom, so rows placed edge to edge still show a
// gap of 2 between them. Callers can step by the plain row height.
std::shared_ptr<stage::Shape> rowBand(Rect box, bool odd) {
    return decor({stage::roundRect(box.x, box.y + 1, box.w, box.h - 2, 5,
                                   stage::solid(odd ? kRowTint : 0x14293F, odd ? 0.9 : 0.6))});
}

// Two team names either side of a gold "v".
void teamsLine(stage::Clip& p, double y, double size) {
    // The three boxes meet at x = 216 and x = 264. The left name is aligned right and the right
    // one left, so both hug the "v" whatever their length. These two names recur in each panel
    // that calls this function, so a search for them has to start from the panel and not from the
    // root.
    p.add(field("scoreboardTeamNameBatting_mc", {20, y, 196, 32}, size, colour::kWhite, true,
                Align::Right, "AUSTRALIA"));
    p.add(art({216, y, 48, 32}, size - 4, colour::kGold, true, Align::Centre, "v"));
    p.add(field("scoreboardTeamNameBowling_mc", {264, y, 196, 32}, size, colour::kWhite, true,
                Align::Left, "PAKISTAN"));
}

// Score, hyphen and wickets set side by side, the score hugging the hyphen.
void scoreTrio(stage::Clip& p, const std::string& score, const std::string& hyphen,
               const std::string& wickets, double centreX, double y, double h, double size, Rgb c,
               const std::string& sample = "0", const std::string& wicketsSample = "0") {
    // The hyphen's box is half the text size wide and centred on centreX, and the other two boxes
    // butt against it. For centreX 126 and size 34 the hyphen takes 117.5 to 134.5, the score ends
    // at 117.5 and the wickets start at 134.5. A longer score then grows to the left and never
    // pushes the hyphen.
    const double hw = size * 0.5;
    p.add(field(score, {centreX - hw / 2 - 110, y, 110, h}, size, c, true, Align::Right, sample));
    p.add(field(hyphen, {centreX - hw / 2, y, hw, h}, size, c, true, Align::Centre, "-"));
    p.add(field(wickets, {centreX + hw / 2, y, 80, h}, size, c, true, Align::Left, wicketsSample));
}

// --- the scorecard button --------------------------------------------------------------------

void addScorecardButton(Clip& root) {
    // A pill towards the right, just below the score box, clear of the score box itself and of
    // the lamp bank of the right-hand floodlight beside it.
    constexpr double w = 118, kFloodlightRoom = 56;
    // With the stage 480 wide this gives x = 480 - 118 - 56 = 306, and y = 96 + 6 = 102. The two
    // buttons below are placed relative to this corner.
    auto& p = root.add(
        panel("scorecard_mc", kWholeStage.w - w - kFloodlightRoom, kScoreBoxArea.bottom() + 6));
    p.add(decor({
        stage::roundRect(2, 4, w, 28, 14, dark(0.4)),
        stage::roundRect(0, 0, w, 28, 14, stage::vertical(0, 28, 0x1F3D5E, colour::kPanelDeep),
                         stage::pen(colour::kGold, 1.5)),
        // A small scorecard: a sheet with ruled lines.
        stage::roundRect(11, 6, 13, 16, 2, stage::solid(0xF4F1E6)),
        stage::line({14, 11}, {21, 11}, stage::pen(0x2C4A66, 1.2)),
        stage::line({14, 14.5}, {21, 14.5}, stage::pen(0x2C4A66, 1.2)),
        stage::line({14, 18}, {19, 18}, stage::pen(0x2C4A66, 1.2)),
    }));
    p.add(art({22, 0, 96, 28}, 14, colour::kGold, true, Align::Centre, "SCORECARD", kCondensed));
    // The two choices open to the left of the pill, on its row, clear of the panel below.
    auto& batting =
        p.add(captionButton("scorecardBatting_btn", {-216, 0, 100, 28}, 0x2D5F8F, "Batting", 14));
    // Negative x puts the choices left of the pill's own origin. On the stage, batting covers 90
    // to 190 and bowling 198 to 298, which leaves gaps of 8 between the two and before the pill at
    // 306.
    auto& bowling =
        p.add(captionButton("scorecardBowling_btn", {-108, 0, 100, 28}, 0x2D5F8F, "Bowling", 14));
    // The pill starts alone: both choices exist in the tree from the beginning but stay out of
    // sight until something shows them.
    batting.hide();
    bowling.hide();
}

// --- batting scoreboard ----------------------------------------------------------------------

std::shared_ptr<stage::Clip> crease(int n, double y) {
    // The marker's name carries the row number, such as batsmanIn3_mc, so one row's bat can be
    // shown or hidden without touching the others.
    auto m = stage::clip("batsmanIn" + num(n) + "_mc");
    m->setPosition(16, y);
    // A little gold bat: at the crease.
    m->add(decor({
        stage::polygon({{2, 14}, {9, 4}, {12, 6}, {5, 16}}, stage::solid(colour::kGold),
                       stage::pen(0x9C7A24, 0.8)),
        stage::line({10.5, 5}, {14, 0.5}, stage::pen(0xE8E0C8, 2)),
        stage::ellipse(8, 12, 5, 5, stage::solid(0xFFFFFF)),
    }));
    return m;
}

// The layout is a chain from top to bottom: the rows start from top, and the partnership, the
// score boxes, the rates and the extras are each placed from the block above. A change to rowH
// therefore moves everything below the rows except the footer, which stays at 752. The extras end
// at 681 + 56 = 737, so there are just 15 units to spare before the footer.
void addBattingScoreboard(Clip& root) {
    auto& p = root.add(panel("scoreboardBatting_mc"));
    sheet(p, "BATTING SCORECARD");
    teamsLine(p, 48, 20);
    p.add(field("venueandweather_txt", {20, 80, 440, 20}, 14, colour::kMuted, false, Align::Centre,
                "Mirpur, Sunny"));

    // The innings, one row per batting position.
    const double top = 106, rowH = 31;
    p.add(headerBand({16, top, 448, 22}));
    // Places one column heading on the header band. The x and width given here must match those of
    // the field in the row loop below, or heading and figures drift apart.
    const auto head = [&](double x, double w, const char* t, Align a) {
        p.add(art({x, top, w, 22}, 14, colour::kMuted, true, a, t));
    };
    head(34, 150, "BATSMAN", Align::Left);
    // The bowler's column is wide enough for the longest bowler's name at the smallest text
    // size; the runs column keeps room for three figures.
    head(188, 124, "BOWLER", Align::Left);
    head(312, 36, "R", Align::Right);
    head(350, 40, "B", Align::Right);
    head(394, 60, "SR", Align::Right);
    for (int n = 1; n <= 11; ++n) {
        // Rows are counted from 1, so the first starts at 106 + 24 = 130 and the eleventh at 440.
        // That one ends at 471, and the partnership box follows at 477.
        const double y = top + 24 + (n - 1) * rowH;
        p.add(rowBand({16, y, 448, rowH}, n % 2 == 1));
        auto& marker = p.add(crease(n, y + 7));
        // Each row owns a marker, but just the first two show at the start, as an innings opens
        // with two batsmen at the crease.
        if (n > 2) marker.hide();
        // The field names in this row don't follow one pattern: capitals differ between
        // scoreboardBatsman1_txt and scoreboardbatsmans1totalscore_txt, and the strike rate has no
        // scoreboard prefix. A lookup by name depends on the exact spelling, so don't tidy them
        // here alone.
        p.add(field("scoreboardBatsman" + num(n) + "_txt", {34, y, 154, rowH}, 14, colour::kWhite,
                    false, Align::Left, "Batsman " + num(n), kCondensed));
        // The sample is a single space, so the column looks blank until a name is written. The
        // figures beside it start from "0" or "-" instead.
        p.add(field("scoreboardBowler" + num(n) + "_txt", {188, y, 124, rowH}, 14, colour::kMuted,
                    false, Align::Left, " ", kCondensed));
        p.add(field("scoreboardbatsmans" + num(n) + "totalscore_txt", {312, y, 36, rowH}, 15,
                    colour::kWhite, true, Align::Right, "0"));
        p.add(field("scoreboardbatsmans" + num(n) + "totalballs_txt", {350, y, 40, rowH}, 14,
                    colour::kMuted, false, Align::Right, "0"));
        p.add(field("batsmans" + num(n) + "StrikeRate_txt", {394, y, 60, rowH}, 14, colour::kMuted,
                    false, Align::Right, "-"));
    }

    // The partnership at the crease.
    const double py = top + 24 + 11 * rowH + 6;  // 477
    p.add(inset({16, py, 448, 44}));
    p.add(art({28, py + 3 - 1, 200, 18}, 14, colour::kMuted, true, Align::Left, "PARTNERSHIP"));
    p.add(field("partnershipInfo_txt", {28, py + 18, 340, 24}, 14, colour::kWhite, false,
                Align::Left, "Batsman 1 and Batsman 2", kCondensed));
    p.add(field("partnershipTotal_txt", {372, py, 80, 44}, 22, colour::kGold, true, Align::Right,
                "0"));

    // Score and target.
    const double ty = py + 52;  // 529
    p.add(inset({16, ty, 220, 92}));
    p.add(inset({244, ty, 220, 92}));
    p.add(art({16, ty + 4 - 1, 220, 18}, 14, colour::kMuted, true, Align::Centre, "SCORE"));
    p.add(art({244, ty + 4 - 1, 220, 18}, 14, colour::kMuted, true, Align::Centre, "TARGET"));
    scoreTrio(p, "scoreboardtotalscore_txt", "totalwicketsHyphen_txt", "totalwickets_txt", 126,
              ty + 20, 44, 34, colour::kWhite);
    scoreTrio(p, "target_txt", "targetWicketsHyphen_txt", "targetWickets_txt", 354, ty + 20, 44, 34,
              colour::kGold, "150", "6");
    // The overs figure is two fields around a fixed point. The left one is aligned right up to
    // 148, the point takes 148 to 156 and the right one starts at 156, so the point stays put when
    // 9 turns into 10.
    p.add(art({40, ty + 64, 64, 24}, 14, colour::kMuted, true, Align::Right, "OVERS"));
    p.add(field("over_txt", {108, ty + 64, 40, 24}, 16, colour::kWhite, true, Align::Right, "0"));
    p.add(art({148, ty + 64, 8, 24}, 16, colour::kWhite, true, Align::Centre, "."));
    p.add(field("totalballs_txt", {156, ty + 64, 40, 24}, 16, colour::kWhite, true, Align::Left,
                "0"));
    p.add(art({244, ty + 64, 220, 24}, 14, colour::kMuted, false, Align::Centre, "to win"));

    // Run rates.
    const double ry = ty + 100;  // 629
    p.add(inset({16, ry, 220, 44}));
    p.add(inset({244, ry, 220, 44}));
    p.add(art({28, ry, 130, 44}, 14, colour::kMuted, true, Align::Left, "REQUIRED RATE"));
    p.add(field("requiredrr_txt", {160, ry, 66, 44}, 20, colour::kGold, true, Align::Right, "0"));
    p.add(art({256, ry, 130, 44}, 14, colour::kMuted, true, Align::Left, "CURRENT RATE"));
    // This is the figure for the current rate, although its name doesn't say so. It can be told
    // from the required rate by its caption and its place in the right-hand box.
    p.add(field("mytext", {388, ry, 66, 44}, 20, colour::kWhite, true, Align::Right, "0"));

    // Extras.
    const double ey = ry + 52;  // 681
    struct Extra {
        const char* caption;
        const char* name;
    };
    // Pairs each caption with the field beneath it, so a caption can't be moved without its
    // figure. A fifth entry would not fit the row, as the four boxes already use its full width.
    constexpr std::array<Extra, 4> extras{{{"WIDES", "scoreboardwidetotalscore_txt"},
                                           {"NO BALLS", "scoreboardnbtotalscore_txt"},
                                           {"BYES", "scoreboardbyetotalscore_txt"},
                                           {"LEG BYES", "scoreboardlegbyetotalscore_txt"}}};
    for (std::size_t i = 0; i < extras.size(); ++i) {
        // A step of 114 with boxes 106 wide leaves gaps of 8. The four start at 16, 130, 244 and
        // 358, and the last ends at 464, flush with the boxes above.
        const double x = 16 + static_cast<double>(i) * 114;
        p.add(inset({x, ey, 106, 56}));
        p.add(
            art({x, ey + 5 - 1, 106, 18}, 14, colour::kMuted, true, Align::Centre, extras[i].caption));
        p.add(field(extras[i].name, {x, ey + 20, 106, 32}, 20, colour::kWhite, true, Align::Centre,
                    "0"));
    }
    footer(p, "Tap to close");
    p.hide();
}

// --- bowling scoreboard ----------------------------------------------------------------------

void addBowlingScoreboard(Clip& root) {
    auto& p = root.add(panel("scoreboardBowling_mc"));
    sheet(p, "BOWLING SCORECARD");
    teamsLine(p, 48, 20);
    p.add(art({120, 80, 112, 24}, 14, colour::kMuted, true, Align::Right, "SCORE"));
    // These names are also used on the batting scoreboard and the match summary. They are unique
    // within a panel but not under the root, so the same score has to be written to each panel
    // separately.
    scoreTrio(p, "scoreboardtotalscore_txt", "totalwicketsHyphen_txt", "totalwickets_txt", 270, 78,
              28, 20, colour::kWhite);

    // One row per bowler.
    const double top = 114, rowH = 38;
    // Describes one column for both the heading and the six rows. A field's name is the stem, the
    // slot number and the tail: for slot 3 the first column gives pos3Bowler_txt and the second
    // totalballsBowler3_txt.
    struct Col {
        double x, w;
        const char* caption;
        const char* stem;  // before the slot number
        const char* tail;  // after it
        Align align;
    };
    constexpr std::array<Col, 7> cols{{
        {24, 138, "BOWLER", "pos", "Bowler_txt", Align::Left},
        {164, 66, "THIS OV", "totalballsBowler", "_txt", Align::Centre},
        {230, 40, "O", "overBowler", "_txt", Align::Centre},
        {272, 40, "M", "pos", "MDNS_txt", Align::Centre},
        {314, 44, "R", "pos", "RunsAg_txt", Align::Centre},
        {360, 40, "W", "pos", "Wickets_txt", Align::Centre},
        {402, 54, "ECON", "pos", "Economy_txt", Align::Right},
    }};
    p.add(headerBand({16, top, 448, 22}));
    for (const Col& c : cols) {
        p.add(art({c.x, top, c.w, 22}, 14, colour::kMuted, true, c.align, c.caption));
    }
    for (int k = 1; k <= 6; ++k) {
        const double y = top + 24 + (k - 1) * rowH;
        p.add(rowBand({16, y, 448, rowH}, k % 2 == 1));
        for (const Col& c : cols) {
            // Wrapping the tail in a string_view compares the characters. A plain == on two const
            // char pointers would compare addresses, which need not be equal for equal text. The
            // tail picks out the name column, which gets a light weight and the condensed font,
            // and the wickets, which get gold.
            const bool name = std::string_view(c.tail) == "Bowler_txt";
            const bool wickets = std::string_view(c.tail) == "Wickets_txt";
            p.add(field(std::string(c.stem) + num(k) + c.tail, {c.x, y, c.w, rowH}, 15,
                        wickets ? colour::kGold : colour::kWhite, !name, c.align,
                        name ? "Bowler " + num(k) : "0", name ? kCondensed : nullptr));
        }
    }

    // Fall of wickets: the score when each wicket fell.
    const double fy = top + 24 + 6 * rowH + 14;  // 380
    p.add(art({24, fy, 300, 18}, 14, colour::kGold, true, Align::Left, "FALL OF WICKETS"));
    for (int w = 1; w <= 10; ++w) {
        // Five boxes to a row: the remainder gives the column and the whole-number division the
        // row. Wicket 7 has column 1 and row 1, so x = 16 + 90.4 = 106.4 and y = 402 + 48 = 450.
        // The division has to stay in integers; in doubles the boxes would slide down step by
        // step.
        const double x = 16 + ((w - 1) % 5) * 90.4, y = fy + 22 + ((w - 1) / 5) * 48;
        p.add(inset({x, y, 84, 42}, 8));
        p.add(decor({stage::ellipse(x + 7, y + 11, 20, 20, stage::solid(colour::kPanelLine))}));
        p.add(art({x + 7, y + 11, 20, 20}, 14, colour::kWhite, true, Align::Centre, num(w)));
        // The sample is a space, so a wicket that hasn't fallen shows its number in the circle and
        // nothing beside it.
        p.add(field("fallofWkt" + num(w) + "_txt", {x + 30, y, 48, 42}, 17, colour::kWhite, true,
                    Align::Right, " "));
    }

    // Runs in each over, a compact grid of twenty.
    const double oy = fy + 22 + 2 * 48 + 12;  // 510
    p.add(art({24, oy, 300, 18}, 14, colour::kGold, true, Align::Left, "RUNS PER OVER"));
    for (int o = 1; o <= 20; ++o) {
        // The same scheme with ten to a row. Over 13 falls in column 2 of the second row: x = 16 +
        // 90 = 106 and y = 532 + 52 = 584. The tenth column ends at 421 + 43 = 464, in line with
        // the panel's other boxes. There is no field for an over beyond 20.
        const double x = 16 + ((o - 1) % 10) * 45.0, y = oy + 22 + ((o - 1) / 10) * 52;
        p.add(inset({x, y, 43, 48}, 7));
        p.add(art({x, y + 3 - 2, 43, 18}, 14, colour::kMuted, true, Align::Centre, num(o)));
        p.add(field("scorePerOver" + num(o) + "_txt", {x, y + 17, 43, 28}, 16, colour::kWhite, true,
                    Align::Centre, "-"));
    }

    // Boundaries.
    const double by = oy + 22 + 2 * 52 + 10;  // 646
    // This last block runs from 646 to 702 and so ends 50 above the footer. That is the room left
    // if rows or grids further up grow, since the positions follow on from one another.
    p.add(inset({16, by, 220, 56}));
    p.add(inset({244, by, 220, 56}));
    p.add(art({32, by, 100, 56}, 14, colour::kMuted, true, Align::Left, "FOURS"));
    p.add(field("totalFours_txt", {120, by, 100, 56}, 26, colour::kWhite, true, Align::Right, "0"));
    p.add(art({260, by, 100, 56}, 14, colour::kMuted, true, Align::Left, "SIXES"));
    p.add(field("totalSixes_txt", {348, by, 100, 56}, 26, colour::kWhite, true, Align::Right, "0"));
    footer(p, "Tap to close");
    p.hide();
}

// --- the cards -------------------------------------------------------------------------------

void addCards(Clip& root, const figures::Teams& teams) {
    // The cards are 420 x 270, laid in the middle of the ground.
    const double x = (kGroundArea.w - 420) / 2;
    // Centres a card in the ground area rather than on the stage: y = 96 + (538 - 270) / 2 = 230,
    // and x = (480 - 420) / 2 = 30.
    const double y = kGroundArea.y + (kGroundArea.h - 270) / 2;
    // Ties each figure, built for the given teams, to the name it will be known by under the root.
    // The sizes used for x and y above are written out by hand, so a figure of another size would
    // sit off centre.
    const std::array<std::pair<const char*, std::shared_ptr<stage::Clip>>, 3> cards{{
        {"out_mc", figures::outscorecard_353(teams)},
        {"celebration_mc", figures::cele_339(teams)},
        {"partnership_mc", figures::partnership_346(teams)},
    }};
    // Name, place and visibility are set before the clip joins the root, so a card is already
    // hidden when it becomes part of the screen. The three share one position, which suits showing
    // them one at a time.
    for (const auto& [name, c] : cards) {
        c->setName(name);
        c->setPosition(x, y);
        c->hide();
        root.add(c);
    }
}

// --- match summary ---------------------------------------------------------------------------

void addMatchSummary(Clip& root) {
    auto& p = root.add(panel("matchsummary_mc"));
    sheet(p, "MATCH SUMMARY");
    p.add(field("matchsummarystage_txt", {20, 50, 440, 22}, 14, colour::kMuted, true, Align::Centre,
                "Group Stage"));
    teamsLine(p, 76, 21);

    // The result on a gold ribbon.
    p.add(decor({
        stage::polygon({{16, 122}, {40, 122}, {40, 170}, {16, 170}, {28, 146}},
                       stage::solid(0xB8891F)),
        stage::polygon({{464, 122}, {440, 122}, {440, 170}, {464, 170}, {452, 146}},
                       stage::solid(0xB8891F)),
        stage::roundRect(30, 116, 420, 50, 6, stage::vertical(116, 166, 0xFBE08A, 0xE0A82E),
                         stage::pen(0xFFF1C0, 1.5)),
        stage::rect(36, 120, 408, 12, light(0.2)),
    }));
    // The text box repeats the ribbon's own rectangle, so centring it in the box centres it on the
    // ribbon. The pale strip and the folded tails belong to the shape beneath and don't affect it.
    p.add(field("winner_txt", {30, 116, 420, 50}, 25, 0x2A1A00, true, Align::Centre,
                "Batting Team Wins!"));

    // The score boxes cover 186 to 294. The two lists below use fixed positions: each is 26 + 4 *
    // 40 = 186 high, so they run from 312 to 498 and from 520 to 706, short of the footer at 752.
    const double ty = 186;
    p.add(inset({16, ty, 220, 108}));
    p.add(inset({244, ty, 220, 108}));
    p.add(art({16, ty + 6 - 1, 220, 18}, 14, colour::kMuted, true, Align::Centre, "SCORE"));
    p.add(art({244, ty + 6 - 1, 220, 18}, 14, colour::kMuted, true, Align::Centre, "TARGET"));
    scoreTrio(p, "scoreboardtotalscore_txt", "totalwicketsHyphen_txt", "totalwickets_txt", 126,
              ty + 24, 48, 38, colour::kWhite);
    // The summary gives the target alone: the opposition's wickets stay hidden.
    p.add(field("target_txt", {244, ty + 24, 220, 48}, 38, colour::kGold, true, Align::Centre,
                "150"));
    // This field and the next are made and then hidden, so the panel offers the same three target
    // names as the batting scoreboard. Code that writes a target finds its fields on both.
    p.add(field("targetWicketsHyphen_txt", {400, ty + 24, 16, 48}, 22, colour::kGold, true,
                Align::Centre, "-"))
        .hide();
    p.add(field("targetWickets_txt", {416, ty + 24, 40, 48}, 22, colour::kGold, true, Align::Left,
                "6"))
        .hide();
    p.add(art({36, ty + 76, 68, 24}, 14, colour::kMuted, true, Align::Right, "OVERS"));
    p.add(field("over_txt", {108, ty + 76, 40, 24}, 17, colour::kWhite, true, Align::Right, "0"));
    p.add(art({148, ty + 76, 8, 24}, 17, colour::kWhite, true, Align::Centre, "."));
    p.add(field("totalballs_txt", {156, ty + 76, 40, 24}, 17, colour::kWhite, true, Align::Left,
                "0"));
    p.add(art({244, ty + 76, 220, 24}, 14, colour::kMuted, false, Align::Centre, "to win"));

    // The best four with the bat and with the ball.
    const auto best = [&](double y, const char* heading, const char* figure, const char* who,
                          const char* what, const char* sample) {
        p.add(art({24, y, 240, 22}, 14, colour::kGold, true, Align::Left, heading));
        p.add(art({300, y, 156, 22}, 14, colour::kMuted, true, Align::Right, figure));
        for (int k = 1; k <= 4; ++k) {
            // The heading takes the first 26 units and each row 40, so in the list that starts at
            // 312 the rows begin at 338, 378, 418 and 458.
            const double ry = y + 26 + (k - 1) * 40;
            p.add(rowBand({16, ry, 448, 40}, k % 2 == 1));
            // First place gets a gold disc; the others get the blue of the panel lines. The number
            // on it switches to dark brown for the same row, because white would be hard to read
            // on gold.
            p.add(decor({stage::ellipse(
                26, ry + 8, 24, 24, stage::solid(k == 1 ? colour::kGold : colour::kPanelLine))}));
            p.add(art({26, ry + 8, 24, 24}, 14, k == 1 ? 0x2A1A00 : colour::kWhite, true,
                      Align::Centre, num(k)));
            // The name is "pos", the place and the tail passed in, such as pos1Batsman_txt. With
            // the ball the result is pos1Bowler_txt, a name the bowling scoreboard uses as well,
            // so look it up within this panel.
            p.add(field(std::string("pos") + num(k) + who, {60, ry, 300, 40}, 16, colour::kWhite,
                        false, Align::Left, sample + num(k), kCondensed));
            p.add(field(std::string("pos") + num(k) + what, {364, ry, 88, 40}, 20, colour::kGold,
                        true, Align::Right, "0"));
        }
    };
    // The two calls share the lambda and differ in the tails. Those four tails must stay distinct,
    // as both lists sit in one panel and number their rows 1 to 4.
    best(312, "TOP BATSMEN", "RUNS", "Batsman_txt", "Runs_txt", "Batsman ");
    best(520, "TOP BOWLERS", "WICKETS", "Bowler_txt", "Wickets_txt", "Bowler ");
    footer(p, "Tap to continue");
    p.hide();
}

// --- group tables ----------------------------------------------------------------------------

constexpr std::array<std::array<std::string_view, 5>, 2> kGroupTeams{{
    {"England", "New Zealand", "South Africa", "Sri Lanka", "Netherlands"},
    {"Australia", "India", "Pakistan", "West Indies", "Bangladesh"},
}};

void addTables(Clip& root) {
    auto& p = root.add(panel("table_mc"));
    sheet(p, "GROUP TABLES");
    p.add(art({20, 48, 440, 20}, 14, colour::kMuted, false, Align::Centre,
              "The top two of each group go through to the semi-finals"));
    struct Col {
        const char* key;
        const char* caption;
        double x, w;
    };
    // The columns touch: each x is the previous x plus its width, from 54 up to 396 + 58 = 454,
    // the right edge of the header band. Widen one and those after it must shift. The key goes
    // into the field's name and the caption is what is shown, so the NRR column is filled through
    // names with GlDif.
    constexpr std::array<Col, 6> cols{{{"Team", "TEAM", 54, 160},
                                       {"Gms", "P", 214, 44},
                                       {"Wins", "W", 258, 44},
                                       {"Lost", "L", 302, 44},
                                       {"Pts", "PTS", 346, 50},
                                       {"GlDif", "NRR", 396, 58}}};
    for (int g = 1; g <= 2; ++g) {
        // Group 1 starts at 80 and group 2 at 400. Each box is 300 high, which leaves 20 between
        // them and ends the second at 700, above the legend at 716.
        const double y0 = 80 + (g - 1) * 320;
        p.add(inset({16, y0, 448, 300}, 12));
        p.add(art({30, y0 + 6, 200, 30}, 17, colour::kGold, true, Align::Left, "GROUP " + num(g)));
        p.add(headerBand({26, y0 + 40, 428, 24}));
        p.add(art({26, y0 + 40, 26, 24}, 14, colour::kMuted, true, Align::Centre, "#"));
        for (const Col& c : cols) {
            // The keys are compared as string_view so that the text counts and not the pointer.
            // Team names are aligned left; the other headings are centred over their figures.
            const bool team = std::string_view(c.key) == "Team";
            p.add(art({c.x, y0 + 40, c.w, 24}, 14, colour::kMuted, true,
                      team ? Align::Left : Align::Centre, c.caption));
        }
        for (int k = 1; k <= 5; ++k) {
            const double y = y0 + 68 + (k - 1) * 44;
            p.add(rowBand({26, y, 428, 44}, k % 2 == 1));
            // The edge belongs to the row and not to a team: it marks places 1 and 2 whichever
            // names are written there later.
            if (k <= 2) {
                // The places that go through.
                p.add(decor({stage::roundRect(26, y + 4, 5, 36, 2.5, stage::solid(kGreenEdge))}));
            }
            p.add(art({30, y, 22, 44}, 14, colour::kMuted, true, Align::Centre, num(k)));
            for (const Col& c : cols) {
                const bool team = std::string_view(c.key) == "Team";
                const bool pts = std::string_view(c.key) == "Pts";
                // The sample names come from kGroupTeams, whose indexes start at 0 while g and k
                // start at 1. The loop limits, 2 groups and 5 places, have to match that array's
                // sizes.
                const std::string sample =
                    team ? std::string(kGroupTeams[static_cast<std::size_t>(g - 1)]
                                                  [static_cast<std::size_t>(k - 1)])
                         : "0";
                // The place and the group both go into the name: third place's net run rate in
                // group 2 is pos3GlDifGroup2_txt.
                p.add(field("pos" + num(k) + c.key + "Group" + num(g) + "_txt", {c.x, y, c.w, 44},
                            16, pts ? colour::kGold : colour::kWhite, team || pts,
                            team ? Align::Left : Align::Centre, sample,
                            team ? kCondensed : nullptr));
            }
        }
    }
    p.add(art({20, 716, 440, 22}, 14, colour::kMuted, false, Align::Centre,
              "P played   W won   L lost   PTS points   NRR net run rate"));
    footer(p, "Tap to continue");
    p.hide();
}

// --- flags -----------------------------------------------------------------------------------

constexpr double kFlagW = 150;
// Flags are drawn with (0, 0) at the top left of a box this size. Many positions in flagArt() are
// plain numbers that assume 150 by 100, so changing the constants alone would stretch the grounds
// and leave stars and discs where they were.
constexpr double kFlagH = 100;

// Keeps the part of a polygon inside a box (Sutherland-Hodgman, one edge at a time).
std::vector<Point> clipTo(std::vector<Point> poly, const Rect& r) {
    // Cuts the polygon against one edge of the box and puts the result back in poly. The caller
    // supplies two functions: inside tells whether a point is kept, and cross finds where a side
    // meets the edge.
    const auto cut = [&](auto inside, auto cross) {
        std::vector<Point> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            // The modulo joins the last point back to the first, so the closing side is cut as
            // well. An empty polygon skips the loop, and so the division by its size.
            const Point a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ia = inside(a), ib = inside(b);
            // A kept corner goes out first and the crossing after it, which preserves the order of
            // the outline. Where a side leaves the box, this emits a and then the crossing; where
            // a side enters, just the crossing, as b follows in the next step.
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    const auto atX = [](double x) {
        return [x](Point a, Point b) {
            // The divisor can't be zero: cross is called only for a side with one end inside and
            // one outside, so the two x values differ. The same holds for y in atY.
            return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](Point a, Point b) {
            return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        };
    };
    // The four cuts run in turn, each on the outcome of the one before. After the last, what is
    // left satisfies all four limits, and a polygon wholly outside has become empty.
    cut([&](Point p) { return p.x >= r.x; }, atX(r.x));
    cut([&](Point p) { return p.x <= r.right(); }, atX(r.right()));
    cut([&](Point p) { return p.y >= r.y; }, atY(r.y));
    cut([&](Point p) { return p.y <= r.bottom(); }, atY(r.bottom()));
    return poly;
}

// A straight band from a to b, `w` wide, cut to the box.
Primitive band(Point a, Point b, double w, Rgb c, const Rect& box) {
    // The points a and b must differ, or the division by len fails. The vector (nx, ny) is at
    // right angles to the band and half its width long. For (50, 50) to (160, 50) with width 34 it
    // is (0, 17), so the corners lie at y = 67 and y = 33, and the end at x = 160 is then cut back
    // to the flag's edge at 150.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    return stage::polygon(clipTo({{a.x + nx, a.y + ny},
                                  {b.x + nx, b.y + ny},
                                  {b.x - nx, b.y - ny},
                                  {a.x - nx, a.y - ny}},
                                 box),
                          stage::solid(c));
}

// Walks round the centre and alternates tips at the outer radius with notches at the inner one, so
// a star of 5 points has 10 corners, 36 degrees apart. The -90 puts the first tip straight up, as
// y grows downwards; turn then rotates the star clockwise, in degrees.
Primitive star(double cx, double cy, double outer, double inner, int points, Rgb c,
               double turn = 0) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (turn - 90 + i * 180.0 / points) * 3.14159265358979323846 / 180.0;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return stage::polygon(std::move(pts), stage::solid(c));
}

// Sizes are fractions of the rectangle's height, so the flag can be drawn at any size. For the 75
// by 50 corner used below, the white diagonals are 10 wide, the red ones 3.5, the white cross 17
// and the red cross 10. The order matters: diagonals first, then the white cross over them and the
// red on top. The diagonals go through band(), which trims the ends that would stick out of the
// corner.
void unionFlag(std::vector<Primitive>& out, const Rect& r) {
    constexpr Rgb kBlue = 0x012169, kRed = 0xC8102E, kWhite = 0xFFFFFF;
    out.push_back(stage::rect(r.x, r.y, r.w, r.h, stage::solid(kBlue)));
    const Point tl{r.x, r.y}, tr{r.right(), r.y}, bl{r.x, r.bottom()}, br{r.right(), r.bottom()};
    out.push_back(band(tl, br, r.h * 0.2, kWhite, r));
    out.push_back(band(bl, tr, r.h * 0.2, kWhite, r));
    out.push_back(band(tl, br, r.h * 0.07, kRed, r));
    out.push_back(band(bl, tr, r.h * 0.07, kRed, r));
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    out.push_back(stage::rect(cx - r.h * 0.17, r.y, r.h * 0.34, r.h, stage::solid(kWhite)));
    out.push_back(stage::rect(r.x, cy - r.h * 0.17, r.w, r.h * 0.34, stage::solid(kWhite)));
    out.push_back(stage::rect(cx - r.h * 0.1, r.y, r.h * 0.2, r.h, stage::solid(kRed)));
    out.push_back(stage::rect(r.x, cy - r.h * 0.1, r.w, r.h * 0.2, stage::solid(kRed)));
}

std::vector<Primitive> stripes(const std::vector<Rgb>& colours, bool horizontal) {
    std::vector<Primitive> out;
    const double n = static_cast<double>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double k = static_cast<double>(i);
        // Each stripe is 0.5 larger than its share, so the next one overlaps it and the ground
        // can't show through a seam. The last runs over the flag's edge by the same 0.5, where
        // flag() later draws its gold border.
        out.push_back(horizontal ? stage::rect(0, kFlagH * k / n, kFlagW, kFlagH / n + 0.5,
                                               stage::solid(colours[i]))
                                 : stage::rect(kFlagW * k / n, 0, kFlagW / n + 0.5, kFlagH,
                                               stage::solid(colours[i])));
    }
    return out;
}

// The number selects a drawing, and kFlags pairs the same numbers with clip names, so the two must
// change together. The result is listed from back to front. An unknown number gives an empty list,
// and flag() then shows its shadow, sheen and border with nothing between.
std::vector<Primitive> flagArt(int team) {
    const Rect whole{0, 0, kFlagW, kFlagH};
    std::vector<Primitive> f;
    switch (team) {
        case 0: {  // Australia
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(0x012169)));
            // The corner flag is the top left quarter, 75 by 50, and must follow the blue ground,
            // which would otherwise cover it.
            unionFlag(f, {0, 0, 75, 50});
            f.push_back(star(37.5, 75, 15, 6.5, 7, 0xFFFFFF));
            f.push_back(star(112.5, 84, 8, 3.5, 7, 0xFFFFFF));
            f.push_back(star(90, 52, 7.5, 3.3, 7, 0xFFFFFF));
            f.push_back(star(112.5, 18, 7.5, 3.3, 7, 0xFFFFFF));
            f.push_back(star(132, 44, 7, 3.1, 7, 0xFFFFFF));
            f.push_back(star(121, 58, 4, 1.8, 5, 0xFFFFFF));
            break;
        }
        case 1: {  // England: the cross of St George
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(0xFFFFFF)));
            f.push_back(stage::rect(62, 0, 26, kFlagH, stage::solid(0xCE1124)));
            f.push_back(stage::rect(0, 37, kFlagW, 26, stage::solid(0xCE1124)));
            break;
        }
        case 2: {  // India
            // The assignment replaces the whole list, so the stripes have to come before anything
            // is pushed.
            f = stripes({0xFF9933, 0xFFFFFF, 0x138808}, true);
            // An outline without a fill, so the white stripe shows between the spokes. Its box
            // centres it on (75, 50) with radius 14; the 24 spokes start from that centre, 15
            // degrees apart, and stop at 13, just inside the ring.
            f.push_back(stage::ellipse(61, 36, 28, 28, std::nullopt, stage::pen(0x000080, 2.2)));
            for (int i = 0; i < 24; ++i) {
                const double a = i * 15 * 3.14159265358979323846 / 180.0;
                f.push_back(stage::line({75, 50}, {75 + 13 * std::cos(a), 50 + 13 * std::sin(a)},
                                        stage::pen(0x000080, 0.9)));
            }
            f.push_back(stage::ellipse(72, 47, 6, 6, stage::solid(0x000080)));
            break;
        }
        case 3: {  // New Zealand
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(0x012169)));
            unionFlag(f, {0, 0, 75, 50});
            const std::array<std::array<double, 3>, 4> stars{
                {{112, 82, 8}, {94, 47, 7.5}, {112, 19, 7}, {129, 40, 6.5}}};
            for (const auto& s : stars) {
                // Each star is drawn twice, a white one 2.2 larger and then the red one over it,
                // which leaves a white rim. The three numbers of an entry are the centre's x and y
                // and the red star's outer radius.
                f.push_back(star(s[0], s[1], s[2] + 2.2, (s[2] + 2.2) * 0.45, 5, 0xFFFFFF));
                f.push_back(star(s[0], s[1], s[2], s[2] * 0.42, 5, 0xC8102E));
            }
            break;
        }
        case 4: {  // Pakistan
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(0x01411C)));
            f.push_back(stage::rect(0, 0, 37.5, kFlagH, stage::solid(0xFFFFFF)));
            f.push_back(stage::ellipse(62, 20, 60, 60, stage::solid(0xFFFFFF)));
            // The crescent is what remains of the white disc once a smaller disc in the ground's
            // green covers part of it. The cover is shifted right and up, so the opening faces the
            // upper right. The two greens must stay equal, or the cover would show.
            f.push_back(stage::ellipse(72, 12, 54, 54, stage::solid(0x01411C)));
            f.push_back(star(110, 36, 10, 4, 5, 0xFFFFFF, 40));
            break;
        }
        case 5: {  // South Africa
            f.push_back(stage::rect(0, 0, kFlagW, 50, stage::solid(0xE03C31)));
            f.push_back(stage::rect(0, 50, kFlagW, 50, stage::solid(0x001489)));
            // All three arms are drawn in white before any is drawn in green. Going arm by arm
            // instead, the white of a later one would cut across the green of an earlier one at
            // the joint. The widths 34 and 20 leave a white edge of 7 on either side, and the arms
            // start outside the flag so that the clip gives them straight ends at its border.
            for (const auto& [w, c] : {std::pair{34.0, 0xFFFFFFu}, std::pair{20.0, 0x007749u}}) {
                f.push_back(band({-20, -18}, {58, 50}, w, c, whole));
                f.push_back(band({-20, 118}, {58, 50}, w, c, whole));
                f.push_back(band({50, 50}, {160, 50}, w, c, whole));
            }
            // The black triangle lies inside the gold one, which leaves a gold rim. Both cover the
            // left part of the arms, so they must come after them.
            f.push_back(stage::polygon({{0, 14}, {44, 50}, {0, 86}}, stage::solid(0xFFB612)));
            f.push_back(stage::polygon({{0, 24}, {32, 50}, {0, 76}}, stage::solid(0x000000)));
            break;
        }
        case 6: {  // Sri Lanka: a gold lion on maroon beside green and saffron
            constexpr Rgb kGoldSL = 0xFFBE29, kMaroon = 0x8D153A;
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(kGoldSL)));
            f.push_back(stage::rect(6, 6, 17, 88, stage::solid(0x00534E)));
            f.push_back(stage::rect(23, 6, 17, 88, stage::solid(0xEB7400)));
            f.push_back(stage::rect(46, 6, 98, 88, stage::solid(kMaroon)));
            // The lion: body, mane, head, a raised paw with a sword, the tail.
            f.push_back(stage::roundRect(66, 50, 52, 22, 10, stage::solid(kGoldSL)));
            f.push_back(stage::ellipse(60, 26, 30, 32, stage::solid(kGoldSL)));
            // A maroon oval and a smaller gold one over it set the face apart from the mane, which
            // would otherwise be one gold patch.
            f.push_back(stage::ellipse(78, 30, 14, 12, stage::solid(kMaroon)));
            f.push_back(stage::ellipse(80, 32, 9, 8, stage::solid(kGoldSL)));
            f.push_back(stage::rect(68, 66, 8, 20, stage::solid(kGoldSL)));
            f.push_back(stage::rect(106, 66, 8, 20, stage::solid(kGoldSL)));
            f.push_back(stage::line({92, 52}, {104, 36}, stage::pen(kGoldSL, 6)));
            f.push_back(stage::line({104, 36}, {112, 16}, stage::pen(kGoldSL, 2.5)));
            f.push_back(stage::line({99, 40}, {110, 42}, stage::pen(kGoldSL, 2.5)));
            // The tail is one curved stroke with no fill: it starts at the body's right end at
            // (118, 58), bends towards (136, 52) and ends at (130, 34).
            f.push_back(stage::path({{stage::PathOp::Move, {118, 58}, {}, {}},
                                     {stage::PathOp::Quad, {136, 52}, {130, 34}, {}}},
                                    std::nullopt, stage::pen(kGoldSL, 4)));
            // A bo leaf in each corner of the panel.
            for (const auto& [x, y] : {std::pair{52.0, 12.0}, std::pair{132.0, 12.0},
                                       std::pair{52.0, 82.0}, std::pair{132.0, 82.0}}) {
                f.push_back(stage::ellipse(x - 4, y - 4, 8, 8, stage::solid(kGoldSL)));
            }
            break;
        }
        case 7: {  // West Indies: our own board flag, a palm before the rising sun
            f.push_back(
                stage::rect(0, 0, kFlagW, kFlagH, stage::vertical(0, kFlagH, 0x8A2440, 0x5E1029)));
            // Twelve rays, one each 30 degrees, turned by 15 so that none points straight up or
            // sideways. Their bases lie at radius 26 around (75, 52) while the disc has radius 22,
            // which keeps a ring of the ground visible between them.
            for (int i = 0; i < 12; ++i) {
                const double a = (i * 30 + 15) * 3.14159265358979323846 / 180.0;
                const double c = std::cos(a), s = std::sin(a);
                f.push_back(
                    stage::polygon({{75 + 26 * std::cos(a - 0.1), 52 + 26 * std::sin(a - 0.1)},
                                    {75 + 38 * c, 52 + 38 * s},
                                    {75 + 26 * std::cos(a + 0.1), 52 + 26 * std::sin(a + 0.1)}},
                                   stage::solid(0xF2C14E, 0.9)));
            }
            f.push_back(
                stage::ellipse(53, 30, 44, 44, stage::vertical(30, 74, 0xFFE07A, 0xF0A020)));
            f.push_back(stage::rect(30, 74, 90, 4, stage::solid(0x3FA0D8)));
            f.push_back(stage::ellipse(40, 70, 70, 22, stage::solid(0x2E8B3E)));
            f.push_back(stage::rect(30, 78, 90, 3, stage::solid(0x5E1029)));
            f.push_back(stage::path({{stage::PathOp::Move, {66, 78}, {}, {}},
                                     {stage::PathOp::Quad, {70, 52}, {84, 34}, {}},
                                     {stage::PathOp::Line, {88, 36}, {}, {}},
                                     {stage::PathOp::Quad, {76, 54}, {73, 78}, {}},
                                     {stage::PathOp::Close, {}, {}, {}}},
                                    stage::solid(0x6B3F1F)));
            const std::array<std::array<double, 2>, 5> fronds{
                {{58, 36}, {66, 24}, {90, 22}, {106, 34}, {104, 46}}};
            // A frond is a closed leaf from the crown to its tip and back. Both curves bend
            // halfway across, one 10 above the tip and the other 2 above it, and that difference
            // of 8 gives the leaf its thickness.
            for (const auto& fr : fronds) {
                f.push_back(stage::path(
                    {{stage::PathOp::Move, {86, 35}, {}, {}},
                     {stage::PathOp::Quad, {(86 + fr[0]) / 2, fr[1] - 10}, {fr[0], fr[1]}, {}},
                     {stage::PathOp::Quad, {(86 + fr[0]) / 2, fr[1] - 2}, {86, 37}, {}},
                     {stage::PathOp::Close, {}, {}, {}}},
                    stage::solid(0x2E8B3E)));
            }
            // This dot covers the place where the fronds start and end, between (86, 35) and (86,
            // 37), so it has to be drawn after them.
            f.push_back(stage::ellipse(83, 32, 7, 7, stage::solid(0x6B3F1F)));
            f.push_back(stage::rect(5, 5, kFlagW - 10, kFlagH - 10, std::nullopt,
                                    stage::pen(0xF2C14E, 1.5, 0.8)));
            break;
        }
        case 8: {  // Bangladesh
            f.push_back(stage::rect(0, 0, kFlagW, kFlagH, stage::solid(0x006A4E)));
            f.push_back(stage::ellipse(37.5, 20, 60, 60, stage::solid(0xF42A41)));
            break;
        }
        case 9: {  // Netherlands
            f = stripes({0xAE1C28, 0xFFFFFF, 0x21468B}, true);
            break;
        }
        default:
            break;
    }
    return f;
}

// A flag on a little shadowed card with a sheen, named e.g. ausLeft_mc.
std::shared_ptr<stage::Clip> flag(const std::string& name, int team, double x, double y) {
    auto c = stage::clip(name);
    c->setPosition(x, y);
    // Everything goes into one list from back to front: the shadow, offset by (4, 6), then the
    // art, the sheen and the border. The border comes last and so also covers what slightly
    // overruns the flag's edge.
    std::vector<Primitive> items{stage::rect(4, 6, kFlagW, kFlagH, dark(0.45))};
    for (Primitive& p : flagArt(team)) items.push_back(std::move(p));
    // The sheen fades from white at 0.28 to fully clear over the top half, so no edge shows at
    // mid-height. The fields are filled by position and must follow the order in which Primitive
    // declares them.
    items.push_back(stage::Primitive{
        stage::Primitive::Rect,
        {0, 0, kFlagW, kFlagH / 2},
        0,
        {},
        {},
        stage::Fill{0xFFFFFF, 1,
                    stage::LinearGradient{
                        {0, 0}, {0, kFlagH / 2}, {{0, 0xFFFFFF, 0.28}, {1, 0xFFFFFF, 0}}}},
        std::nullopt});
    items.push_back(stage::rect(0, 0, kFlagW, kFlagH, std::nullopt, stage::pen(colour::kGold, 2)));
    c->add(decor(std::move(items)));
    return c;
}

// --- weather icons ---------------------------------------------------------------------------

std::vector<Primitive> cloud(double x, double y, double w, double h, Rgb top, Rgb bottom) {
    // The four parts share one gradient that spans the whole cloud from y to y + h. Shaded one by
    // one, the puffs would each run from light to dark and their outlines would show where they
    // overlap.
    const stage::Fill fill = stage::vertical(y, y + h, top, bottom);
    return {
        stage::ellipse(x, y + h * 0.38, w * 0.42, h * 0.62, fill),
        stage::ellipse(x + w * 0.22, y, w * 0.5, h * 0.82, fill),
        stage::ellipse(x + w * 0.52, y + h * 0.24, w * 0.46, h * 0.72, fill),
        stage::roundRect(x + w * 0.12, y + h * 0.5, w * 0.78, h * 0.5, h * 0.25, fill),
    };
}

std::vector<Primitive> sun(double cx, double cy, double r) {
    std::vector<Primitive> s;
    for (int i = 0; i < 12; ++i) {
        // Rays sit 30 degrees apart, with bases at 1.2 r and tips at 1.65 r, so the picture
        // reaches well beyond the disc: with r = 20 it extends 33 from the centre. Leave that room
        // when placing it.
        const double a = i * 30 * 3.14159265358979323846 / 180.0;
        s.push_back(
            stage::polygon({{cx + r * 1.2 * std::cos(a - 0.13), cy + r * 1.2 * std::sin(a - 0.13)},
                            {cx + r * 1.65 * std::cos(a), cy + r * 1.65 * std::sin(a)},
                            {cx + r * 1.2 * std::cos(a + 0.13), cy + r * 1.2 * std::sin(a + 0.13)}},
                           stage::solid(0xFFC83D)));
    }
    s.push_back(stage::ellipse(cx - r, cy - r, 2 * r, 2 * r,
                               stage::vertical(cy - r, cy + r, 0xFFE98A, 0xF5A623),
                               stage::pen(0xFFF4C4, 1.5)));
    return s;
}

std::shared_ptr<stage::Clip> weatherIcon(const std::string& name, std::vector<Primitive> art,
                                         double x, double y) {
    auto c = stage::clip(name);
    c->setPosition(x, y);
    c->add(decor(std::move(art)));
    return c;
}

// --- match intro -----------------------------------------------------------------------------

struct FlagPair {
    const char* stem;
    int team;
};
// The stem is used for the clip's name alone and the number picks the picture. The entry "ire"
// thus shows drawing 9, the red, white and blue stripes. The order of entries doesn't matter for
// the display, since the flags of a side lie on the same spot and one is visible.
constexpr std::array<FlagPair, 10> kFlags{{{"aus", 0},
                                           {"eng", 1},
                                           {"ind", 2},
                                           {"nz", 3},
                                           {"pak", 4},
                                           {"sa", 5},
                                           {"sri", 6},
                                           {"wi", 7},
                                           {"ban", 8},
                                           {"ire", 9}}};
// The pair the art shows until the set-up picks the match's own.
constexpr int kShownLeft = 0, kShownRight = 4;

// Unlike the scoreboards, this panel isn't hidden at the end, so it is visible as soon as it has
// been built. It needs no veil, because its own night sky fills the stage.
void addIntro(Clip& root) {
    auto& p = root.add(panel("intro_mc"));
    // A floodlit stadium at night.
    std::vector<Primitive> scene{
        stage::rect(0, 0, 480, 800, stage::vertical(0, 800, 0x050C16, 0x16365A)),
        // The stands and the crowd.
        stage::path({{stage::PathOp::Move, {0, 610}, {}, {}},
                     {stage::PathOp::Quad, {240, 560}, {480, 610}, {}},
                     {stage::PathOp::Line, {480, 800}, {}, {}},
                     {stage::PathOp::Line, {0, 800}, {}, {}},
                     {stage::PathOp::Close, {}, {}, {}}},
                    stage::solid(0x0A1420)),
        // The outfield and the square.
        stage::ellipse(-140, 640, 760, 360, stage::vertical(640, 800, 0x2F8F38, 0x1A5A22)),
        stage::ellipse(-60, 680, 600, 260, std::nullopt, stage::pen(0xFFFFFF, 1.5, 0.25)),
        stage::polygon({{226, 660}, {254, 660}, {266, 800}, {214, 800}},
                       stage::solid(colour::kPitch)),
        stage::line({222, 690}, {258, 690}, stage::pen(0xFFFFFF, 1.5, 0.8)),
    };
    // Light towers in the top corners.
    for (const double x : {40.0, 440.0}) {
        scene.push_back(stage::rect(x - 2, 40, 4, 120, stage::solid(0x2A3A4C)));
        scene.push_back(stage::roundRect(x - 22, 22, 44, 22, 4, stage::solid(0x2A3A4C)));
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 2; ++j) {
                scene.push_back(
                    stage::ellipse(x - 19 + i * 10, 25 + j * 9, 8, 7, stage::solid(0xFFF6D8)));
            }
        }
        // Ten faint ovals are laid over one another, from radius 116 down to 26. At the lamps all
        // ten overlap and add up to about 0.15 of white, while the outermost ring alone gives
        // 0.016, so the glow fades outwards without a gradient.
        for (int ring = 10; ring >= 1; --ring) {
            const double r = 16.0 + ring * 10;
            scene.push_back(stage::ellipse(x - r, 33 - r * 0.8, 2 * r, 1.6 * r, light(0.016)));
        }
    }
    // Specks of the crowd under the lights.
    for (int i = 0; i < 60; ++i) {
        // Multiplying and taking the remainder scatters the specks without a random source, so the
        // crowd looks the same at each start. For i = 20, 740 % 470 = 270 and x = 276. As 37 and
        // 470 share no factor, the 60 specks have different x values.
        const double x = 6 + (i * 37) % 470;
        const double across = (x - 240) / 240;
        // Follows the curved top of the stands drawn above, which is at 610 on the sides and 585
        // in the middle, and then drops 6 to 31 below it. If that path changes, the 610 and the 25
        // must change with it, or specks will float in the sky.
        const double y = 610 - 25 * (1 - across * across) + 6 + (i * 53) % 26;
        scene.push_back(stage::ellipse(x, y, 3, 3, light(0.12 + (i % 4) * 0.05)));
    }
    p.add(decor(std::move(scene)));

    p.add(art({0, 40, 480, 20}, 14, colour::kMuted, true, Align::Centre, "TODAY'S MATCH"));
    p.add(field("introstage_txt", {0, 60, 480, 46}, 32, colour::kGold, true, Align::Centre,
                "Group Stage"));
    p.add(decor({stage::line({120, 114}, {360, 114}, stage::pen(colour::kGold, 1.5, 0.7))}));

    // The two flags: the batting side on the left, the bowling side on the right.
    const double fy = 140, leftX = 34, rightX = 296;
    // Ten flags are built for each side and stacked on one spot, so any pairing can be shown by
    // hiding one clip and showing another. The visible pair, 0 and 4, goes with the sample texts
    // "AUS" and "PAK" below.
    for (const FlagPair& f : kFlags) {
        auto& l = p.add(flag(std::string(f.stem) + "Left_mc", f.team, leftX, fy));
        if (f.team != kShownLeft) l.hide();
    }
    for (const FlagPair& f : kFlags) {
        auto& r = p.add(flag(std::string(f.stem) + "Right_mc", f.team, rightX, fy));
        if (f.team != kShownRight) r.hide();
    }
    p.add(decor({
        stage::ellipse(212, 162, 60, 60, dark(0.4)),
        stage::ellipse(210, 160, 60, 60, stage::vertical(160, 220, 0xFBE08A, 0xD99A1E),
                       stage::pen(0xFFF1C0, 2)),
    }));
    p.add(art({210, 160, 60, 60}, 24, colour::kPanelDeep, true, Align::Centre, "V"));
    p.add(field("teamname1_txt", {leftX, 252, kFlagW, 40}, 30, colour::kWhite, true, Align::Centre,
                "AUS"));
    p.add(field("teamname2_txt", {rightX, 252, kFlagW, 40}, 30, colour::kWhite, true, Align::Centre,
                "PAK"));
    p.add(art({leftX, 290, kFlagW, 18}, 14, colour::kMuted, true, Align::Centre, "BATTING"));
    p.add(art({rightX, 290, kFlagW, 18}, 14, colour::kMuted, true, Align::Centre, "BOWLING"));

    // The ground.
    p.add(art({0, 316, 480, 18}, 14, colour::kMuted, true, Align::Centre, "VENUE"));
    p.add(field("venue_txt", {0, 332, 480, 32}, 24, colour::kWhite, true, Align::Centre, "Mirpur"));

    // The conditions: the weather and how the pitch will play.
    const double cy = 384;
    p.add(card({14, cy, 452, 196}, 14));
    p.add(art({30, cy + 8, 200, 22}, 14, colour::kGold, true, Align::Left, "CONDITIONS"));
    const double wx = 40, wy = cy + 36;
    // The three icons share one place. This one stays visible and the other two are hidden below,
    // so whoever changes the weather has to hide the old icon as well as show the new one.
    p.add(weatherIcon("sunny_mc", sun(48, 38, 20), wx, wy));
    std::vector<Primitive> spells = sun(34, 28, 15);
    // The cloud's parts are appended after the sun's, which places the cloud in front of it. The
    // parts are moved out of a temporary list that isn't used again.
    for (Primitive& c : cloud(26, 30, 66, 42, 0xFFFFFF, 0xC9D4E0)) spells.push_back(std::move(c));
    auto& sunnySpells = p.add(weatherIcon("sunnyspells_mc", std::move(spells), wx, wy));
    // The dark cloud comes first, higher and to the right, and the paler one is added in front of
    // it, which gives the overcast picture its depth.
    std::vector<Primitive> grey = cloud(28, 6, 66, 42, 0x8A96A4, 0x5E6A78);
    for (Primitive& c : cloud(4, 26, 72, 46, 0xD2D9E2, 0x98A4B2)) grey.push_back(std::move(c));
    auto& overcast = p.add(weatherIcon("overcast_mc", std::move(grey), wx, wy));
    sunnySpells.hide();
    overcast.hide();
    p.add(art({160, cy + 46, 290, 20}, 14, colour::kMuted, true, Align::Left, "PITCH REPORT"));
    p.add(
        art({160, cy + 66, 290, 24}, 15, colour::kWhite, true, Align::Left, "Read the conditions"));
    p.add(art({160, cy + 90, 290, 20}, 14, colour::kMuted, false, Align::Left,
              "They decide how the ball behaves"));
    // The report's own inset, inside the card's gold edge on every side.
    p.add(decor({stage::roundRect(26, cy + 128, 428, 58, 10, dark(0.3),
                                  stage::pen(colour::kPanelLine, 1))}));
    // Wrapping is switched on through the style of the field just added, since textStyle() has no
    // argument for it. The box is 412 wide and 58 high, so a longer report can run over several
    // lines.
    p.add(field("TMStext_txt", {34, cy + 128, 412, 58}, 14, colour::kWhite, false, Align::Centre,
                "A true surface with even bounce for both sides.", kCondensed))
        .style()
        .wrap = true;

    p.add(decor({stage::roundRect(120, 740, 240, 36, 18, stage::solid(colour::kPanelDeep, 0.85),
                                  stage::pen(colour::kGold, 1.5))}));
    p.add(art({120, 740, 240, 36}, 15, colour::kWhite, true, Align::Centre,
              "Tap to start the match"));
}

// --- group fixtures --------------------------------------------------------------------------

struct Fixture {
    // The match number does two jobs: it is printed in the row's badge and it forms the name of
    // the result field.
    int number;
    int group;
    std::string_view first, second;
};
// The two groups are mixed here by match number, and addFixtures() picks out its own. Each group
// has ten matches, one for each pairing of its five teams. The order of entries is also the order
// of rows in a panel.
constexpr std::array<Fixture, 20> kFixtures{{
    {13, 2, "India", "Pakistan"},           {14, 1, "South Africa", "Sri Lanka"},
    {15, 1, "England", "New Zealand"},      {16, 2, "Australia", "Pakistan"},
    {17, 2, "India", "West Indies"},        {18, 1, "New Zealand", "South Africa"},
    {19, 1, "Sri Lanka", "Netherlands"},    {20, 2, "West Indies", "Bangladesh"},
    {21, 1, "South Africa", "Netherlands"}, {22, 1, "England", "Sri Lanka"},
    {23, 2, "Australia", "West Indies"},    {24, 2, "India", "Bangladesh"},
    {25, 1, "New Zealand", "Netherlands"},  {26, 1, "England", "South Africa"},
    {27, 2, "Pakistan", "Bangladesh"},      {28, 2, "India", "Australia"},
    {29, 1, "England", "Netherlands"},      {30, 1, "New Zealand", "Sri Lanka"},
    {31, 2, "Australia", "Bangladesh"},     {32, 2, "Pakistan", "West Indies"},
}};

// Draws one group's card at the given height. Ten rows are the most it holds: the last starts at
// 50 + 9 * 29.5 = 315.5 and ends at 344.5, while the card is 352 high.
void addFixtures(Clip& root, int group, double y) {
    auto& p = root.add(panel("fixturesGroup" + num(group) + "_mc", 10, y));
    p.add(card({0, 0, 460, 352}, 14));
    p.add(art({18, 6, 200, 36}, 20, colour::kGold, true, Align::Left, "GROUP " + num(group)));
    p.add(art({200, 6, 244, 36}, 14, colour::kMuted, true, Align::Right, "FIXTURES & RESULTS"));
    p.add(decor({stage::line({16, 44}, {444, 44}, stage::pen(colour::kGold, 1, 0.5))}));
    int row = 0;
    for (const Fixture& f : kFixtures) {
        // Skipping before row is raised keeps the rows close together and their tints alternating,
        // however the groups are mixed in the table.
        if (f.group != group) continue;
        const double ry = 50 + row * 29.5;
        // Here row counts from 0, so the even rows take the stronger tint. The first row then
        // looks the same as in the panels that count from 1 and pass the odd ones.
        p.add(rowBand({8, ry, 444, 29}, row % 2 == 0));
        p.add(decor({stage::roundRect(16, ry + 5, 40, 19, 9.5, stage::solid(colour::kPanelLine),
                                      stage::pen(colour::kGold, 1, 0.5))}));
        p.add(art({16, ry + 5, 40, 19}, 14, colour::kGold, true, Align::Centre, num(f.number)));
        p.add(art({66, ry, 240, 29}, 14, colour::kWhite, false, Align::Left,
                  std::string(f.first) + "  v  " + std::string(f.second)));
        // The name holds the match number and not the row or the group, such as match13_txt, so a
        // result can be written by number once the right group's panel is known. Until then it
        // shows "-".
        p.add(field("match" + num(f.number) + "_txt", {304, ry, 140, 29}, 14, colour::kGold, true,
                    Align::Right, "-"));
        ++row;
    }
}

void addFixtureNotes(Clip& root) {
    auto notes = stage::clip("fixtureNotes_mc");
    notes->setPosition(10, 740);
    notes->add(decor({
        stage::roundRect(2, 4, 460, 46, 23, dark(0.4)),
        stage::roundRect(0, 0, 460, 46, 23, stage::vertical(0, 46, 0x1F3D5E, colour::kPanelDeep),
                         stage::pen(colour::kGold, 1.5)),
        // A fingertip tapping.
        stage::ellipse(26, 9, 28, 28, std::nullopt, stage::pen(colour::kGold, 1.5, 0.5)),
        stage::ellipse(32, 15, 16, 16, std::nullopt, stage::pen(colour::kGold, 1.5, 0.8)),
        stage::ellipse(36, 19, 8, 8, stage::solid(colour::kGold)),
    }));
    notes->add(label({}, {60, 0, 380, 46}, textStyle(15, colour::kWhite, true, Align::Centre),
                     "Tap a panel to close it"));
    root.add(notes);
}

}  // namespace

// Uses default teams for the cards. The temporary lasts until the call returns, which is long
// enough because the other overload takes it by reference.
void addMatchPanels(stage::Clip& root) { addMatchPanels(root, figures::Teams{}); }

// The order of calls is the order under the root, so later panels lie over earlier ones and the
// fixtures end up above the intro. Only the event cards depend on teams; the other panels start
// from their sample texts.
void addMatchPanels(stage::Clip& root, const figures::Teams& teams) {
    addScorecardButton(root);
    addBattingScoreboard(root);
    addBowlingScoreboard(root);
    addCards(root, teams);
    addMatchSummary(root);
    addTables(root);
    addIntro(root);
    // The heights fit together: group 1 covers 12 to 364, group 2 covers 376 to 728 and the note
    // starts at 740, with gaps of 12 between them. None of the three is hidden here, so they are
    // on view from the start.
    addFixtures(root, 1, 12);
    addFixtures(root, 2, 376);
    addFixtureNotes(root);
}

}  // namespace core::art
