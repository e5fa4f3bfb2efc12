/*
 * Lays out the screen for choosing the eleven: fifteen player slots with an info badge each, a
 * player panel and a note of the rules beside them, a header with the team's shield, a confirm
 * button and a hidden message box. `buildSquadScreen` makes the root and passes it to the `add...`
 * helpers, which stack their children on what is already there, so the backdrop goes first and the
 * message box last. The layout constants and `slotTop` keep slots, badges and headings aligned. No
 * input is handled here; the texts are placeholders, and named elements can be reached by path.
 */
#include <string>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "core/types.h"

namespace core::art {
namespace {

using stage::Primitive;

// --- the team emblems ---------------------------------------------------------------------------
// Our own shields, one per team: the team's two colours in a simple heraldic pattern with its
// code on a plaque. They stand for the teams of this game only.

enum class Pattern { Chevron, Cross, Band, Halves, Sash, Disc };

// `field` fills the whole shield and `charge` colours the pattern laid over it, so the two need
// enough contrast to be told apart.
struct Emblem {
    stage::Rgb field;
    stage::Rgb charge;
    Pattern pattern;
};

// In team index order, Australia first.
constexpr Emblem kEmblems[kTeamCount] = {
    {0x1F6B3A, 0xF2C14E, Pattern::Chevron},  // Australia
    {0x1C2F6B, 0xD0263A, Pattern::Cross},    // England
    {0x1E5BC6, 0xF28C28, Pattern::Band},     // India
    {0x161616, 0xC4CBD3, Pattern::Halves},   // New Zealand
    {0x0E6B3B, 0xF4F4F4, Pattern::Sash},     // Pakistan
    {0x0B6E4F, 0xFFC72C, Pattern::Chevron},  // South Africa
    {0x1B3F8B, 0xF5B800, Pattern::Band},     // Sri Lanka
    {0x7A1F2B, 0xF2B134, Pattern::Halves},   // West Indies
    {0x006A4E, 0xE03A3E, Pattern::Disc},     // Bangladesh
    {0xF36C21, 0x1C2F6B, Pattern::Sash},     // Netherlands
};

// The coordinates in `charges` and the plaque in `emblem` are written out for this 64 by 76 size
// and do not follow a change made here.
constexpr double kShieldW = 64, kShieldH = 76;

// Clockwise from the top left, with the lower sides curving to a point at the bottom centre.
// `inset` draws the edges in but leaves the shoulders at y 36: with 3.5 the sides run at x 3.5 and
// 60.5 and the tip rises from 76 to 72.5.
std::vector<stage::PathOp> shieldOutline(double inset = 0) {
    using stage::PathOp;
    const double l = inset, r = kShieldW - inset, t = inset, mid = kShieldW / 2;
    return {{PathOp::Move, {l, t}},
            {PathOp::Line, {r, t}},
            {PathOp::Line, {r, 36}},
            {PathOp::Quad, {r, 62 - inset * 0.5}, {mid, kShieldH - inset}},
            {PathOp::Quad, {l, 62 - inset * 0.5}, {l, 36}},
            {PathOp::Close}};
}

// The pattern's figures, kept inside the shield (the gold rim drawn over them hides the rest).
std::vector<Primitive> charges(const Emblem& e) {
    using stage::PathOp;
    const auto c = stage::solid(e.charge);
    switch (e.pattern) {
        case Pattern::Chevron:
            return {stage::polygon({{2, 8}, {32, 26}, {62, 8}, {62, 20}, {32, 38}, {2, 20}}, c)};
        case Pattern::Cross:
            // The upright stops at y 72, short of the tip at 76, because the curved sides close in
            // to its 12 width at about y 73.
            return {stage::rect(26, 0, 12, 72, c), stage::rect(0, 14, 64, 12, c)};
        case Pattern::Band:
            return {stage::rect(0, 12, 64, 18, c)};
        case Pattern::Halves:
            // The right half repeats the curve of `shieldOutline()` exactly, so a change to that
            // outline must be made here too.
            return {stage::path({{PathOp::Move, {32, 0}}, {PathOp::Line, {64, 0}}, {PathOp::Line, {64, 36}},
                                 {PathOp::Quad, {64, 62}, {32, 76}}, {PathOp::Close}},
                                c)};
        case Pattern::Sash:
            // The corner at (0, 46) falls just outside the shield, whose left side has curved in
            // to about x 1.3 at that height; the rim covers it.
            return {stage::polygon({{40, 0}, {64, 0}, {64, 10}, {0, 46}, {0, 30}}, c)};
        case Pattern::Disc:
            return {stage::ellipse(17, 6, 30, 30, c)};
    }
    // Reached only by a value outside the enum; the shield then shows its plain field.
    return {};
}

// `team` indexes both tables unchecked, so it must lie in 0..kTeamCount - 1. The drop shadow is
// added first to lie beneath, and the code label last to lie on the plaque.
std::shared_ptr<stage::Clip> emblem(int team) {
    const Emblem& e = kEmblems[team];
    auto part = stage::clip(std::string("emblem") + std::string(kTeams[team].code));
    part->add(decor({stage::path(shieldOutline(), stage::solid(0x000000, 0.4))})).setPosition(3, 4);
    auto items = std::vector<Primitive>{stage::path(shieldOutline(), stage::solid(e.field))};
    // The loop keeps the returned vector alive until it ends, so its primitives can be moved out
    // rather than copied.
    for (Primitive& p : charges(e)) items.push_back(std::move(p));
    // A sheen fading down the upper half, and the gold rim on top of everything.
    items.push_back(stage::rect(3, 3, 58, 36,
                                stage::Fill{0xFFFFFF, 1,
                                            stage::LinearGradient{{0, 3}, {0, 39},
                                                                  {{0, 0xFFFFFF, 0.2}, {1, 0xFFFFFF, 0}}}}));
    // The rim has to follow the charges: its stroke of 3 straddles the outline, 1.5 to each side,
    // and hides their overhanging edges.
    items.push_back(stage::path(shieldOutline(), std::nullopt, stage::pen(colour::kGold, 3)));
    items.push_back(stage::path(shieldOutline(3.5), std::nullopt, stage::pen(0x000000, 1, 0.3)));
    items.push_back(stage::roundRect(8, 42, 48, 20, 5, stage::solid(0x0A1826, 0.85),
                                     stage::pen(colour::kGold, 1, 0.8)));
    part->add(decor(std::move(items)));
    part->add(label({}, {8, 42, 48, 20}, textStyle(14, colour::kWhite, true, stage::Align::Centre),
                    std::string(kTeams[team].code)));
    return part;
}

// One frame per team, in team index order; each shows that team's shield alone.
std::shared_ptr<stage::Clip> logos(double x, double y) {
    auto c = stage::clip("logos_mc");
    c->setPosition(x, y);
    std::vector<stage::Frame> frames;
    for (int team = 0; team < kTeamCount; ++team) {
        auto part = emblem(team);
        // The frame refers to its shield by name, which is read here before `part` is moved into
        // the clip on the next line.
        frames.push_back(stage::Frame{{stage::Placement{part->name()}}, false, true});
        c->add(std::move(part));
    }
    c->setFrames(std::move(frames));
    return c;
}

// --- layout ----------------------------------------------------------------------------------

constexpr int kSlots = 15;
constexpr int kEleven = 11;
// A slot 30 high on a pitch of 34 leaves 4 between neighbours.
constexpr double kSlotX = 8, kSlotW = 234, kSlotH = 30, kSlotPitch = 34;
constexpr double kElevenTop = 130;
// 130 + 11 * 34 + 28 = 532; the extra 28 makes room for the reserves heading.
constexpr double kReservesTop = kElevenTop + kEleven * kSlotPitch + 28;
constexpr double kSideX = 282, kSideW = 190;

// Takes the slot number from 1, not an index from 0. Slot 11 starts at 130 + 10 * 34 = 470, slot
// 12 opens the reserves at 532, and slot 15 ends at 664, just above the turf.
double slotTop(int n) {
    return n <= kEleven ? kElevenTop + (n - 1) * kSlotPitch : kReservesTop + (n - kEleven - 1) * kSlotPitch;
}

void addBackdrop(stage::Clip& root) {
    std::vector<Primitive> items{
        stage::rect(0, 0, 480, 800, stage::vertical(0, 800, 0x0A1522, 0x102338)),
        // The turf under the confirm button.
        stage::ellipse(-200, 668, 880, 300, stage::vertical(668, 800, 0x1E6A2A, 0x2F8A38)),
    };
    // Mown stripes that widen towards the viewer. `y` advances by the old height before `h` grows,
    // giving stripes at 700, 722, 750.6 and about 787.8; the last runs off the bottom edge.
    for (double y = 700, h = 10; y < 800; y += h * 2.2, h *= 1.3) {
        items.push_back(stage::rect(0, y, 480, h, stage::solid(0xFFFFFF, 0.05)));
    }
    // Header band.
    items.push_back(stage::rect(0, 0, 480, 100, shade({0, 0, 480, 100}, colour::kPanel, colour::kPanelDeep)));
    items.push_back(stage::rect(0, 100, 480, 2, stage::solid(colour::kGold)));
    items.push_back(stage::rect(0, 102, 480, 6, stage::solid(0x000000, 0.25)));
    root.add(decor(std::move(items)));
}

// Slots above 11 get the duller reserve colours. The name label is a child of the slot's panel, so
// its path goes through the panel, as in `squad3_mc.squad3_txt`.
void addSlot(stage::Clip& root, int n) {
    const bool reserve = n > kEleven;
    const std::string num = std::to_string(n);
    auto& slot = root.add(panel("squad" + num + "_mc", kSlotX, slotTop(n)));
    const stage::Rect box{0, 0, kSlotW, kSlotH};
    slot.add(decor({
        stage::roundRect(2, 3, kSlotW, kSlotH, 8, stage::solid(0x000000, 0.35)),
        stage::roundRect(0, 0, kSlotW, kSlotH, 8,
                         reserve ? shade(box, 0x1A2633, 0x111A24) : shade(box, 0x1B3652, colour::kPanelDeep),
                         stage::pen(reserve ? colour::kPanelLine : 0x3E6488, 1.2)),
        stage::ellipse(3, 3, 24, 24, reserve ? stage::solid(0x3A4A5C) : shade({0, 3, 0, 24}, 0xFFD977, 0xD9A437)),
    }));
    slot.add(label({}, {3, 3, 24, 24}, textStyle(14, reserve ? colour::kMuted : 0x1B1406, true,
                                                 stage::Align::Centre),
                   num));
    slot.add(label("squad" + num + "_txt", {33, 0, kSlotW - 37, kSlotH},
                   textStyle(14, reserve ? 0xD5DEE8 : colour::kWhite, !reserve), "Player " + num));
}

// The badge is added to the root beside the slot, not inside it, so the two can answer taps
// separately. It spans x 247 to 275, clear of the side column at 282.
void addInfoButton(stage::Clip& root, int n) {
    auto& badge = root.add(panel("info" + std::to_string(n) + "Button_btn", kSlotX + kSlotW + 5, slotTop(n) + 1));
    badge.add(decor({
        stage::ellipse(1, 2, 28, 28, stage::solid(0x000000, 0.35)),
        stage::ellipse(0, 0, 28, 28, shade({0, 0, 0, 28}, 0x4F86C6, 0x1D4E89), stage::pen(0xFFFFFF, 1.5, 0.75)),
    }));
    badge.add(label({}, {0, 0, 28, 28}, textStyle(17, colour::kWhite, true, stage::Align::Centre), "i"));
}

void addInfoPanel(stage::Clip& root) {
    static constexpr const char* kCaptions[] = {"NAME", "SHIRT", "COUNTRY", "BATS", "BOWLS", "ROLE"};
    constexpr double top = 120, rowPitch = 48;
    root.add(card({kSideX, top, kSideW, 356}, 12));
    root.add(label({}, {kSideX, top + 6, kSideW, 26}, textStyle(15, colour::kGold, true, stage::Align::Centre),
                   "Player info"));
    root.add(decor({stage::line({kSideX + 14, top + 34}, {kSideX + kSideW - 14, top + 34},
                                stage::pen(colour::kGold, 1, 0.5))}));
    // Caption `k` belongs to the field numbered `k + 1`: BATS, at index 3, heads
    // `info4Batsman_txt`. Reordering the captions alone would put values under the wrong headings.
    for (int k = 0; k < 6; ++k) {
        const double y = top + 42 + k * rowPitch;
        root.add(label({}, {kSideX + 10, y - 1.5, kSideW - 20, 18}, textStyle(14, colour::kGold, true), kCaptions[k]));
        root.add(label("info" + std::to_string(k + 1) + "Batsman_txt", {kSideX + 10, y + 15, kSideW - 16, 24},
                       textStyle(14, colour::kWhite), "-"));
    }
    root.add(label({}, {kSideX, top + 328, kSideW, 18}, textStyle(14, colour::kMuted, false, stage::Align::Centre),
                   "Tap i beside a player"));
}

// The card's wording is fixed text, so a change to the rules the eleven is checked against has to
// be repeated here. Its top at 490 leaves 14 below the info card, which ends at 476.
void addRulesNote(stage::Clip& root) {
    constexpr double top = 490;
    root.add(card({kSideX, top, kSideW, 170}, 12));
    root.add(label({}, {kSideX, top + 8, kSideW, 22}, textStyle(14, colour::kGold, true, stage::Align::Centre),
                   "YOUR XI NEEDS"));
    root.add(decor({
        stage::ellipse(kSideX + 18, top + 40, 14, 14, shade({0, top + 40, 0, 14}, 0xD8382E, 0x6E0E0B)),
        // Stumps and bails for the keeper.
        stage::line({kSideX + 20, top + 70}, {kSideX + 20, top + 84}, stage::pen(0xF3E3C3, 2)),
        stage::line({kSideX + 25, top + 70}, {kSideX + 25, top + 84}, stage::pen(0xF3E3C3, 2)),
        stage::line({kSideX + 30, top + 70}, {kSideX + 30, top + 84}, stage::pen(0xF3E3C3, 2)),
        stage::line({kSideX + 18, top + 68}, {kSideX + 32, top + 68}, stage::pen(0xF3E3C3, 2)),
        stage::line({kSideX + 14, top + 98}, {kSideX + kSideW - 14, top + 98}, stage::pen(colour::kPanelLine, 1)),
    }));
    root.add(label({}, {kSideX + 40, top + 36, kSideW - 44, 22}, textStyle(14, colour::kWhite, true), "6 bowlers"));
    root.add(label({}, {kSideX + 40, top + 65, kSideW - 44, 22}, textStyle(14, colour::kWhite, true),
                   "1 wicketkeeper"));
    const char* lines[] = {"Tap a player, then", "another, to swap", "them over."};
    for (int i = 0; i < 3; ++i) {
        root.add(label({}, {kSideX, top + 106.0 + i * 19, kSideW, 19},
                       textStyle(14, colour::kMuted, false, stage::Align::Centre), lines[i]));
    }
}

// Shown by the eleven's check over the whole screen; a tap anywhere on it closes it. Its three
// lines start blank because the check writes only the lines that fail.
void addMessageBox(stage::Clip& root) {
    auto& box = root.add(panel("messagebox_mc"));
    // This dimming sheet spans the full 480 by 800 and gives the panel an area that covers the
    // whole screen.
    box.add(decor({stage::rect(0, 0, 480, 800, stage::solid(0x02060B, 0.7))}));
    const stage::Rect face{50, 280, 380, 240};
    box.add(card(face, 16));
    // The warning triangle comes after the card because it straddles the card's top edge, from y
    // 254 to 306 against a face starting at 280.
    box.add(decor({
        stage::polygon({{240, 254}, {270, 306}, {210, 306}}, stage::solid(colour::kButtonOrange),
                       stage::pen(0xFFFFFF, 2)),
    }));
    box.add(label({}, {225, 270, 30, 34}, textStyle(24, colour::kWhite, true, stage::Align::Centre), "!"));
    box.add(label({}, {face.x, 314, face.w, 32}, textStyle(22, colour::kGold, true, stage::Align::Centre),
                  "Not ready yet"));
    const char* lines[] = {"isBowler_txt", "isWicketkeeper_txt", "isForeign_txt"};
    for (int i = 0; i < 3; ++i) {
        // `356.0` makes the sum a double; a plain int variable expression would be a narrowing
        // conversion inside the braces and would not compile.
        box.add(label(lines[i], {face.x + 10, 356.0 + i * 32, face.w - 20, 30},
                      textStyle(18, colour::kWhite, true, stage::Align::Centre), " "));
    }
    box.add(label({}, {face.x, 480, face.w, 24}, textStyle(14, colour::kMuted, false, stage::Align::Centre),
                  "Tap to close and change your XI"));
    // Hidden from the start, so a fresh screen opens without the box.
    box.hide();
}

}  // namespace

std::shared_ptr<stage::Clip> buildSquadScreen() {
    auto root = stage::clip("SquadScreen");
    addBackdrop(*root);
    root->add(logos(16, 12));
    root->add(label("teamname_txt", {96, 14, 372, 40}, textStyle(30, colour::kWhite, true), "Australia XI"));
    root->add(label({}, {96, 56, 372, 22}, textStyle(14, colour::kMuted), "Choose your eleven and batting order"));

    // Headings over the eleven and, between two rules, over the reserves.
    constexpr double span = kSlotW + 33, word = 104, rule = (span - word) / 2;
    root->add(label({}, {kSlotX, 110, span, 18}, textStyle(14, colour::kGold, true),
                    "PLAYING XI  \u00B7  BATTING ORDER"));
    // The span of 267 reaches from the slots' left edge to the badges' right edge. Taking 104 for
    // the word leaves rules of 81.5, from x 8 to 89.5 and from 193.5 to 275, at y 518, the middle
    // of the heading's box.
    root->add(decor({
        stage::line({kSlotX, kReservesTop - 14}, {kSlotX + rule, kReservesTop - 14}, stage::pen(colour::kGold, 1, 0.6)),
        stage::line({kSlotX + rule + word, kReservesTop - 14}, {kSlotX + span, kReservesTop - 14},
                    stage::pen(colour::kGold, 1, 0.6)),
    }));
    root->add(label({}, {kSlotX + rule, kReservesTop - 24, word, 20},
                    textStyle(14, colour::kGold, true, stage::Align::Centre), "RESERVES"));
    // Counts from 1 because the number goes into the element names as well as into `slotTop`.
    for (int n = 1; n <= kSlots; ++n) {
        addSlot(*root, n);
        addInfoButton(*root, n);
    }
    addInfoPanel(*root);
    addRulesNote(*root);
    root->add(captionButton("chosenButton_btn", {90, 690, 300, 60}, colour::kButtonGreen, "Confirm XI", 24));
    root->add(label({}, {0, 758, 480, 20}, textStyle(14, 0xD5E8D6, false, stage::Align::Centre),
                    "Confirm to walk out to the middle"));
    // Added after everything else so that, once shown, it lies over the slots and the confirm
    // button.
    addMessageBox(*root);
    return root;
}

}  // namespace core::art
