// Every text the game writes fits its box, at the house fonts, as the painter lays it out: each
// field that shows a player, a bowler, a team, a venue or a number is given the widest value
// the game can put there, and nothing of it may be cut. A field that does not fit at its own
// size may be drawn smaller, down to the painter's floor, and no further.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_controller.h"
#include "core/types.h"
#include "menus/player_records.h"
#include "menus/squads.h"
#include "render/text_layout.h"
#include "scoring/rules.h"
#include "stage/node.h"
#include "stage/stage.h"
#include "tournament/tables.h"

namespace {

using Values = std::vector<std::string>;

Values playerNames() {
    Values v;
    for (const core::PlayerRecord& r : menus::makePlayerRecords()) v.push_back(r.playerName);
    return v;
}

Values bowlerNames() {
    Values v;
    for (int t = 0; t < core::kTeamCount; ++t) {
        for (std::string_view name : *menus::bowlersOf(t)) v.emplace_back(name);
    }
    return v;
}

// Every team of both competitions (the two play the same ten teams), by `part`.
Values teams(std::string_view core::Team::*part, std::string_view after = {}) {
    Values v;
    for (const core::Team& t : core::kTeams) v.push_back(std::string(t.*part) + std::string(after));
    return v;
}

Values venues() {
    Values v{std::string(tournament::kKnockOutVenue)};
    for (const auto& c : tournament::kTeamConstants) v.emplace_back(c.venue);
    return v;
}

// Line `k` (1..6) of the player panel: the record's name, shirt, country, hand, bowling, role.
Values recordLine(int k) {
    Values v;
    for (const core::PlayerRecord& r : menus::makePlayerRecords()) {
        const std::string* lines[] = {&r.playerName,  &r.shirtNumber,  &r.countryCode,
                                      &r.battingHand, &r.bowlingStyle, &r.role};
        v.push_back(*lines[k - 1]);
    }
    return v;
}

// The widest of `values` in the field's own font.
std::string widest(const stage::Text& field, const Values& values) {
    const QFontMetricsF fm(render::fontOf(field.style(), qRound(field.style().size)));
    std::string best;
    double most = -1;
    for (const std::string& v : values) {
        const double w = fm.horizontalAdvance(QString::fromStdString(v));
        if (w > most) most = w, best = v;
    }
    return best;
}

// What a field may be given, worked out for that field.
using Source = std::function<Values(const stage::Text&)>;

Source any(Values values) {
    return [values](const stage::Text&) { return values; };
}

// A heading made of two names: a line of text is as wide as its words and the spaces between
// them, so the widest pair is the widest of each side.
Source pair(Values first, std::string join, Values second) {
    return [=](const stage::Text& field) {
        return Values{widest(field, first) + join + widest(field, second)};
    };
}

// Numbers are drawn in DejaVu Sans's figures, all of one width: the most digits a field can
// hold stand for every value it can show.
const Values kRuns{"888"};  // a total, a score, balls faced, a target, a fall of wicket
const Values kWickets{"10"};
const Values kOvers{"20"};
const Values kFewDigits{"88"};       // balls of an over, a bowler's overs and maidens, a countdown
const Values kStrikeRate{"888.88"};  // runs per hundred balls, to two places (at most 600)
const Values kRate{"888.8"};         // runs per over, to one place
const Values kTableDifference{"-88.88"};

struct Rule {
    std::vector<int> screens;
    const char* path;  // a pattern over the dotted path from the screen's root
    Source values;
};

std::vector<Rule> rules() {
    const Values players = playerNames(), bowlers = bowlerNames();
    Values batsmanAndBowler = players;
    batsmanAndBowler.insert(batsmanAndBowler.end(), bowlers.begin(), bowlers.end());
    Values venueWeather;
    for (const std::string& v : venues()) {
        for (std::string_view w : core::kWeather.texts)
            venueWeather.push_back(v + ", " + std::string(w));
    }
    Values chase;
    for (const std::string& t : teams(&core::Team::name))
        chase.push_back(t + " require 888 off 888 balls");
    Values captions;
    for (int g = 1; g <= tournament::kFinal; ++g) {
        if (const auto c = tournament::stageCaption(g)) captions.emplace_back(*c);
    }
    return {
        // The squad screen.
        {{2, 3}, R"(teamname_txt)", any(teams(&core::Team::name, " XI"))},
        {{2, 3}, R"(squad\d+_mc\.squad\d+_txt)", any(players)},
        {{2, 3}, R"(info1Batsman_txt)", any(recordLine(1))},
        {{2, 3}, R"(info2Batsman_txt)", any(recordLine(2))},
        {{2, 3}, R"(info3Batsman_txt)", any(recordLine(3))},
        {{2, 3}, R"(info4Batsman_txt)", any(recordLine(4))},
        {{2, 3}, R"(info5Batsman_txt)", any(recordLine(5))},
        {{2, 3}, R"(info6Batsman_txt)", any(recordLine(6))},
        // The match screen: the pre-ball panel and the score box.
        {{4}, R"(PressToPlay_txt)", pair(players, " to face ", bowlers)},
        {{4}, R"(number_txt)", any(recordLine(2))},
        {{4}, R"(Timer_txt)", any(kFewDigits)},
        {{4},
         R"(outcome_txt)",
         [](const stage::Text&) {
             Values v{"Wide. Still Free Hit Next Ball", "No Ball. Free Hit On Next Ball",
                      "Four LegByes scored"};
             for (int runs : {0, 1, 2, 3, 4, 6})
                 v.push_back("Batsman scored " + std::string(scoring::runsWord(runs)));
             return v;
         }},
        {{4},
         R"((over|batsmanstotalscore|widetotalscore|byetotalscore|legbyetotalscore)_txt)",
         any(kRuns)},
        {{4}, R"(scoreBox_mc\.abrTeamName(Batting|Bowling)_mc)", any(teams(&core::Team::code))},
        {{4}, R"(scoreBox_mc\.(totalscore|target)_txt)", any(kRuns)},
        {{4}, R"(scoreBox_mc\.totalwickets_txt)", any(kWickets)},
        {{4}, R"(scoreBox_mc\.runstoget_txt)", any(chase)},
        // The scoreboards and the summary.
        {{4},
         R"((scoreboardBatting|scoreboardBowling|matchsummary)_mc\.scoreboardTeamName(Batting|Bowling)_mc)",
         any(teams(&core::Team::nameUpper))},
        {{4}, R"(scoreboardBatting_mc\.venueandweather_txt)", any(venueWeather)},
        {{4}, R"(scoreboardBatting_mc\.scoreboardBatsman\d+_txt)", any(players)},
        {{4}, R"(scoreboardBatting_mc\.scoreboardBowler\d+_txt)", any(bowlers)},
        {{4}, R"(scoreboardBatting_mc\.scoreboardbatsmans\d+total(score|balls)_txt)", any(kRuns)},
        {{4}, R"(scoreboardBatting_mc\.batsmans\d+StrikeRate_txt)", any(kStrikeRate)},
        {{4}, R"(scoreboardBatting_mc\.partnershipInfo_txt)", pair(players, " and ", players)},
        {{4},
         R"((scoreboardBatting|scoreboardBowling|matchsummary)_mc\.(partnershipTotal|scoreboardtotalscore|target)_txt)",
         any(kRuns)},
        {{4},
         R"((scoreboardBatting|scoreboardBowling|matchsummary)_mc\.(totalwickets|targetWickets)_txt)",
         any(kWickets)},
        {{4}, R"((scoreboardBatting|matchsummary)_mc\.over_txt)", any(kOvers)},
        {{4}, R"((scoreboardBatting|matchsummary)_mc\.totalballs_txt)", any(kFewDigits)},
        {{4}, R"(scoreboardBatting_mc\.(requiredrr_txt|mytext))", any(kRate)},
        {{4}, R"(scoreboardBatting_mc\.scoreboard(wide|nb|bye|legbye)totalscore_txt)", any(kRuns)},
        {{4}, R"(scoreboardBowling_mc\.pos\d+Bowler_txt)", any(bowlers)},
        {{4},
         R"(scoreboardBowling_mc\.(totalballsBowler\d+|overBowler\d+|pos\d+MDNS)_txt)",
         any(kFewDigits)},
        {{4}, R"(scoreboardBowling_mc\.pos\d+(RunsAg)_txt)", any(kRuns)},
        {{4}, R"(scoreboardBowling_mc\.pos\d+Wickets_txt)", any(kWickets)},
        {{4}, R"(scoreboardBowling_mc\.pos\d+Economy_txt)", any(kRate)},
        {{4},
         R"(scoreboardBowling_mc\.(fallofWkt\d+|scorePerOver\d+|totalFours|totalSixes)_txt)",
         any(kRuns)},
        {{4}, R"(matchsummary_mc\.pos\d+Batsman_txt)", any(players)},
        {{4}, R"(matchsummary_mc\.pos\d+Bowler_txt)", any(bowlers)},
        {{4}, R"(matchsummary_mc\.pos\d+Runs_txt)", any(kRuns)},
        {{4}, R"(matchsummary_mc\.pos\d+Wickets_txt)", any(kWickets)},
        {{4}, R"(matchsummary_mc\.matchsummarystage_txt)", any(captions)},
        {{4}, R"(matchsummary_mc\.winner_txt)", any({"Batting Team Wins!", "Bowling Team Wins!"})},
        // The match intro, the fixtures and the tables.
        {{4}, R"(intro_mc\.teamname[12]_txt)", any(teams(&core::Team::code))},
        {{4}, R"(intro_mc\.venue_txt)", any(venues())},
        {{4}, R"(intro_mc\.introstage_txt)", any(captions)},
        {{4}, R"(fixturesGroup[12]_mc\.match\d+_txt)", any(teams(&core::Team::code, " Wins"))},
        {{4}, R"(table_mc\.pos\dTeamGroup[12]_txt)", any(teams(&core::Team::name))},
        {{4}, R"(table_mc\.pos\d(Pts|Gms|Wins|Lost)Group[12]_txt)", any(kFewDigits)},
        {{4}, R"(table_mc\.pos\dGlDifGroup[12]_txt)", any(kTableDifference)},
        // The cards.
        {{4}, R"((out|celebration)_mc\.(outBatsman1|celBatsman1)_txt)", any(players)},
        {{4},
         R"(out_mc\.outBowler1_txt)",
         [bowlers](const stage::Text&) {
             Values v;
             for (const std::string& b : bowlers) v.push_back("b " + b);
             return v;
         }},
        {{4}, R"(partnership_mc\.partnershipBatsman[12]_mc)", any(players)},
        {{4},
         R"((out|celebration|partnership)_mc\.(outbatsmans1totalscore|celbatsmanstotalscore|totalscore|totalFours|totalSixes)_txt)",
         any(kRuns)},
        {{4}, R"(out_mc\.totalwickets_txt)", any(kWickets)},
        // The winners' screens.
        {{5, 6}, R"(victory_mc\.victory1_txt)", any(teams(&core::Team::name))},
    };
}

struct Walked {
    std::string path;
    stage::Text* text;
};

void texts(stage::Node& node, const std::string& path, std::vector<Walked>& out) {
    if (node.kind() == stage::NodeKind::Text)
        out.push_back({path, static_cast<stage::Text*>(&node)});
    int i = 0;
    for (const auto& child : node.children()) {
        const std::string name = child->name().empty() ? "#" + std::to_string(i) : child->name();
        texts(*child, path.empty() ? name : path + "." + name, out);
        ++i;
    }
}

std::string described(const std::string& path, const stage::Text& t, const render::TextLayout& l) {
    std::ostringstream s;
    s << "\n  " << path << " \"" << t.text() << "\": " << l.lines.width() << " wide at "
      << l.pixelSize << " px in a box " << t.box().w << " wide";
    return s.str();
}

// Every text of a screen as it stands on entry, and every field the game writes given each
// value it can hold.
TEST(TextFit, EveryFieldHoldsTheWidestValueItCanShow) {
    const std::vector<Rule> all = rules();
    std::vector<QRegularExpression> patterns;
    for (const Rule& r : all)
        patterns.emplace_back(QRegularExpression::anchoredPattern(QString::fromLatin1(r.path)));
    std::vector<int> used(all.size(), 0);
    std::string cut;
    for (int screen = 1; screen <= 6; ++screen) {
        stage::Stage stage;
        core::GameController game{stage};
        stage.gotoScreen(screen);
        std::vector<Walked> fields;
        texts(stage.root(), "", fields);
        for (const Walked& f : fields) {
            stage::Text& t = *f.text;
            if (t.style().wrap) continue;  // pitch reports and comments break onto more lines
            Values values{t.text()};
            for (std::size_t r = 0; r < all.size(); ++r) {
                const auto& on = all[r].screens;
                if (std::find(on.begin(), on.end(), screen) == on.end() ||
                    !patterns[r].match(QString::fromStdString(f.path)).hasMatch())
                    continue;
                ++used[r];
                const Values more = all[r].values(t);
                values.insert(values.end(), more.begin(), more.end());
                break;
            }
            for (const std::string& v : values) {
                t.setText(v);
                const render::TextLayout l = render::measureText(t);
                if (!l.fits) cut += described(std::to_string(screen) + ":" + f.path, t, l);
            }
        }
    }
    EXPECT_TRUE(cut.empty()) << "cut at their boxes:" << cut;
    for (std::size_t r = 0; r < all.size(); ++r) {
        EXPECT_GT(used[r], 0) << "no field of screen " << all[r].screens.front() << " is "
                              << all[r].path;
    }
}

// The game's intro menu shows its settings' lists in the menu's displays.
TEST(TextFit, TheMenuShowsEverySetting) {
    stage::Stage stage;
    core::GameController game{stage};
    stage.gotoScreen(1);
    const core::RunState& run = game.run;
    const std::pair<const char*, const Values*> displays[] = {
        {"league1Display_txt", &run.leagueArray},
        {"league2Display_txt", &run.overSelectionArray},
        {"zetDisplay_txt", &run.ardentiaArray},
        {"gameDisplay_txt", &run.gameArray},
        {"difficultyDisplay_txt", &run.difficultyArray},
    };
    std::vector<Walked> fields;
    texts(stage.root(), "", fields);
    for (const auto& [name, list] : displays) {
        int found = 0;
        for (const Walked& f : fields) {
            if (!f.path.ends_with(name)) continue;
            ++found;
            for (const std::string& v : *list) {
                f.text->setText(v);
                const render::TextLayout l = render::measureText(*f.text);
                EXPECT_TRUE(l.fits) << described(f.path, *f.text, l);
            }
        }
        EXPECT_GT(found, 0) << name;
    }
}

}  // namespace
