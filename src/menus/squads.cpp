/*
 * Holds two constant tables, one of squads with a rating beside each player and one of bowler
 * names, and hands out single rows by team index. Both tables list the teams in the same order,
 * from Australia at 0 to Netherlands at 9, so one index selects matching rows. The squad screen
 * copies rows into its run state at entry, and swaps made there change the copies, never the
 * tables. Moving a team means moving its row in both tables and keeping the index used by the rest
 * of the program in step.
 */
#include "menus/squads.h"

#include <cstddef>

namespace menus {
namespace {

// Short names for the rating levels keep each table row on one line. Position in a row matters:
// the screen copies entry 0 to slot 1, so "Hamish Trevallion" with High becomes Australia's slot
// 1, and the entries marked as reserves start at slot 12. Player names also serve as keys, since
// findRecord compares them exactly, case included. A changed spelling or accent, as in "Daniël
// Vermaak", must therefore be changed in the player records too, or the lookup finds nothing and
// that player no longer counts as bowler or wicketkeeper.
constexpr core::RatingLevel High = core::RatingLevel::High, MedHigh = core::RatingLevel::MediumHigh,
                            Med = core::RatingLevel::Medium, LowMed = core::RatingLevel::LowMedium;

// clang-format off
constexpr std::array<Squad, core::kTeamCount> kSquads{{
    // Australia
    Squad{{
        {"Hamish Trevallion",     High},
        {"Bryce Kilgour",         MedHigh},
        {"Lachlan Penhaligon",    MedHigh},
        {"Dane Marrable",         MedHigh},
        {"Corey Ashdown",         High},
        {"Fletcher Nankervis",    MedHigh},
        {"Jarrah Whitcombe",      MedHigh},
        {"Angus Tregonning",      Med},
        {"Brodie Quartermaine",   Med},
        {"Keegan Rowntree",       LowMed},
        {"Tate Brinsmead",        LowMed},
        {"Clancy Elphick",        Med},  // reserves from here
        {"Riley Thwaites",        Med},
        {"Heath Pettigrew",       LowMed},
        {"Oakley Fairweather",    Med},
    }},
    // England
    Squad{{
        {"Oliver Ashby-Crane",    MedHigh},
        {"Barnaby Whitlock",      MedHigh},
        {"Rupert Calloway",       MedHigh},
        {"Freddie Marchbank",     MedHigh},
        {"Alfie Thistlewood",     High},
        {"Kabir Linacre",         MedHigh},
        {"Harold James Pennock",  Med},
        {"Sameer Dunthorne",      Med},
        {"George Edwin Tapsell",  Med},
        {"Jasper Fullbrook",      LowMed},
        {"Milo Hartnell",         LowMed},
        {"Edmund Charlesworth",   MedHigh},  // reserves from here
        {"Piers Rackham",         Med},
        {"Ralph Whinney",         Med},
        {"Hugo Stainforth",       Med},
    }},
    // India
    Squad{{
        {"Aadesh Karandikar",     MedHigh},
        {"Vikrant Sahasrabuddhe", MedHigh},
        {"Kaustubh Padgaonkar",   High},
        {"Shaunak Ghatge",        MedHigh},
        {"Trilok Mirchandani",    High},
        {"Anant Kirtane",         MedHigh},
        {"Gaurang Hebbar",        MedHigh},
        {"Sumedh Parulekar",      Med},
        {"Palash Dabholkar",      Med},
        {"Omkar Vartak",          LowMed},
        {"Lakshay Tipnis",        LowMed},
        {"Devang Rajadhyaksha",   MedHigh},  // reserves from here
        {"Hemant Zaveri",         Med},
        {"Chaitanya Wagle",       LowMed},
        {"Soham Bandekar",        LowMed},
    }},
    // New Zealand
    Squad{{
        {"Callum Treloar",        MedHigh},
        {"Rawiri Hetaraka",       MedHigh},
        {"Fergus Lammerton",      High},
        {"Blair Kincaid",         MedHigh},
        {"Quinn Macrae",          MedHigh},
        {"Nikau Parata",          MedHigh},
        {"Dougal Pennycook",      MedHigh},
        {"Murray Ellingham",      Med},
        {"Campbell Thorne",       Med},
        {"Struan Holloway",       LowMed},
        {"Finlay Robertshaw",     Med},
        {"Mason Kettlewell",      LowMed},  // reserves from here
        {"Hunter Lovegrove",      Med},
        {"Jarvis Tolhurst",       LowMed},
        {"Grady Whatuira",        Med},
    }},
    // Pakistan
    Squad{{
        {"Zeeshan Paracha",       MedHigh},
        {"Raheel Kharal",         High},
        {"Moazzam Durrani",       MedHigh},
        {"Taimoor Gondal",        High},
        {"Farrukh Tiwana",        MedHigh},
        {"Adeel Khattak",         MedHigh},
        {"Waqas Ranjha",          MedHigh},
        {"Shahzeb Mirani",        Med},
        {"Usama Warraich",        Med},
        {"Daniyal Jatoi",         LowMed},
        {"Nauman Leghari",        LowMed},
        {"Saad Kakakhel",         MedHigh},  // reserves from here
        {"Arsalan Bugti",         LowMed},
        {"Qasim Sialvi",          Med},
        {"Obaid Sumra",           LowMed},
    }},
    // South Africa
    Squad{{
        {"Wessel Jonkheer",       MedHigh},
        {"Sipho Mahlangu",        High},
        {"Ruan Kleynhans",        MedHigh},
        {"Dawid van Staden",      MedHigh},
        {"Gerhard Naudé",         High},
        {"Jacques Rautenbach",    MedHigh},
        {"Pieter-Jan Vosloo",     MedHigh},
        {"Hennie Badenhorst",     Med},
        {"Stefan Duvenhage",      Med},
        {"Kobus Wiesner",         LowMed},
        {"Lwazi Ngcobo",          LowMed},
        {"Daniël Vermaak",        MedHigh},  // reserves from here
        {"Christo Jordaan",       LowMed},
        {"Marius Bronkhorst",     LowMed},
        {"Anton Huysamen",        LowMed},
    }},
    // Sri Lanka
    Squad{{
        {"Pasindu Kodithuwakku",  MedHigh},
        {"Kavindu Illangakoon",   High},
        {"Yasiru Dharmadasa",     High},
        {"Sahan Palliyaguru",     High},
        {"Udara Wanigasekara",    High},
        {"Malinda Jayakody",      MedHigh},
        {"Ravindu Kumarasiri",    MedHigh},
        {"Thilina Thalagala",     Med},
        {"Hasitha Munasinghe",    Med},
        {"Chathura Edirisinghe",  LowMed},
        {"Nipun Amarasekara",     LowMed},
        {"Gayan Kotuwegoda",      MedHigh},  // reserves from here
        {"Tharaka Abeysekera",    Med},
        {"Kalana Ekanayake",      LowMed},
        {"Waruna Hewage",         LowMed},
    }},
    // West Indies
    Squad{{
        {"Jermaine Bascombe",     MedHigh},
        {"Kemoy Straughn",        High},
        {"Ronsford Beckles",      High},
        {"Tevin Quashie",         MedHigh},
        {"Akeem Farquharson",     High},
        {"Nkrumah Bovell",        MedHigh},
        {"Shaquille Pilgrim",     MedHigh},
        {"Ricardo Hoyte",         Med},
        {"Jamal Wickham",         Med},
        {"Oshane Gittens",        LowMed},
        {"Kenrick Maynard",       LowMed},
        {"Delroy Archibald",      MedHigh},  // reserves from here
        {"Vishnu Mahabir",        LowMed},
        {"Kirstan Babwah",        Med},
        {"Sherwin Lorde",         LowMed},
    }},
    // Bangladesh
    Squad{{
        {"Tanvir Patwary",        MedHigh},
        {"Raihan Howlader",       MedHigh},
        {"Ehsanul Sikder",        MedHigh},
        {"Fahim Mridha",          MedHigh},
        {"Jahid Pramanik",        MedHigh},
        {"Rezaul Akand",          Med},
        {"Kamrul Munshi",         Med},
        {"Mahfuz Talukder",       Med},
        {"Nafiul Bhuiyan",        LowMed},
        {"Tanzil Mollah",         LowMed},
        {"Ruhel Sarker",          LowMed},
        {"Iftekhar Majumder",     Med},  // reserves from here
        {"Mainul Biswas",         MedHigh},
        {"Obaidul Karim",         Med},
        {"Samiul Dewan",          Med},
    }},
    // Netherlands
    Squad{{
        {"Joost Brinkhorst",      MedHigh},
        {"Maarten Veldkamp",      MedHigh},
        {"Sjoerd van Lier",       MedHigh},
        {"Daniël Haverkort",      MedHigh},
        {"Wouter Lindeboom",      MedHigh},
        {"Thijs ten Hove",        Med},
        {"Bram Oudejans",         Med},
        {"Jelle Zwanenburg",      Med},
        {"Gijs Bosschaart",       LowMed},
        {"Rutger Ploeger",        LowMed},
        {"Floris van der Meulen", LowMed},
        {"Koen Ravensbergen",     Med},  // reserves from here
        {"Pim Scholtens",         LowMed},
        {"Teun Wijnands",         Med},
        {"Laurens van Ommen",     Med},
    }},
}};

// Each name is the one the scoreboard shows for the bowler of that slot.
constexpr std::array<BowlerNames, core::kTeamCount> kBowlers{{
    // Australia
    BowlerNames{"Tate Brinsmead", "Angus Tregonning", "Lyle Cattermole",
                "Lachlan Penhaligon", "Keegan Rowntree", "Bryce Kilgour"},
    // England
    BowlerNames{"GE Tapsell", "HJ Pennock", "M Hartnell",
                "Haverstock", "S Dunthorne", "R Calloway"},
    // India
    BowlerNames{"S Parulekar", "P Dabholkar", "L Tipnis",
                "G Hebbar", "O Vartak", "S Ghatge"},
    // New Zealand
    BowlerNames{"M Ellingham", "C Thorne", "S Holloway",
                "F Robertshaw", "N Parata", "R Hetaraka"},
    // Pakistan
    BowlerNames{"U Warraich", "W Ranjha", "M Durrani",
                "D Jatoi", "N Leghari", "S Mirani"},
    // South Africa
    BowlerNames{"H Badenhorst", "S Duvenhage", "L Ngcobo",
                "K Wiesner", "Gerhard Naudé", "P Vosloo"},
    // Sri Lanka
    BowlerNames{"N Amarasekara", "C Edirisinghe", "H Munasinghe",
                "T Thalagala", "M Jayakody", "R Kumarasiri"},
    // West Indies
    BowlerNames{"O Gittens", "Ke Maynard", "R Hoyte",
                "R Beckles", "S Pilgrim", "N Bovell"},
    // Bangladesh
    BowlerNames{"M Farazi", "T Mollah", "E Sikder",
                "N Bhuiyan", "R Sarker", "M Talukder"},
    // Netherlands
    BowlerNames{"F van der Meulen", "G Bosschaart", "J Zwanenburg",
                "B Oudejans", "R Ploeger", "M Veldkamp"},
}};
// clang-format on

bool isTeam(int teamIndex) {
    // Both bounds are tested on the signed value, before the callers cast it to std::size_t; after
    // the cast, -1 would be a huge index far past the table. With ten teams, 0 to 9 pass, while -1
    // and 10 are refused. The limit is the same kTeamCount that sizes both arrays, so an accepted
    // index always lies inside them. An array given fewer rows than kTeamCount still compiles,
    // with the remaining rows value-initialised, so raising the count calls for a new row in each
    // table.
    return teamIndex >= 0 && teamIndex < core::kTeamCount;
}

}  // namespace

// Returns a pointer into the constant table, or null when the index names no team. The row has
// static storage, so the pointer stays valid for the whole run and the caller must not free it.
// For example, squadOf(2) gives India's row, whose first entry is "Aadesh Karandikar". The squad
// screen dereferences the result without a null test, relying on the indices in kTeams being in
// range; a caller with an index from elsewhere has to test for null first.
const Squad* squadOf(int teamIndex) {
    return isTeam(teamIndex) ? &kSquads[static_cast<std::size_t>(teamIndex)] : nullptr;
}

// Follows the same rules as squadOf for range, null and lifetime, but reads the bowler table.
// These names are display text and often differ from the squad spelling: England's row has "GE
// Tapsell" where the squad has "George Edwin Tapsell". An exact-match lookup such as findRecord
// would not connect the two, so a bowler name should not be used as a key to a player's record.
// Order within the row matters as well, because the screen copies entry 0 to bowler 1, entry 1 to
// bowler 2 and so on.
const BowlerNames* bowlersOf(int teamIndex) {
    return isTeam(teamIndex) ? &kBowlers[static_cast<std::size_t>(teamIndex)] : nullptr;
}

}  // namespace menus
