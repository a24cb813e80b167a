// The title page, instructions, creature select and guide pages, driven by key presses.
#include "GameFixture.h"

#include "creatures/Player.h"
#include "pages/GameStart.h"

#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <set>
#include <string>
#include <vector>

namespace {

using zn::Key;

// Presses keys on the title page, one frame for each, and checks which page it turns to, which
// picture it shows and which creature it remembers. One GameStart object stands for all the menu
// pages and changes its state, so a test can hold its pointer until P starts play and the object
// leaves the world. Two tables feed the parameterised tests: one of key sequences with the page
// they end on, one of the keys that turn the title page while its notice shows. Single tests cover
// held keys, leaving the program, the start of play and the layout of the instructions.
struct MenuCase {
    const char* name;
    // Pressed in this order; the other fields tell what must hold after the last one. An empty
    // list checks the page as it was made.
    std::vector<Key> presses;
    GameStart::State state;
    // The select page has a picture for each choice: charselect0 while there is none, then the
    // number of the creature's key, as in charselect2 after Key::NUM_2.
    const char* sprite;
    // In lower case as the menu keeps it, and empty until a creature is chosen.
    const char* character;
};

// GoogleTest finds this function through the type's namespace and prints the name for a failed
// case. Without it the report would show the raw bytes of the struct.
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

// A choice closes the select page, so a case that looks at the mark has to press C again. For the
// marked page after a guide: C and 3 return to the title with molden chosen, C opens charselect3,
// F1 opens a guide and B comes back to charselect3.
const MenuCase MENU_CASES[] = {
    {"Start", {}, GameStart::TITLE, "gamestart", ""},
    {"C opens the select page", {Key::C}, GameStart::SELECT, "charselect0", ""},
    {"I opens the instructions", {Key::I}, GameStart::INSTRUCTIONS, "instructions", ""},
    {"B leaves the instructions", {Key::I, Key::B}, GameStart::TITLE, "gamestart", ""},
    {"F1 opens Sparkit's guide", {Key::C, Key::F1}, GameStart::GUIDE_SPARKIT, "sparkitguide", ""},
    {"F2 opens Dashel's guide", {Key::C, Key::F2}, GameStart::GUIDE_DASHEL, "dashelguide", ""},
    {"F3 opens Molden's guide", {Key::C, Key::F3}, GameStart::GUIDE_MOLDEN, "moldenguide", ""},
    {"B leaves a guide for the select page", {Key::C, Key::F2, Key::B}, GameStart::SELECT, "charselect0", ""},
    {"B leaves the select page", {Key::C, Key::B}, GameStart::TITLE, "gamestart", ""},
    {"1 chooses Sparkit", {Key::C, Key::NUM_1}, GameStart::TITLE, "gamestart", "sparkit"},
    {"2 chooses Dashel", {Key::C, Key::NUM_2}, GameStart::TITLE, "gamestart", "dashel"},
    {"3 chooses Molden", {Key::C, Key::NUM_3}, GameStart::TITLE, "gamestart", "molden"},
    {"The select page marks the choice",
     {Key::C, Key::NUM_2, Key::C},
     GameStart::SELECT,
     "charselect2",
     "dashel"},
    {"A guide returns to the marked page",
     {Key::C, Key::NUM_3, Key::C, Key::F1, Key::B},
     GameStart::SELECT,
     "charselect3",
     "molden"},
    {"B on the select page keeps the choice",
     {Key::C, Key::NUM_1, Key::C, Key::B},
     GameStart::TITLE,
     "gamestart",
     "sparkit"},
    {"A later choice replaces the earlier",
     {Key::C, Key::NUM_1, Key::C, Key::NUM_3},
     GameStart::TITLE,
     "gamestart",
     "molden"},
    {"P without a creature does nothing", {Key::P}, GameStart::TITLE, "gamestart", ""},
    {"Keypad and other keys do nothing on the title",
     {Key::B, Key::F1, Key::NUM_1, Key::E},
     GameStart::TITLE,
     "gamestart",
     ""},
    {"Number keys do nothing outside the select page",
     {Key::I, Key::NUM_1, Key::C},
     GameStart::INSTRUCTIONS,
     "instructions",
     ""},
    {"C and I do nothing on the select page", {Key::C, Key::I, Key::C}, GameStart::SELECT, "charselect0", ""},
    {"F keys do nothing on a guide",
     {Key::C, Key::F1, Key::F2, Key::NUM_2},
     GameStart::GUIDE_SPARKIT,
     "sparkitguide",
     ""},
};

class MenuPages : public GameFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuPages, PressesMoveBetweenPages) {
    GameStart* menu = new GameStart;
    for (Key key : GetParam().presses) {
        // One frame for each key, so that every press meets the page that the press before it
        // opened.
        frame({key});
    }
    EXPECT_EQ(menu->getState(), GetParam().state);
    EXPECT_EQ(spriteOf(menu), GetParam().sprite);
    EXPECT_EQ(menu->getCharacter(), GetParam().character);
    EXPECT_FALSE(zn::GameManager::instance().stopRequested());
}

// ValuesIn takes the size from the array, so a new row in the table becomes a test with no other
// change.
INSTANTIATE_TEST_SUITE_P(Menu, MenuPages, ::testing::ValuesIn(MENU_CASES));

// P before a creature is chosen starts nothing: a notice at the bottom of the title page says how to choose
// one, and it goes when the title page turns to another page.
struct NoticeCase {
    const char* name;
    // The key that leaves the title page; the next field is the page it must open.
    Key turn;
    GameStart::State page;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << c.name;
}

class ChooseCreatureFirst : public GameFixture, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ChooseCreatureFirst, PShowsHowToChooseOneUntilThePageTurns) {
    GameStart* menu = new GameStart;
    frame({Key::P});
    frame({Key::P});
    const std::vector<zn::Object*> notices = objectsOfType("ChooseCreatureNotice");
    ASSERT_EQ(notices.size(), 1u) << "a second P shows the same notice";
    const zn::ViewObject* notice = static_cast<const zn::ViewObject*>(notices.front());
    // The blank at each end belongs to the composed text and is part of the comparison.
    EXPECT_EQ(notice->composeText(), " Choose a creature first: press C ");
    EXPECT_EQ(notice->getLocation(), zn::ViewLocation::BOTTOM_CENTER);
    EXPECT_EQ(notice->getColor(), zn::Color::CYAN);
    EXPECT_EQ(menu->getState(), GameStart::TITLE);
    EXPECT_EQ(spriteOf(menu), "gamestart");
    EXPECT_TRUE(objectsOfType("Player").empty());

    frame({GetParam().turn});
    // The notice has until the end of the frame after the turn to be gone; the test does not ask
    // for it sooner.
    frame();
    EXPECT_TRUE(objectsOfType("ChooseCreatureNotice").empty());
    EXPECT_EQ(menu->getState(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Title, ChooseCreatureFirst,
                         ::testing::Values(NoticeCase{"C", Key::C, GameStart::SELECT},
                                           NoticeCase{"I", Key::I, GameStart::INSTRUCTIONS},
                                           NoticeCase{"H", Key::H, GameStart::BEST_SCORES}));

TEST_F(GameFixture, HeldAndReleasedKeysNeverTurnAPage) {
    GameStart* menu = new GameStart;
    // The events are sent without a press before them. All four keys do something on the title
    // page when pressed, so a page that overlooked the action would turn, start play or ask for
    // the stop.
    for (zn::KeyboardAction action : {zn::KeyboardAction::HELD, zn::KeyboardAction::RELEASED}) {
        for (Key key : {Key::C, Key::I, Key::Q, Key::P}) {
            sendKey(key, action);
        }
    }
    EXPECT_EQ(menu->getState(), GameStart::TITLE);
    EXPECT_FALSE(zn::GameManager::instance().stopRequested());

    // Holding C opens the select page once; its held events every frame change nothing more.
    holdDown(Key::C);
    frames(5);
    EXPECT_EQ(menu->getState(), GameStart::SELECT);
}

TEST_F(GameFixture, QEndsTheProgramOnlyFromTheTitlePage) {
    new GameStart;
    for (const std::vector<Key>& toPage : {std::vector<Key>{Key::I}, {Key::C}, {Key::F1}}) {
        for (Key key : toPage) {
            frame({key});
        }
        frame({Key::Q});
        EXPECT_FALSE(zn::GameManager::instance().stopRequested());
    }
    frame({Key::B});
    frame({Key::B});
    frame({Key::Q});
    EXPECT_TRUE(zn::GameManager::instance().stopRequested());
}

TEST_F(GameFixture, TitlePageStandsInTheMiddleOfTheViewWithItsMusic) {
    // The view is moved away from the origin so that a position fixed for the first screen would
    // fail. Its middle is 80 + 80 / 2 = 120 across and 24 + 24 / 2 = 36 down. It has to be set
    // before the page is made, since no frame runs before the position is read.
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(80.0f, 24.0f), 80.0f, 24.0f));
    GameStart* menu = new GameStart;
    EXPECT_EQ(menu->getType(), "GameStart");
    EXPECT_EQ(menu->getPosition(), zn::Vector(120.0f, 36.0f));
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("menu")->isPlaying());
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("menu")->isLooping());
}

TEST_F(GameFixture, PAfterAChoiceStartsPlayWithThatCreature) {
    new GameStart;
    frame({Key::C});
    frame({Key::NUM_2});
    // Opening the select page again and leaving it with B must not lose the choice, or the P below
    // would only bring up the notice.
    frame({Key::C});
    frame({Key::B});
    frame({Key::P});
    EXPECT_TRUE(objectsOfType("GameStart").empty());
    // The cast checks the real class as well as the type name and gives null if the object is no
    // Player.
    const Player* creature = dynamic_cast<const Player*>(theOnly("Player"));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getName(), "Dashel");
    EXPECT_FALSE(zn::ResourceManager::instance().getMusic("menu")->isPlaying());
}

// A quick double press reaches the title page twice in one frame: press, release, press.
TEST_F(GameFixture, TwoPressesOfPInOneFrameStartOneGame) {
    new GameStart;
    frame({Key::C});
    frame({Key::NUM_1});
    // The frame is put together by hand, because three actions of one key have to fall between the
    // step event and a single update of the world. With an update between the presses, the second
    // would no longer test the same frame.
    const zn::EventStep step(nextStep());
    zn::GameManager::instance().dispatch(&step);
    for (zn::KeyboardAction action :
         {zn::KeyboardAction::PRESSED, zn::KeyboardAction::RELEASED, zn::KeyboardAction::PRESSED}) {
        sendKey(Key::P, action);
    }
    zn::WorldManager::instance().update();
    EXPECT_EQ(objectsOfType("Player").size(), 1u);
    // These are the counts of one arena. A second start would double them to 8 walls, 16 spawners
    // and 2 score displays.
    EXPECT_EQ(objectsOfType("Wall").size(), 4u);
    EXPECT_EQ(objectsOfType("Spawner").size(), 8u);
    EXPECT_EQ(objectsOfType("Points").size(), 1u);
}

// The rows of the page the title page shows now, as its sprite's first frame draws them.
std::vector<std::string> rowsOfPage(const GameStart* menu) {
    const zn::Sprite* sprite = menu->getAnimation().getSprite();
    std::vector<std::string> rows;
    // A page without a picture gives no rows, so the caller fails on its row count and no missing
    // frame is read.
    if (sprite == nullptr || sprite->getFrameCount() == 0) {
        return rows;
    }
    const zn::Frame& frame = sprite->getFrame(0);
    for (int row = 0; row < frame.getHeight(); ++row) {
        rows.push_back(frame.getText().substr(static_cast<std::size_t>(row * frame.getWidth()),
                                              static_cast<std::size_t>(frame.getWidth())));
    }
    return rows;
}

// The columns of the row, between its borders, at which a text begins after two blanks or a border.
std::vector<int> textColumns(const std::string& row) {
    std::vector<int> columns;
    // The first and last characters are the borders and are never taken for text.
    for (int column = 1; column + 1 < static_cast<int>(row.size()); ++column) {
        const std::size_t at = static_cast<std::size_t>(column);
        // Single blanks part the words of one text, wider gaps part columns. In "|  MOVE   W A|"
        // the M at 3 and the W at 10 count, but the A at 12 does not, as only one blank precedes
        // it. One blank after the border is enough, so in "| MOVE" the M at 2 counts. Column 1 is
        // tested first because index at - 2 would wrap below zero there.
        if (row[at] != ' ' && row[at - 1] == ' ' &&
            (column == 1 || row[at - 2] == ' ' || row[at - 2] == '|')) {
            columns.push_back(column);
        }
    }
    return columns;
}

// The page's lines stand in the columns that its labelled lines (MOVE, DODGE, ... KEYS) set, down to the
// centred line that closes it, and the keys tell how to give a game up.
TEST_F(GameFixture, TheInstructionsStandInColumnsAndTellEveryKey) {
    GameStart* menu = new GameStart;
    frame({Key::I});
    const std::vector<std::string> rows = rowsOfPage(menu);
    ASSERT_EQ(rows.size(), 24u);
    // A row is labelled when anything but blanks stands in its columns 1 to 10.
    const auto labelled = [](const std::string& row) {
        return row.substr(1, 10).find_first_not_of(' ') != std::string::npos;
    };
    std::set<int> stops;
    // Of the 24 rows, 0 and 23 are the border. All the labelled rows are gathered before any other
    // row is checked, since a label further down may set a column that a row above it uses.
    for (std::size_t row = 1; row + 1 < rows.size(); ++row) {
        if (labelled(rows[row])) {
            const std::vector<int> columns = textColumns(rows[row]);
            stops.insert(columns.begin(), columns.end());
        }
    }
    // The last line inside the border is the centred one that says how to leave.
    for (std::size_t row = 1; row + 2 < rows.size(); ++row) {
        if (labelled(rows[row])) {
            continue;
        }
        for (int column : textColumns(rows[row])) {
            EXPECT_EQ(stops.count(column), 1u)
                << "row " << row << " is out of the columns at " << column << ":\n"
                << rows[row];
        }
    }
    // The text may stand in any row, but must lie within one, since the rows are searched one at a
    // time.
    bool toldHowToGiveUp = false;
    for (const std::string& row : rows) {
        toldHowToGiveUp = toldHowToGiveUp || row.find("Q (paused): give up the game") != std::string::npos;
    }
    EXPECT_TRUE(toldHowToGiveUp);
}

} // namespace
