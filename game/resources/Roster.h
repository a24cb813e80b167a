#pragma once

#include <zn/Color.h>
#include <zn/Key.h>

#include <iterator>
#include <string>
#include <vector>

// One creature a player can choose: every name the game's rooms know it by.
struct RosterEntry {
    // Its sprite's label, by which the title page chooses it and a replay names it: "sparkit".
    const char* label;
    // Its name as the pages show it and the best scores keep it: "Sparkit".
    const char* name;
    // The label of its guide page's sprite.
    const char* guidePage;
    // The label of the select page's sprite that marks it as chosen.
    const char* selectPage;
    // The select page's keys that choose it and that open its guide page.
    zn::Key choiceKey;
    zn::Key guideKey;
    // The colour its sprite is drawn in, which the best-scores page heads its table with.
    zn::Color colour;
};

// The creatures a player can choose, in the order the select page offers them and the best-scores page
// shows them. Every room reads the creatures from here.
inline constexpr RosterEntry ROSTER[] = {
    {"sparkit", "Sparkit", "sparkitguide", "charselect1", zn::Key::NUM_1, zn::Key::F1, zn::Color::YELLOW},
    {"dashel", "Dashel", "dashelguide", "charselect2", zn::Key::NUM_2, zn::Key::F2, zn::Color::CYAN},
    {"molden", "Molden", "moldenguide", "charselect3", zn::Key::NUM_3, zn::Key::F3, zn::Color::GREEN},
};
inline constexpr int ROSTER_SIZE = static_cast<int>(std::size(ROSTER));

// The place in the roster of the creature with this label, or with this name; -1 for none.
int rosterIndexOfLabel(const std::string& label);
int rosterIndexOfName(const std::string& name);
// The creatures' labels, in the roster's order, joined by the separator: "sparkit|dashel|molden".
std::string rosterLabels(const std::string& separator);
// The creatures' names, in the roster's order.
std::vector<std::string> rosterNames();
