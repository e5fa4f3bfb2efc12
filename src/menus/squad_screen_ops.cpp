// The squad screen: the user's fifteen loaded afresh at every entry, two taps to swap slots,
// the player information panel, the eleven's check and the confirm.

#include <string>
#include <utility>

#include "core/game_controller.h"
#include "menus/menu_rules.h"
#include "menus/player_records.h"
#include "menus/squads.h"

namespace core {
namespace {

using stage::InputKind;

constexpr int kSlots = menus::kSquadSize;
// Slots 1 to kElevenSize form the playing side. Later slots are the reserves, which can be viewed
// and swapped but are skipped by pickedTeam and goToGame.
constexpr int kElevenSize = PerBatsman<int>::count;
constexpr int kBowlersNeeded = 6;

constexpr const char* kNeedBowlers = "You need 6 bowlers.";
constexpr const char* kNeedWicketkeeper = "You need a Wicket Keeper.";

std::string slotPath(int slot) {
    return "squad" + std::to_string(slot) + "_mc";
}

}  // namespace

void GameController::setUpSquadScreen() {
    openAdBar();

    // These are only starting values: once the chosen squad is loaded below, output2Textbox runs
    // pickedTeam, which recomputes both flags from the eleven.
    run.isBowlerBool = true;
    run.isWicketkeeperBool = true;
    stage_.at("messagebox_mc").hide();

    const Team& team = *teamAt(run.iLeague1);
    stage_.clipAt("logos_mc").gotoAndStop(team.index + 1);
    stage_.textAt("teamname_txt").setText(std::string(team.name) + " XI");

    // A mark left from an earlier visit would make the first tap swap at once, so the marks are
    // cleared on entry.
    makeUntrue();
    for (int slot = 1; slot <= kSlots; ++slot) {
        stage_.at(slotPath(slot))
            .bind(InputKind::Tap, "fl_MouseClickHandler" + std::to_string(slot),
                  [this, slot](const stage::InputEvent& tap) { fl_MouseClickHandler(slot, tap); });
    }

    // The records must be in place before output2Textbox runs below, because pickedTeam looks up
    // each name of the eleven in this list.
    run.batsmenList = menus::makePlayerRecords();

    // Bowler names are loaded for every team, but squad and ratings only for the one in iLeague1.
    // The run arrays count from 1 and the tables from 0, hence the minus ones: India's k = 1 reads
    // names[0], "S Parulekar".
    for (const Team& t : kTeams) {
        const menus::BowlerNames& names = *menus::bowlersOf(t.index);
        for (int k = 1; k <= menus::kBowlersPerTeam; ++k) {
            run.bowlerTeam[t.index][k] = std::string(names[static_cast<std::size_t>(k - 1)]);
        }
        if (t.index == run.iLeague1) {
            const menus::Squad& squad = *menus::squadOf(t.index);
            for (int slot = 1; slot <= kSlots; ++slot) {
                const menus::SquadSlot& s = squad[static_cast<std::size_t>(slot - 1)];
                run.squadArray[slot] = std::string(s.player);
                run.ratingArray[slot] = std::string(kRatingLevel(s.rating));
            }
            output2Textbox();
        }
    }

    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string n = std::to_string(slot);
        stage_.at("info" + n + "Button_btn")
            .bind(InputKind::Tap, "info" + n + "ButtonSelectData",
                  [this, slot](const stage::InputEvent& tap) { infoButtonSelectData(slot, tap); });
    }
    stage_.at("chosenButton_btn")
        .bind(InputKind::Tap, "goToGame", [this](const stage::InputEvent& tap) { goToGame(tap); });
    stage_.at("messagebox_mc")
        .bind(InputKind::Tap, "hideMessageBox",
              [this](const stage::InputEvent& tap) { hideMessageBox(tap); });
}

// --- slots and swaps --------------------------------------------------------------------------

void GameController::fl_MouseClickHandler(int slot, const stage::InputEvent&) {
    // The first tap only marks its slot; a second tap on another slot swaps the two. Tap 3, then
    // 12: the loop finds 3 still marked, clears both marks and exchanges 12 with 3. Tapping 3
    // twice skips itself in the loop, so 3 stays marked.
    run.selected[slot] = true;
    for (int other = 1; other <= kSlots; ++other) {
        if (other == slot || !run.selected[other]) continue;
        // Each rating goes with its player; with every mark clear, one tap makes one swap.
        makeUntrue();
        std::swap(run.squadArray[slot], run.squadArray[other]);
        std::swap(run.ratingArray[slot], run.ratingArray[other]);
        break;
    }
    output2Textbox();
}

void GameController::makeUntrue() {
    run.selected.fill(false);
}

void GameController::output2Textbox() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string n = std::to_string(slot);
        stage_.textAt(slotPath(slot) + ".squad" + n + "_txt").setText(run.squadArray[slot]);
    }
    // A swap can carry a bowler or the keeper between eleven and reserves, so the check is
    // repeated on every redraw.
    pickedTeam();
}

// --- the player information panel -------------------------------------------------------------

void GameController::infoButtonSelectData(int slot, const stage::InputEvent&) {
    findPlayer(slot);
}

void GameController::findPlayer(int slot) {
    const PlayerRecord* r = menus::findRecord(run.batsmenList, run.squadArray[slot]);
    // Without a matching record the panel keeps the text of the player shown before.
    if (!r) return;
    // The order here fixes the text fields: entry 0 fills info1Batsman_txt with the name, entry 5
    // fills info6Batsman_txt with the role.
    const std::string* lines[] = {&r->playerName,  &r->shirtNumber,  &r->countryCode,
                                  &r->battingHand, &r->bowlingStyle, &r->role};
    for (int k = 1; k <= 6; ++k) {
        stage_.textAt("info" + std::to_string(k) + "Batsman_txt").setText(*lines[k - 1]);
    }
}

// --- the eleven's check and the confirm -------------------------------------------------------

void GameController::pickedTeam() {
    int bowlers = 0;
    int wicketkeepers = 0;
    for (int slot = 1; slot <= kElevenSize; ++slot) {
        const PlayerRecord* r = menus::findRecord(run.batsmenList, run.squadArray[slot]);
        if (!r) continue;
        // The flag is text, so only the exact string "true" counts. The two tests are independent,
        // and one player may add to both totals.
        if (r->isBowler == "true") ++bowlers;
        if (r->role == "wicketkeeper") ++wicketkeepers;
    }
    run.isBowlerBool = bowlers >= kBowlersNeeded;
    run.isWicketkeeperBool = wicketkeepers >= 1;
}

void GameController::goToGame(const stage::InputEvent&) {
    // Skin colours are copied before the check, so a refused eleven writes them too; the next
    // confirm overwrites them for each player found. A slot without a record keeps its previous
    // colour.
    for (int slot = 1; slot <= kElevenSize; ++slot) {
        if (const PlayerRecord* r = menus::findRecord(run.batsmenList, run.squadArray[slot])) {
            run.skinColourBatsman[slot] = r->skinColour;
        }
    }
    // The flags come from the last pickedTeam run, so any new code that changes squadArray must
    // call output2Textbox or pickedTeam before a confirm.
    if (run.isBowlerBool && run.isWicketkeeperBool) {
        stage_.gotoScreen(MatchScreen);
        return;
    }
    // A line whose check passes keeps what it held: only the dismissal blanks the box.
    if (!run.isBowlerBool) {
        stage_.at("messagebox_mc").show();
        stage_.textAt("messagebox_mc.isBowler_txt").setText(kNeedBowlers);
    }
    if (!run.isWicketkeeperBool) {
        stage_.at("messagebox_mc").show();
        stage_.textAt("messagebox_mc.isWicketkeeper_txt").setText(kNeedWicketkeeper);
    }
}

void GameController::hideMessageBox(const stage::InputEvent&) {
    for (const char* line : {"isForeign_txt", "isBowler_txt", "isWicketkeeper_txt"}) {
        stage_.textAt(std::string("messagebox_mc.") + line).setText(" ");
    }
    stage_.at("messagebox_mc").hide();
}

}  // namespace core
