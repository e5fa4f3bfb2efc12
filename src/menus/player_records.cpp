/*
 * Holds the game's players as a compile-time table and turns them into the text records that the
 * rest of the game reads. The table uses small enums, numbers and views, so a wrong value in most
 * columns fails to compile; makeRecord then spells each row out as strings and works out the
 * country code and foreign flag from the team. makePlayerRecords runs it over the whole table in
 * table order and gives the caller a list of its own. findRecord searches such a list by name and
 * answers with a pointer into it, so that list has to stay alive and unchanged while the pointer
 * is in use.
 */
#include "menus/player_records.h"

#include <array>
#include <string>

#include "core/types.h"

namespace menus {
namespace {

// The enumerators count from 0 and pick the text in kHandText, so their order and the order of
// those texts must change together.
enum class Hand { Right, Left };
// The two mixed roles are separate values: BatsmanBowler and BowlerBatsman differ in which skill
// is named first, and they come out as different texts. The role says nothing certain about
// whether the player counts as a bowler; that is the `bowls` column.
enum class Role { Batsman, Bowler, BatsmanBowler, BowlerBatsman, Wicketkeeper };
// Kept as an enum, so that the table cannot hold a third spelling; kSkinText supplies the word
// that goes into the record.
enum class Skin { White, Brown };

// Right is 0 and takes the first text, Left is 1 and takes the second. Swapping the two words
// would still compile and would turn every player's hand round.
constexpr core::Texts<Hand, 2> kHandText{{"right", "left"}};
// Texts in the order of Role, so Wicketkeeper, with value 4, takes the fifth. A new role needs a
// text at the same position and a higher count. Three of the texts contain "bowler" and three
// contain "batsman", so code that looks for one role has to compare the whole text: a search for
// "bowler" would also find "batsman/bowler" and "bowler/batsman".
constexpr core::Texts<Role, 5> kRoleText{
    {"batsman", "bowler", "batsman/bowler", "bowler/batsman", "wicketkeeper"}};
// In the order of Skin, all in lower case. The record carries these exact words, so a reader of
// the record has to compare with the same spelling.
constexpr core::Texts<Skin, 2> kSkinText{{"white", "brown"}};

// One player as the table holds him. The country code and the foreign flag follow from the
// team, and the spare category copies the second one, so they are not stored.
struct Player {
    // The text findRecord matches against, so it must be unique in the table for every player to
    // be reachable: with two equal names only the earlier row would be found. The view points at a
    // string literal, which lives as long as the program, so nothing has to own it here.
    std::string_view name;
    int team;  // teamIndex
    // Independent of the arm named in the bowling style. The first row, for example, is
    // left-handed and has "Right-arm off break", so neither column can be worked out from the
    // other.
    Hand hand;
    bool bowls;  // counts as a bowler for the eleven; set player by player, not from the role
    // One of the style constants below. A real style does not mean that the player counts as a
    // bowler: the first row has an off break and `bowls` false, and several wicketkeepers have a
    // style as well.
    std::string_view bowlingStyle;
    // Not a key, even within one team: two players of the Sri Lanka squad both have 91, and two
    // Australians outside the squad both have 144. Use the name to tell players apart.
    int shirtNumber;
    // Goes into the record as text only; makeRecord derives no other value from it. Changing a
    // player's role therefore leaves `bowls` and both categories as they are, and those have to be
    // edited by hand if they should follow.
    Role role;
    core::BatsmanCategory category;     // competition entry 0
    core::BatsmanCategory categoryAlt;  // competition entry 1
    // Set player by player, because it does not follow from the team: the Australian, English and
    // South African rows contain both values.
    Skin skin;
};

// Short names for the table's columns.
constexpr int Aus = 0, Eng = 1, Ind = 2, Nz = 3, Pak = 4, Sa = 5, Sri = 6, Wi = 7, Ban = 8, Ned = 9;
// Rh and Lh are of type Hand, so the compiler rejects them in any other column. That protection is
// missing where two columns share a type: the team and the shirt number are both int, the name and
// the style are both string views, and the two categories are the same enum, so a swap between
// those compiles and shows up only in the game.
constexpr Hand Rh = Hand::Right, Lh = Hand::Left;
// The order inside the mixed names matters: BatBowl gives "batsman/bowler" and BowlBat gives
// "bowler/batsman". Bowl is the role and is easily confused with the `bowls` column, which can
// disagree with it: one bowler in the Pakistan squad has Bowl together with false.
constexpr Role Bat = Role::Batsman, Bowl = Role::Bowler, BatBowl = Role::BatsmanBowler,
               BowlBat = Role::BowlerBatsman, Wk = Role::Wicketkeeper;
// Each row gives two of these, the first for competition entry 0 and the second for entry 1. In
// most rows they are equal. L6 stands only in the first column and is paired with Top in the
// second, so such a player changes category with the competition. The wicketkeeper in Australia's
// squad slot 7 differs too, with Top first and L2 second. When a row is edited, decide on both
// columns, because neither is derived from the other.
constexpr core::BatsmanCategory Top = core::BatsmanCategory::TopOrder,
                                L2 = core::BatsmanCategory::LevelTwo,
                                L3 = core::BatsmanCategory::LevelThree,
                                L4 = core::BatsmanCategory::LevelFour,
                                L5 = core::BatsmanCategory::LevelFive,
                                L6 = core::BatsmanCategory::LevelSix;
// Short forms for the last column. They have the type Skin and not a text, so the word in the
// record can be changed in kSkinText alone without touching any row.
constexpr Skin White = Skin::White, Brown = Skin::Brown;

// The bowling styles, each in the wording the info panel shows.
constexpr std::string_view OffBreak = "Right-arm off break";
// Medium-fast and fast-medium are two different styles made of the same words, and both occur in
// the table. Mixing up MediumFast and FastMedium compiles, since both are plain string views.
constexpr std::string_view MediumFast = "Right-arm medium-fast";
// This text is also the beginning of "Right-arm medium-fast". A test for how a style starts would
// take one for the other, so styles need to be compared whole.
constexpr std::string_view Medium = "Right-arm medium";
// The arm in the wording is the bowling arm only: left-handed players have this style too, among
// them one of the Australians outside the squad.
constexpr std::string_view FastMedium = "Right-arm fast-medium";
// Also the beginning of "Right-arm fast-medium", so here too a match on the start of the text is
// not enough to recognise the style.
constexpr std::string_view Fast = "Right-arm fast";
// The only left-arm style that does not start with "Left-arm": the wording begins with "Slow" and
// has "left-arm" in lower case. Code that recognises left-arm bowlers by the start of the text
// would miss it.
constexpr std::string_view LeftArmOrthodox = "Slow left-arm orthodox";
// Names no arm, unlike the styles above it, so the arm cannot be read from this text.
constexpr std::string_view LegBreak = "Leg break";
// Writes "Legbreak" as one word, where the style above has "Leg break" as two. A search for "Leg
// break" therefore does not find this one, and the two stay distinct when compared.
constexpr std::string_view Googly = "Legbreak googly";
// The left-arm counterpart of FastMedium. The constant's name drops the word "Arm", but the text
// keeps it, as "Left-arm".
constexpr std::string_view LeftFastMedium = "Left-arm fast-medium";
// Differs from LeftFastMedium only in the order of the last two words, with the same risk of a
// silent mix-up in a row.
constexpr std::string_view LeftMediumFast = "Left-arm medium-fast";
// The beginning of "Left-arm fast-medium" as well. Two of the three rows that use it belong to
// right-handed players, which is another reason not to derive the style from the hand.
constexpr std::string_view LeftFast = "Left-arm fast";
// The beginning of "Left-arm medium-fast" as well. One of its two rows, in the West Indies squad,
// is a batsman with `bowls` true; the other, in the Pakistan squad, is a batsman with `bowls`
// false. The style is the same, so only the flag separates them.
constexpr std::string_view LeftMedium = "Left-arm medium";
// A word like the other styles, not an empty text, so a reader of the record has to compare with
// "none" to notice it. Every row that uses it has `bowls` false, and a new row should keep to
// that. The reverse does not hold: many rows with `bowls` false have a real style.
constexpr std::string_view NoStyle = "none";  // does not bowl at all

// clang-format off
constexpr std::array<Player, kPlayerCount> kPlayers{{
    // name                  team hand bowls  style          shirt role     cat  alt  skin
    // Australia, squad slots 1 to 15
    {"Hamish Trevallion",    Aus, Lh, false, OffBreak,        116, Bat,     L6,  Top, White},
    {"Bryce Kilgour",        Aus, Rh, true,  LegBreak,         50, BatBowl, Top, Top, White},
    {"Lachlan Penhaligon",   Aus, Rh, true,  LegBreak,         84, BatBowl, Top, Top, White},
    {"Dane Marrable",        Aus, Rh, true,  OffBreak,         47, BatBowl, L6,  Top, White},
    {"Corey Ashdown",        Aus, Rh, false, Medium,           48, Bat,     Top, Top, White},
    {"Fletcher Nankervis",   Aus, Rh, false, OffBreak,         31, Bat,     Top, Top, White},
    {"Jarrah Whitcombe",     Aus, Rh, false, NoStyle,          19, Wk,      Top, L2,  White},
    {"Angus Tregonning",     Aus, Rh, true,  Fast,             83, Bowl,    L3,  L3,  White},
    {"Brodie Quartermaine",  Aus, Lh, true,  LeftMediumFast,   75, Bowl,    L3,  L3,  White},
    {"Keegan Rowntree",      Aus, Rh, true,  LegBreak,         30, Bowl,    L3,  L3,  White},
    {"Tate Brinsmead",       Aus, Rh, true,  MediumFast,       65, Bowl,    L4,  L4,  White},
    {"Clancy Elphick",       Aus, Rh, true,  OffBreak,         39, BatBowl, L2,  L2,  White},
    {"Riley Thwaites",       Aus, Rh, false, LegBreak,         43, BatBowl, L2,  L2,  White},
    {"Heath Pettigrew",      Aus, Lh, true,  LeftArmOrthodox,  23, Bowl,    L3,  L3,  White},
    {"Oakley Fairweather",   Aus, Lh, false, OffBreak,         85, Bat,     Top, Top, White},
    // Australia, outside the squad
    {"Declan Kerslake",      Aus, Lh, true,  MediumFast,      191, Bowl,    L4,  L4,  White},
    {"Toby Vellacott",       Aus, Rh, true,  OffBreak,         90, BatBowl, Top, Top, White},
    {"Rhys Norgrove",        Aus, Rh, false, NoStyle,         144, Wk,      Top, Top, White},
    {"Harvey Galbraith",     Aus, Rh, false, NoStyle,          90, Wk,      Top, Top, White},
    {"Jed Colquhoun",        Aus, Rh, true,  OffBreak,         42, BatBowl, L2,  L2,  White},
    {"Lincoln Dunstan",      Aus, Lh, true,  FastMedium,       54, Bowl,    L4,  L4,  White},
    {"Hudson Bramwell",      Aus, Lh, true,  LeftMediumFast,   12, Bowl,    L4,  L4,  White},
    {"Darcy Ogilvie",        Aus, Rh, true,  LeftFast,         87, Bowl,    L4,  L4,  White},
    {"Zane Scanlon",         Aus, Lh, false, Medium,           25, Wk,      Top, Top, White},
    {"Ellis Jolliffe",       Aus, Lh, false, LeftArmOrthodox,  76, Bat,     Top, Top, White},
    {"Kieran Stavrakis",     Aus, Rh, false, OffBreak,        144, Bat,     Top, Top, White},
    {"Nathaniel Lindqvist",  Aus, Rh, false, LeftArmOrthodox,  72, Bat,     Top, Top, White},
    {"Beckett Harrod",       Aus, Rh, true,  MediumFast,       23, Bowl,    L4,  L4,  White},
    {"Jarrod Fenwick",       Aus, Lh, false, NoStyle,         132, Wk,      Top, Top, White},
    {"Cody Rudduck",         Aus, Rh, false, OffBreak,        199, Bat,     L2,  L2,  White},
    {"Sullivan Yeoman",      Aus, Lh, true,  LeftFastMedium,  180, BowlBat, L3,  L3,  White},
    {"Marcus Kinsella",      Aus, Rh, false, OffBreak,         36, Bat,     Top, Top, White},
    {"Wade Pemberton",       Aus, Rh, true,  Medium,          125, BatBowl, L2,  L2,  White},
    {"Tristan Dellamere",    Aus, Lh, false, LeftArmOrthodox, 169, Bat,     Top, Top, White},
    {"Nico Papadakis",       Aus, Rh, false, NoStyle,          22, Wk,      Top, Top, White},
    {"Devan Rajapillai",     Aus, Rh, true,  LegBreak,        190, BatBowl, Top, Top, Brown},
    // England, squad slots 1 to 15
    {"Oliver Ashby-Crane",   Eng, Rh, false, OffBreak,         16, Bat,     Top, Top, White},
    {"Barnaby Whitlock",     Eng, Lh, false, OffBreak,         34, Bat,     Top, Top, White},
    {"Rupert Calloway",      Eng, Rh, true,  Medium,           98, BatBowl, Top, Top, White},
    {"Freddie Marchbank",    Eng, Rh, false, Medium,           49, Bat,     L6,  Top, White},
    {"Alfie Thistlewood",    Eng, Rh, false, NoStyle,          63, Wk,      L2,  L2,  White},
    {"Kabir Linacre",        Eng, Rh, true,  LegBreak,         64, BatBowl, Top, Top, Brown},
    {"Harold James Pennock", Eng, Rh, true,  LeftFast,         21, Bowl,    L3,  L3,  White},
    {"Sameer Dunthorne",     Eng, Rh, true,  FastMedium,       85, BowlBat, L3,  L3,  Brown},
    {"George Edwin Tapsell", Eng, Rh, true,  FastMedium,       87, Bowl,    L3,  L3,  White},
    {"Jasper Fullbrook",     Eng, Rh, true,  FastMedium,       56, Bowl,    L4,  L4,  White},
    {"Milo Hartnell",        Eng, Rh, true,  MediumFast,       19, Bowl,    L4,  L4,  White},
    {"Edmund Charlesworth",  Eng, Rh, false, OffBreak,         52, Bat,     Top, Top, White},
    {"Piers Rackham",        Eng, Rh, false, OffBreak,         42, Wk,      Top, Top, White},
    {"Ralph Whinney",        Eng, Rh, true,  LeftArmOrthodox,  84, Bowl,    L4,  L4,  White},
    {"Hugo Stainforth",      Eng, Rh, true,  OffBreak,        100, Bowl,    L4,  L4,  White},
    // England, outside the squad
    {"Cedric Ormsby",        Eng, Lh, false, LeftArmOrthodox,  26, Bat,     L2,  L2,  White},
    // India, squad slots 1 to 15
    {"Aadesh Karandikar",    Ind, Rh, false, LegBreak,         76, Bat,     L6,  Top, Brown},
    {"Vikrant Sahasrabuddhe",Ind, Rh, false, OffBreak,        127, Bat,     Top, Top, Brown},
    {"Kaustubh Padgaonkar",  Ind, Rh, true,  OffBreak,         17, BatBowl, L6,  Top, Brown},
    {"Shaunak Ghatge",       Ind, Rh, true,  OffBreak,         70, BatBowl, Top, Top, Brown},
    {"Trilok Mirchandani",   Ind, Rh, false, OffBreak,          7, Bat,     L6,  Top, Brown},
    {"Anant Kirtane",        Ind, Rh, false, NoStyle,          85, Wk,      Top, Top, Brown},
    {"Gaurang Hebbar",       Ind, Rh, true,  Fast,             49, BowlBat, L3,  L3,  Brown},
    {"Sumedh Parulekar",     Ind, Rh, true,  LeftFastMedium,   15, BowlBat, L2,  L2,  Brown},
    {"Palash Dabholkar",     Ind, Lh, true,  OffBreak,         92, Bowl,    L3,  L3,  Brown},
    {"Omkar Vartak",         Ind, Rh, true,  FastMedium,       26, Bowl,    L4,  L4,  Brown},
    {"Lakshay Tipnis",       Ind, Rh, true,  OffBreak,         35, Bowl,    L4,  L4,  Brown},
    {"Devang Rajadhyaksha",  Ind, Lh, false, LegBreak,         88, Bat,     Top, Top, Brown},
    {"Hemant Zaveri",        Ind, Rh, true,  MediumFast,       18, BowlBat, L3,  L3,  Brown},
    {"Chaitanya Wagle",      Ind, Rh, true,  Fast,             82, Bowl,    L4,  L4,  Brown},
    {"Soham Bandekar",       Ind, Lh, true,  Fast,             25, Bowl,    L4,  L4,  Brown},
    // India, outside the squad
    {"Abhay Gadgil",         Ind, Rh, false, Medium,           21, Bat,     Top, Top, Brown},
    {"Achyut Nambiar",       Ind, Rh, false, Medium,           69, Bat,     Top, Top, Brown},
    {"Adarsh Kurup",         Ind, Rh, true,  MediumFast,       92, Bowl,    L3,  L3,  Brown},
    {"Advait Shenoy",        Ind, Lh, false, OffBreak,        185, Bat,     Top, Top, Brown},
    {"Akhil Barve",          Ind, Lh, false, LegBreak,        106, Bat,     Top, Top, Brown},
    {"Alok Sabnis",          Ind, Rh, false, NoStyle,         189, Bat,     Top, Top, Brown},
    {"Amogh Lele",           Ind, Lh, true,  LeftMediumFast,  187, Bowl,    L4,  L4,  Brown},
    {"Aniket Dalvi",         Ind, Rh, false, LegBreak,        161, Bat,     Top, Top, Brown},
    {"Anirudh Kini",         Ind, Rh, true,  OffBreak,        144, BatBowl, L2,  L2,  Brown},
    {"Ashwath Karanth",      Ind, Rh, false, OffBreak,         19, Bat,     Top, Top, Brown},
    {"Avinash Phadke",       Ind, Lh, true,  LeftFastMedium,  176, Bowl,    L3,  L3,  Brown},
    {"Bhargav Oza",          Ind, Rh, false, NoStyle,          84, Bat,     Top, Top, Brown},
    {"Chetan Mhatre",        Ind, Lh, true,  OffBreak,         63, Bowl,    L4,  L4,  Brown},
    {"Daksh Rastogi",        Ind, Lh, false, LeftArmOrthodox, 147, Bat,     Top, Top, Brown},
    {"Darshan Inamdar",      Ind, Rh, true,  OffBreak,        195, Bowl,    L5,  L5,  Brown},
    {"Eshaan Bhandarkar",    Ind, Rh, true,  OffBreak,        185, BatBowl, L2,  L2,  Brown},
    {"Gagan Saraf",          Ind, Rh, true,  Medium,          184, Bowl,    L4,  L4,  Brown},
    {"Girish Ranade",        Ind, Rh, false, OffBreak,         49, Bat,     Top, Top, Brown},
    {"Hitesh Amte",          Ind, Lh, false, OffBreak,        155, Bat,     Top, Top, Brown},
    {"Indrajit Lahiri",      Ind, Rh, false, Medium,           70, Bat,     Top, Top, Brown},
    {"Ishaan Ghoshal",       Ind, Rh, true,  MediumFast,       52, Bowl,    L4,  L4,  Brown},
    {"Jagdish Sathe",        Ind, Rh, true,  Fast,             88, Bowl,    L5,  L5,  Brown},
    {"Jatin Wadhwa",         Ind, Rh, true,  Medium,           14, BatBowl, Top, Top, Brown},
    {"Kailash Dhanuka",      Ind, Rh, true,  Googly,           40, Bowl,    L4,  L4,  Brown},
    {"Kartik Gokhale",       Ind, Rh, true,  Googly,           89, Bowl,    L4,  L4,  Brown},
    {"Keshav Upadhyay",      Ind, Lh, true,  Fast,            181, Bowl,    L4,  L4,  Brown},
    {"Mahesh Tambekar",      Ind, Lh, true,  MediumFast,       37, Bowl,    L3,  L3,  Brown},
    {"Mihir Chandorkar",     Ind, Lh, true,  LeftFastMedium,   23, Bowl,    L4,  L4,  Brown},
    {"Milind Purohit",       Ind, Rh, true,  MediumFast,       69, Bowl,    L4,  L4,  Brown},
    {"Nirav Kapadia",        Ind, Lh, false, LegBreak,        177, Bat,     Top, Top, Brown},
    {"Parth Agnihotri",      Ind, Lh, true,  OffBreak,         28, BatBowl, Top, Top, Brown},
    {"Pratik Shirke",        Ind, Rh, true,  Medium,           10, BatBowl, Top, Top, Brown},
    {"Puneet Garewal",       Ind, Rh, true,  OffBreak,         94, Bowl,    L4,  L4,  Brown},
    {"Rachit Mehrotra",      Ind, Rh, true,  LeftMediumFast,  103, BowlBat, L3,  L3,  Brown},
    {"Ranjit Panicker",      Ind, Rh, true,  LeftArmOrthodox, 187, Bowl,    L4,  L4,  Brown},
    {"Ronak Thakkar",        Ind, Lh, true,  MediumFast,       24, BowlBat, L2,  L2,  Brown},
    {"Samar Bakshi",         Ind, Rh, false, LegBreak,          7, Bat,     Top, Top, Brown},
    {"Sanket Talwar",        Ind, Lh, true,  MediumFast,       58, Bowl,    L5,  L5,  Brown},
    {"Shantanu Majumdar",    Ind, Rh, true,  FastMedium,      118, Bowl,    L3,  L3,  Brown},
    {"Shlok Sengupta",       Ind, Lh, false, Medium,           18, Bat,     Top, Top, Brown},
    {"Sudhir Swaminathan",   Ind, Rh, true,  MediumFast,      149, Bowl,    L3,  L3,  Brown},
    {"Tanmay Hegde",         Ind, Rh, false, NoStyle,         197, Wk,      L2,  L2,  Brown},
    {"Tushar Raghavan",      Ind, Lh, true,  LeftFastMedium,  117, Bowl,    L4,  L4,  Brown},
    {"Uday Bhardwaj",        Ind, Lh, true,  MediumFast,       60, Bowl,    L4,  L4,  Brown},
    {"Umang Srivastava",     Ind, Rh, false, NoStyle,         101, Wk,      Top, Top, Brown},
    {"Utkarsh Deshmane",     Ind, Rh, true,  MediumFast,      170, Bowl,    L4,  L4,  Brown},
    {"Vaibhav Kirloskar",    Ind, Rh, true,  Fast,            162, Bowl,    L4,  L4,  Brown},
    {"Vihaan Sundaram",      Ind, Lh, true,  MediumFast,       78, Bowl,    L4,  L4,  Brown},
    {"Yuvan Ramaswamy",      Ind, Rh, true,  FastMedium,       38, Bowl,    L4,  L4,  Brown},
    {"Harshvardhan Oak",     Ind, Rh, false, OffBreak,         31, Bat,     Top, Top, Brown},
    {"Siddharth Lokur",      Ind, Rh, true,  Medium,          180, Bowl,    L4,  L4,  Brown},
    {"Ankit Paranjape",      Ind, Lh, false, LeftArmOrthodox,  71, Bat,     Top, Top, Brown},
    {"Ashish Gharat",        Ind, Rh, false, LeftArmOrthodox, 137, Bat,     Top, Top, Brown},
    {"Bhavesh Joglekar",     Ind, Rh, true,  Fast,            196, Bowl,    L4,  L4,  Brown},
    {"Chirag Dhokia",        Ind, Lh, false, LeftArmOrthodox, 141, Bat,     Top, Top, Brown},
    {"Gautam Kothare",       Ind, Rh, true,  MediumFast,      149, Bowl,    L3,  L3,  Brown},
    {"Hrishit Bapat",        Ind, Rh, true,  MediumFast,       94, Bowl,    L4,  L4,  Brown},
    {"Jayesh Ambekar",       Ind, Rh, true,  Medium,           97, BatBowl, L2,  L2,  Brown},
    {"Kedar Sohoni",         Ind, Rh, true,  MediumFast,      180, Bowl,    L5,  L5,  Brown},
    {"Lalit Mokashi",        Ind, Rh, false, OffBreak,        124, Bat,     L2,  L2,  Brown},
    {"Neeraj Potdar",        Ind, Lh, true,  MediumFast,       89, Bowl,    L4,  L4,  Brown},
    {"Ojas Kanetkar",        Ind, Lh, true,  OffBreak,        128, BatBowl, L3,  L3,  Brown},
    {"Sagar Mulye",          Ind, Rh, true,  Medium,          180, BatBowl, L2,  L2,  Brown},
    {"Sandeep Kavathekar",   Ind, Rh, false, Medium,           41, Bat,     L6,  Top, Brown},
    {"Satyajit Dongre",      Ind, Rh, false, Medium,          160, Bat,     Top, Top, Brown},
    {"Shekhar Nimkar",       Ind, Rh, true,  FastMedium,      177, Bowl,    L3,  L3,  Brown},
    {"Tarun Bhalerao",       Ind, Rh, true,  LeftFastMedium,   17, Bowl,    L4,  L4,  Brown},
    {"Ujjwal Karnik",        Ind, Rh, true,  Medium,           81, BatBowl, L2,  L2,  Brown},
    {"Vikas Chiplunkar",     Ind, Rh, true,  MediumFast,      164, BowlBat, L2,  L2,  Brown},
    {"Vinod Ogale",          Ind, Rh, false, OffBreak,        185, Bat,     Top, Top, Brown},
    {"Yatin Dharap",         Ind, Lh, true,  LeftFastMedium,   58, Bowl,    L4,  L4,  Brown},
    {"Zubin Batliwala",      Ind, Rh, true,  FastMedium,       59, Bowl,    L4,  L4,  Brown},
    {"Junaid Peerzada",      Ind, Rh, true,  MediumFast,      123, BowlBat, L3,  L3,  Brown},
    {"Rizwan Bagwan",        Ind, Rh, false, NoStyle,         144, Wk,      Top, Top, Brown},
    {"Salman Dhanani",       Ind, Rh, true,  Medium,           15, BatBowl, L2,  L2,  Brown},
    {"Tabrez Khot",          Ind, Rh, true,  OffBreak,        183, Bowl,    L3,  L3,  Brown},
    {"Ayaan Lakdawala",      Ind, Rh, true,  Medium,           57, Bowl,    L4,  L4,  Brown},
    {"Jaskaran Bains",       Ind, Lh, true,  LeftArmOrthodox,  96, BatBowl, L3,  L3,  Brown},
    {"Manraj Cheema",        Ind, Rh, false, OffBreak,        163, Bat,     Top, Top, Brown},
    {"Amritpal Sekhon",      Ind, Rh, true,  LeftArmOrthodox,  32, Bowl,    L3,  L3,  Brown},
    {"Paramvir Dhaliwal",    Ind, Rh, true,  FastMedium,      106, Bowl,    L4,  L4,  Brown},
    {"Tejinder Bhullar",     Ind, Rh, false, Medium,           19, Bat,     Top, Top, Brown},
    {"Arjun Mahapatra",      Ind, Rh, false, NoStyle,         144, Wk,      L2,  L2,  Brown},
    {"Debashish Sanyal",     Ind, Rh, true,  FastMedium,      156, Bowl,    L4,  L4,  Brown},
    {"Pritam Bhowmik",       Ind, Lh, false, Medium,          132, Bat,     Top, Top, Brown},
    {"Subhankar Kundu",      Ind, Rh, false, Medium,           61, Bat,     Top, Top, Brown},
    {"Sayan Chakladar",      Ind, Rh, true,  MediumFast,       13, Bowl,    L4,  L4,  Brown},
    {"Karthikeyan Subbiah",  Ind, Lh, false, NoStyle,          93, Bat,     Top, Top, Brown},
    {"Muthu Valliappan",     Ind, Rh, false, Medium,          138, Bat,     Top, Top, Brown},
    {"Senthil Arumugam",     Ind, Rh, true,  OffBreak,         73, BatBowl, Top, Top, Brown},
    {"Ilango Selvaraj",      Ind, Rh, true,  MediumFast,      110, Bowl,    L4,  L4,  Brown},
    {"Vignesh Natesan",      Ind, Rh, true,  OffBreak,         93, BatBowl, Top, Top, Brown},
    {"Balamurali Chari",     Ind, Rh, true,  LeftFastMedium,    1, Bowl,    L4,  L4,  Brown},
    {"Prasad Kollipara",     Ind, Rh, true,  MediumFast,      107, BowlBat, L2,  L2,  Brown},
    {"Sashank Vemuri",       Ind, Rh, true,  Medium,            9, BatBowl, L2,  L2,  Brown},
    {"Harikrishna Bodapati", Ind, Rh, false, LeftArmOrthodox, 160, Bat,     Top, Top, Brown},
    {"Venu Thota",           Ind, Rh, true,  LegBreak,        106, Bowl,    L4,  L4,  Brown},
    {"Ravitej Peddinti",     Ind, Rh, true,  MediumFast,      119, Bowl,    L4,  L4,  Brown},
    {"Nandakishore Alva",    Ind, Rh, true,  MediumFast,      167, Bowl,    L4,  L4,  Brown},
    {"Mithun Bhandary",      Ind, Rh, true,  Fast,             68, BowlBat, L2,  L2,  Brown},
    {"Anup Ballal",          Ind, Rh, true,  OffBreak,        168, BatBowl, L2,  L2,  Brown},
    {"Giridhar Shanbhag",    Ind, Rh, true,  MediumFast,       52, BowlBat, L3,  L3,  Brown},
    {"Pawan Hosmani",        Ind, Rh, false, NoStyle,         179, Wk,      Top, Top, Brown},
    {"Rakshit Uchil",        Ind, Rh, true,  OffBreak,        196, BatBowl, Top, Top, Brown},
    {"Jitendra Bhide",       Ind, Rh, true,  MediumFast,      182, Bowl,    L4,  L4,  Brown},
    // New Zealand, squad slots 1 to 15
    {"Callum Treloar",       Nz,  Lh, false, LegBreak,         78, Bat,     Top, Top, White},
    {"Rawiri Hetaraka",      Nz,  Rh, true,  Medium,           63, BatBowl, Top, Top, White},
    {"Fergus Lammerton",     Nz,  Rh, false, OffBreak,         46, Bat,     L6,  Top, White},
    {"Blair Kincaid",        Nz,  Rh, false, LegBreak,          1, Bat,     Top, Top, White},
    {"Quinn Macrae",         Nz,  Rh, false, OffBreak,         71, Bat,     Top, Top, White},
    {"Nikau Parata",         Nz,  Rh, true,  OffBreak,         55, BatBowl, L6,  Top, White},
    {"Dougal Pennycook",     Nz,  Lh, false, LeftArmOrthodox,  59, Wk,      L2,  L2,  White},
    {"Murray Ellingham",     Nz,  Lh, true,  LeftFastMedium,   18, BowlBat, L3,  L3,  White},
    {"Campbell Thorne",      Nz,  Rh, true,  FastMedium,       37, Bowl,    L3,  L3,  White},
    {"Struan Holloway",      Nz,  Lh, true,  LeftArmOrthodox, 124, Bowl,    L4,  L4,  White},
    {"Finlay Robertshaw",    Nz,  Rh, true,  Googly,           83, Bowl,    L4,  L4,  White},
    {"Mason Kettlewell",     Nz,  Rh, true,  Fast,             50, Bowl,    L4,  L4,  White},
    {"Hunter Lovegrove",     Nz,  Rh, false, OffBreak,         24, BatBowl, L2,  L2,  White},
    {"Jarvis Tolhurst",      Nz,  Rh, true,  FastMedium,       39, Bowl,    L4,  L4,  White},
    {"Grady Whatuira",       Nz,  Rh, true,  Medium,           25, BatBowl, L2,  L2,  White},
    // New Zealand, outside the squad
    {"Kauri Templeton",      Nz,  Rh, true,  MediumFast,       90, Bowl,    L4,  L4,  White},
    {"Lewis Pakenham",       Nz,  Rh, true,  LegBreak,        162, BatBowl, L3,  L3,  White},
    {"Otis Blennerhassett",  Nz,  Rh, true,  MediumFast,      140, Bowl,    L4,  L4,  White},
    {"Reuben Aldgate",       Nz,  Lh, true,  FastMedium,       16, Bowl,    L4,  L4,  White},
    // Pakistan, squad slots 1 to 15
    {"Zeeshan Paracha",      Pak, Rh, false, LeftMedium,       30, Bat,     L6,  Top, Brown},
    {"Raheel Kharal",        Pak, Rh, false, NoStyle,         132, Wk,      Top, Top, Brown},
    {"Moazzam Durrani",      Pak, Rh, true,  LegBreak,         43, BatBowl, L6,  Top, Brown},
    {"Taimoor Gondal",       Pak, Rh, false, OffBreak,         12, Wk,      Top, Top, Brown},
    {"Farrukh Tiwana",       Pak, Rh, false, LeftArmOrthodox,  71, Bat,     Top, Top, Brown},
    {"Adeel Khattak",        Pak, Lh, false, LeftArmOrthodox,  48, Bat,     Top, Top, Brown},
    {"Waqas Ranjha",         Pak, Rh, true,  Medium,           72, BatBowl, L2,  L2,  Brown},
    {"Shahzeb Mirani",       Pak, Lh, true,  LeftFast,         18, Bowl,    L3,  L3,  Brown},
    {"Usama Warraich",       Pak, Rh, true,  Medium,           95, Bowl,    L4,  L4,  Brown},
    {"Daniyal Jatoi",        Pak, Rh, true,  Googly,           99, Bowl,    L4,  L4,  Brown},
    {"Nauman Leghari",       Pak, Rh, true,  MediumFast,       34, Bowl,    L4,  L4,  Brown},
    {"Saad Kakakhel",        Pak, Rh, true,  OffBreak,         55, BatBowl, L2,  L2,  Brown},
    {"Arsalan Bugti",        Pak, Rh, true,  FastMedium,       90, BowlBat, L3,  L3,  Brown},
    {"Qasim Sialvi",         Pak, Rh, true,  OffBreak,         78, BatBowl, L2,  L2,  Brown},
    {"Obaid Sumra",          Pak, Rh, false, LegBreak,         23, Bowl,    L4,  L4,  Brown},
    // Pakistan, outside the squad
    {"Huzaifa Tarar",        Pak, Lh, true,  LegBreak,         44, BatBowl, Top, Top, Brown},
    {"Ehtisham Wattoo",      Pak, Lh, true,  MediumFast,       13, Bowl,    L4,  L4,  Brown},
    {"Mubashir Khokhar",     Pak, Rh, true,  FastMedium,       24, Bowl,    L4,  L4,  Brown},
    // South Africa, squad slots 1 to 15
    {"Wessel Jonkheer",      Sa,  Rh, false, NoStyle,          65, Wk,      Top, Top, White},
    {"Sipho Mahlangu",       Sa,  Rh, false, Medium,           18, Bat,     Top, Top, Brown},
    {"Ruan Kleynhans",       Sa,  Lh, false, Medium,           66, Bat,     Top, Top, White},
    {"Dawid van Staden",     Sa,  Rh, false, NoStyle,          14, Wk,      L6,  Top, White},
    {"Gerhard Naudé",        Sa,  Rh, true,  Medium,           11, BatBowl, Top, Top, White},
    {"Jacques Rautenbach",   Sa,  Rh, false, OffBreak,         68, Bat,     L6,  Top, White},
    {"Pieter-Jan Vosloo",    Sa,  Lh, true,  Medium,           13, BatBowl, Top, Top, White},
    {"Hennie Badenhorst",    Sa,  Rh, true,  FastMedium,       19, Bowl,    L4,  L4,  White},
    {"Stefan Duvenhage",     Sa,  Rh, true,  MediumFast,       39, Bowl,    L4,  L4,  White},
    {"Kobus Wiesner",        Sa,  Rh, true,  Fast,            102, Bowl,    L4,  L4,  White},
    {"Lwazi Ngcobo",         Sa,  Lh, true,  MediumFast,       48, Bowl,    L4,  L4,  Brown},
    {"Daniël Vermaak",       Sa,  Rh, false, OffBreak,         79, Bat,     Top, Top, White},
    {"Christo Jordaan",      Sa,  Rh, true,  Googly,           96, Bowl,    L4,  L4,  White},
    {"Marius Bronkhorst",    Sa,  Rh, true,  MediumFast,       47, Bowl,    L4,  L4,  White},
    {"Anton Huysamen",       Sa,  Rh, true,  LeftArmOrthodox,  55, Bowl,    L4,  L4,  White},
    // South Africa, outside the squad
    {"Tiaan Holtzhausen",    Sa,  Rh, true,  Medium,          157, BatBowl, L2,  L2,  White},
    {"Cobus Nieuwoudt",      Sa,  Rh, true,  MediumFast,      135, Bowl,    L4,  L4,  White},
    {"Werner Scheepers",     Sa,  Lh, false, LeftArmOrthodox,   6, Bat,     Top, Top, White},
    {"Riaan van Deventer",   Sa,  Rh, true,  OffBreak,         72, BatBowl, Top, Top, White},
    {"Andile Mthembu",       Sa,  Rh, false, NoStyle,          85, Wk,      Top, Top, Brown},
    {"Ettienne Rabie",       Sa,  Rh, false, LeftArmOrthodox,  44, Wk,      Top, Top, White},
    {"Hendrik Loubser",      Sa,  Rh, false, NoStyle,          68, Wk,      L2,  L2,  White},
    {"Schalk Meiring",       Sa,  Rh, true,  MediumFast,      129, Bowl,    L4,  L4,  White},
    {"Braam Greyling",       Sa,  Rh, true,  FastMedium,       46, Bowl,    L4,  L4,  White},
    // Sri Lanka, squad slots 1 to 15
    {"Pasindu Kodithuwakku", Sri, Rh, false, NoStyle,          23, Wk,      Top, Top, Brown},
    {"Kavindu Illangakoon",  Sri, Rh, true,  Medium,           65, BatBowl, L6,  Top, Brown},
    {"Yasiru Dharmadasa",    Sri, Rh, false, Medium,           53, Bat,     L6,  Top, Brown},
    {"Sahan Palliyaguru",    Sri, Rh, false, NoStyle,          77, Wk,      L6,  Top, Brown},
    {"Udara Wanigasekara",   Sri, Lh, false, NoStyle,          32, Wk,      L6,  Top, Brown},
    {"Malinda Jayakody",     Sri, Rh, true,  Medium,           69, BatBowl, Top, Top, Brown},
    {"Ravindu Kumarasiri",   Sri, Rh, true,  OffBreak,         48, BatBowl, L2,  L2,  Brown},
    {"Thilina Thalagala",    Sri, Rh, true,  FastMedium,       63, Bowl,    L4,  L4,  Brown},
    {"Hasitha Munasinghe",   Sri, Lh, true,  FastMedium,       91, Bowl,    L4,  L4,  Brown},
    {"Chathura Edirisinghe", Sri, Rh, true,  MediumFast,       24, Bowl,    L4,  L4,  Brown},
    {"Nipun Amarasekara",    Sri, Rh, true,  MediumFast,       59, Bowl,    L4,  L4,  Brown},
    {"Gayan Kotuwegoda",     Sri, Rh, false, OffBreak,         29, Bat,     Top, Top, Brown},
    {"Tharaka Abeysekera",   Sri, Rh, true,  MediumFast,       58, Bowl,    L4,  L4,  Brown},
    {"Kalana Ekanayake",     Sri, Lh, true,  FastMedium,       91, Bowl,    L4,  L4,  Brown},
    {"Waruna Hewage",        Sri, Rh, true,  FastMedium,      113, Bowl,    L4,  L4,  Brown},
    // Sri Lanka, outside the squad
    {"Dilan Nanayakkara",    Sri, Lh, true,  LeftFastMedium,   76, Bowl,    L4,  L4,  Brown},
    {"Oshan Tennakoon",      Sri, Lh, false, NoStyle,         143, Wk,      Top, Top, Brown},
    {"Supun Obeyesekere",    Sri, Rh, true,  LegBreak,        180, BatBowl, L2,  L2,  Brown},
    {"Janaka Amunugama",     Sri, Rh, true,  FastMedium,      162, Bowl,    L4,  L4,  Brown},
    {"Madushan Lokuge",      Sri, Rh, true,  FastMedium,       45, BowlBat, L2,  L2,  Brown},
    {"Nuwantha de Croos",    Sri, Rh, true,  MediumFast,       21, Bowl,    L4,  L4,  Brown},
    // West Indies, squad slots 1 to 15
    {"Jermaine Bascombe",    Wi,  Lh, true,  LeftArmOrthodox,  12, BatBowl, L6,  Top, Brown},
    {"Kemoy Straughn",       Wi,  Lh, true,  LeftMedium,       29, Bat,     L6,  Top, Brown},
    {"Ronsford Beckles",     Wi,  Lh, true,  LeftMediumFast,    5, BowlBat, Top, Top, Brown},
    {"Tevin Quashie",        Wi,  Lh, false, LeftArmOrthodox,  59, Bat,     Top, Top, Brown},
    {"Akeem Farquharson",    Wi,  Rh, true,  Medium,            2, BatBowl, L3,  L3,  Brown},
    {"Nkrumah Bovell",       Wi,  Rh, true,  OffBreak,         73, BatBowl, L6,  Top, Brown},
    {"Shaquille Pilgrim",    Wi,  Lh, true,  MediumFast,      124, BowlBat, L2,  L2,  Brown},
    {"Ricardo Hoyte",        Wi,  Rh, true,  MediumFast,       50, Bowl,    L3,  L3,  Brown},
    {"Jamal Wickham",        Wi,  Lh, false, Medium,          175, Wk,      L2,  L2,  Brown},
    {"Oshane Gittens",       Wi,  Rh, true,  Fast,             87, Bowl,    L4,  L4,  Brown},
    {"Kenrick Maynard",      Wi,  Rh, true,  MediumFast,       58, Bowl,    L4,  L4,  Brown},
    {"Delroy Archibald",     Wi,  Rh, false, NoStyle,          19, Wk,      L2,  L2,  Brown},
    {"Vishnu Mahabir",       Wi,  Lh, false, OffBreak,         41, Bowl,    L4,  L4,  Brown},
    {"Kirstan Babwah",       Wi,  Rh, false, NoStyle,          14, Wk,      L2,  L2,  Brown},
    {"Sherwin Lorde",        Wi,  Lh, true,  OffBreak,         90, Bowl,    L4,  L4,  Brown},
    // West Indies, outside the squad
    {"Tremayne Forde",       Wi,  Rh, false, NoStyle,         197, Wk,      L2,  L2,  Brown},
    {"Andre Spooner",        Wi,  Rh, true,  Fast,             90, Bowl,    L5,  L5,  Brown},
    {"Hayden Skeete",        Wi,  Rh, false, LeftArmOrthodox, 107, Bat,     Top, Top, Brown},
    // Bangladesh, squad slots 1 to 15
    {"Tanvir Patwary",       Ban, Rh, false, OffBreak,         20, Bat,     Top, Top, Brown},
    {"Raihan Howlader",      Ban, Rh, false, NoStyle,          59, Wk,      Top, Top, Brown},
    {"Ehsanul Sikder",       Ban, Rh, false, OffBreak,         42, BatBowl, Top, Top, Brown},
    {"Fahim Mridha",         Ban, Rh, false, NoStyle,          94, Wk,      L2,  L2,  Brown},
    {"Jahid Pramanik",       Ban, Rh, false, OffBreak,         31, Bat,     L2,  L2,  Brown},
    {"Rezaul Akand",         Ban, Rh, true,  Medium,            9, BatBowl, L2,  L2,  Brown},
    {"Kamrul Munshi",        Ban, Rh, true,  OffBreak,         69, BatBowl, L2,  L2,  Brown},
    {"Mahfuz Talukder",      Ban, Rh, true,  Medium,           64, BatBowl, L3,  L3,  Brown},
    {"Nafiul Bhuiyan",       Ban, Rh, true,  FastMedium,      172, BowlBat, L3,  L3,  Brown},
    {"Tanzil Mollah",        Ban, Rh, true,  MediumFast,       96, Bowl,    L4,  L4,  Brown},
    {"Ruhel Sarker",         Ban, Rh, true,  MediumFast,       13, Bowl,    L4,  L4,  Brown},
    {"Iftekhar Majumder",    Ban, Rh, false, Medium,           19, Bat,     L2,  L2,  Brown},
    {"Mainul Biswas",        Ban, Rh, false, LeftArmOrthodox,  86, Bat,     L2,  L2,  Brown},
    {"Obaidul Karim",        Ban, Rh, false, Medium,            5, BatBowl, L3,  L3,  Brown},
    {"Samiul Dewan",         Ban, Lh, true,  LeftArmOrthodox,  32, BatBowl, L3,  L3,  Brown},
    // Netherlands, squad slots 1 to 15
    {"Joost Brinkhorst",     Ned, Rh, false, Medium,           68, Bat,     L2,  L2,  White},
    {"Maarten Veldkamp",     Ned, Rh, true,  OffBreak,         59, BatBowl, L2,  L2,  White},
    {"Sjoerd van Lier",      Ned, Rh, false, NoStyle,          52, Wk,      L2,  L2,  White},
    {"Daniël Haverkort",     Ned, Rh, true,  OffBreak,        128, BatBowl, L2,  L2,  White},
    {"Wouter Lindeboom",     Ned, Rh, true,  Medium,           26, BatBowl, L2,  L2,  White},
    {"Thijs ten Hove",       Ned, Lh, false, LeftArmOrthodox,  75, Bat,     L2,  L2,  White},
    {"Bram Oudejans",        Ned, Lh, true,  LeftArmOrthodox,  95, BatBowl, L3,  L3,  White},
    {"Jelle Zwanenburg",     Ned, Lh, true,  Medium,           37, Bowl,    L4,  L4,  White},
    {"Gijs Bosschaart",      Ned, Rh, true,  MediumFast,       88, Bowl,    L4,  L4,  White},
    {"Rutger Ploeger",       Ned, Rh, true,  FastMedium,       43, Bowl,    L4,  L4,  White},
    {"Floris van der Meulen",Ned, Rh, true,  LeftMediumFast,   29, Bowl,    L4,  L4,  White},
    {"Koen Ravensbergen",    Ned, Rh, false, OffBreak,         22, BatBowl, L3,  L3,  White},
    {"Pim Scholtens",        Ned, Lh, false, OffBreak,         18, Bowl,    L4,  L4,  White},
    {"Teun Wijnands",        Ned, Rh, false, LegBreak,         94, BatBowl, L3,  L3,  White},
    {"Laurens van Ommen",    Ned, Rh, false, OffBreak,          8, Bat,     L3,  L3,  White},
    // Netherlands, outside the squad
    {"Hidde Kolkman",        Ned, Rh, false, NoStyle,         131, Wk,      Top, Top, White},
}};
// clang-format on

core::PlayerRecord makeRecord(const Player& p) {
    // The table's team number is used directly as a position in core::kTeams, so it must lie
    // inside that list. Aus to Ned are plain numbers from 0 to 9: if the teams were reordered
    // there, the rows here would still compile, but the players would get another team's country
    // code.
    const core::Team& team = core::kTeams[static_cast<std::size_t>(p.team)];
    // Foreign means any team other than India, seen from the game and not from the opponent of the
    // moment. It is decided by the team's code, so changing the code "IND" in the team list would
    // make the Indian players foreign as well.
    const bool foreign = team.code != "IND";
    // The values are matched to PlayerRecord's fields by position alone, and all of them are
    // passed as text, so the order here must follow the declaration; two swapped lines could still
    // compile. Flags become the words "true" and "false", not 1 and 0. The first row, for example,
    // gives "left" for the hand, "false" for bowling, "Right-arm off break", "116", "batsman",
    // then the text of LevelSix, the text of TopOrder twice, and "white". The views are copied
    // into strings, so a record does not depend on the table.
    return core::PlayerRecord{
        std::string(p.name),
        foreign ? "true" : "false",
        std::string(team.code),
        std::string(kHandText(p.hand)),
        p.bowls ? "true" : "false",
        std::string(p.bowlingStyle),
        std::to_string(p.shirtNumber),
        std::string(kRoleText(p.role)),
        std::string(core::kBatsmanCategory(p.category)),
        std::string(core::kBatsmanCategory(p.categoryAlt)),
        std::string(core::kBatsmanCategory(p.categoryAlt)),
        std::string(kSkinText(p.skin)),
    };
}

}  // namespace

// Builds a new list on every call and hands it to the caller, who may change it without touching
// the table or a list from an earlier call. Since each call copies all the texts again, keep the
// result rather than calling this for every lookup.
std::vector<core::PlayerRecord> makePlayerRecords() {
    std::vector<core::PlayerRecord> list;
    // The final size is known, so the memory is taken once. Without this the result would be the
    // same, but the records would be moved each time the list outgrew its space.
    list.reserve(kPlayers.size());
    // Keeps the table's order, so the squad slots noted in the table can be found by position.
    // Australia has 36 rows at positions 0 to 35, so England's slot 1 is at 36, and after
    // England's 16 rows India's slot 1 is at 52. Adding a row outside a squad moves every later
    // team. The loop covers all kPlayerCount entries: if the count were larger than the number of
    // rows, the language would fill the rest with empty names and team 0, and they would appear
    // here as records.
    for (const Player& p : kPlayers) list.push_back(makeRecord(p));
    // The local list is moved or built in place in the caller, so returning it by value does not
    // copy the records.
    return list;
}

// Goes through the list from the front and returns the first record with this name, or null if
// there is none, so the caller must test the result before using it. The pointer refers to an
// element of `list`: it becomes invalid when the list is destroyed or reallocates its storage, and
// a list passed as a temporary is gone by the end of the calling statement. Copy the record if it
// has to last longer.
const core::PlayerRecord* findRecord(const std::vector<core::PlayerRecord>& list,
                                     std::string_view name) {
    // A plain search from start to end, which needs no sorting and no index. Its cost grows with
    // the list, and a name that is not present costs a full pass. The loop variable is a reference
    // and must stay one: with a copy, the address returned below would point at a local object
    // that no longer exists.
    for (const core::PlayerRecord& r : list) {
        // The match is exact, byte for byte: capitals, spaces and hyphens count, and a part of a
        // name is not enough. Some names in the table contain accented letters such as "é" and
        // "ë", so the caller's text must use the same encoding to find them.
        if (r.playerName == name) return &r;
    }
    // Also the result for an empty list. An empty name leads here too, unless the list holds a
    // record whose name is empty.
    return nullptr;
}

}  // namespace menus
