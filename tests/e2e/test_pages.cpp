// The shipped program's menu pages, moved through from the keyboard and recognised on the screen.
#include "PlayedProgram.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Menus = PlayedProgram;

struct Step {
    const char* key;
    const char* page;
};

TEST_F(Menus, KeysMoveThroughThePages) {
    startAtTheTitlePage();
    // P before any creature is chosen starts nothing: the title page stands, with a line at its bottom that
    // says how to choose one, and I still finds the title page; the line goes with it.
    press("p");
    ASSERT_TRUE(eventuallyShowsWith(page::TITLE, cellsOfText(" Choose a creature first: press C ",
                                                             zn::Color::CYAN, zn::Vector(40.0f, 23.0f))));
    const Step steps[] = {
        {"i", page::INSTRUCTIONS},
        {"b", page::TITLE},
        {"c", page::SELECT},
        {"F1", page::SPARKIT_GUIDE},
        {"b", page::SELECT},
        {"F2", page::DASHEL_GUIDE},
        {"b", page::SELECT},
        {"F3", page::MOLDEN_GUIDE},
        {"b", page::SELECT},
        {"b", page::TITLE},
        // Each choice goes back to the title page and is marked on the select page from then on.
        {"c", page::SELECT},
        {"1", page::TITLE},
        {"c", page::SELECT_SPARKIT},
        {"2", page::TITLE},
        {"c", page::SELECT_DASHEL},
        {"3", page::TITLE},
        {"c", page::SELECT_MOLDEN},
        {"F2", page::DASHEL_GUIDE},
        {"b", page::SELECT_MOLDEN},
        {"b", page::TITLE},
    };
    for (const Step& step : steps) {
        press(step.key);
        ASSERT_TRUE(eventuallyShows(step.page)) << "after " << step.key;
    }
}

struct Closing {
    const char* name;
    std::vector<const char*> keys;
    const char* page;
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class ClosingAMenuPage : public PlayedProgram, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingAMenuPage, EndsTheProgram) {
    startAtTheTitlePage();
    for (const char* key : GetParam().keys) {
        press(key);
    }
    ASSERT_TRUE(eventuallyShows(GetParam().page));
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ClosingAMenuPage,
                         ::testing::Values(Closing{"Title", {}, page::TITLE},
                                           Closing{"Instructions", {"i"}, page::INSTRUCTIONS},
                                           Closing{"Select", {"c"}, page::SELECT},
                                           Closing{"SparkitGuide", {"c", "F1"}, page::SPARKIT_GUIDE},
                                           Closing{"DashelGuide", {"c", "F2"}, page::DASHEL_GUIDE},
                                           Closing{"MoldenGuide", {"c", "F3"}, page::MOLDEN_GUIDE}),
                         [](const ::testing::TestParamInfo<Closing>& info) { return info.param.name; });

} // namespace
