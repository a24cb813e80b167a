/*
 * Runs the engine on a recording platform that the test supplies, then reads back what reached it.
 * Drawing calls go through the display manager and arrive as cells and outlines in grid
 * coordinates; window events go the other way, fed to the platform and carried to objects by a
 * frame of the game. The fixture chooses the platform before the game manager starts, because the
 * choice is fixed until it stops. The last tests cover that rule, the return from a headless
 * start, and the messages for choices that are refused.
 */
#include "RecordingPlatform.h"
#include "TempWorkDir.h"

#include <platform/Platform.h>
#include <zn/DisplayManager.h>
#include <zn/EventMouse.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/Utf8.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An object that keeps where the mouse events it gets put the pointer.
class PointerWatcher : public zn::Object {
public:
    PointerWatcher() { subscribe(zn::MOUSE_EVENT); }
    // The type is checked before the cast because static_cast does not verify it. Only MOVED
    // actions are kept, so other mouse events do not disturb the count of moves.
    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::MOUSE_EVENT) {
            const auto* mouse = static_cast<const zn::EventMouse*>(event);
            if (mouse->getAction() == zn::MouseAction::MOVED) {
                moves.push_back(mouse->getPosition());
            }
        }
        return 1;
    }
    std::vector<zn::Vector> moves;
};

// The engine started on a platform of the test's own, which keeps every cell it is given.
class OwnPlatform : public ::testing::Test {
protected:
    // The order matters: usePlatform is refused once the game manager has started. The plain
    // pointer is taken before the move, which leaves the unique_ptr empty.
    void SetUp() override {
        zn::LogManager::instance().setFileName("");
        auto owned = std::make_unique<RecordingPlatform>();
        platform = owned.get();
        ASSERT_EQ(zn::usePlatform(std::move(owned)), 0);
        ASSERT_EQ(game.start(), 0);
        zn::WorldManager::instance().setBoundary(zn::Box(zn::Vector(0, 0), 200, 100));
        // The view's corner is away from the origin so that world and grid positions differ: world
        // (90, 29) is grid column 10, row 5. The view ends at column 160 and row 48, inside the
        // 200 x 100 boundary.
        zn::WorldManager::instance().setView(zn::Box(zn::Vector(80, 24), 80, 24));
    }
    // The game stops first, since the platform cannot be changed while it runs. Tests that have
    // stopped it themselves get a second stop here.
    void TearDown() override {
        game.stop();
        // The next test's engine starts on the build's own platform again.
        zn::useHeadlessPlatform();
        zn::LogManager::instance().setFileName("zentho.log");
    }

    TempWorkDir dir;
    zn::GameManager& game = zn::GameManager::instance();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    // Does not own the platform; ownership went to usePlatform in SetUp.
    RecordingPlatform* platform = nullptr;
};

TEST_F(OwnPlatform, OpensItsWindowWithTheGridAndThePictureSize) {
    EXPECT_EQ(platform->window.columns, 80);
    EXPECT_EQ(platform->window.rows, 24);
    EXPECT_EQ(platform->window.width, 1024);
    EXPECT_EQ(platform->window.height, 768);
}

TEST_F(OwnPlatform, GetsCharactersInCellsFromTheViewsCornerWithTheirColoursResolved) {
    display.drawCell(zn::Vector(90, 29), 'x', zn::Color::RED);
    // NO_COLOR takes the colour of the draw before it: 'y' comes out red after the red 'x', and
    // the last cell green after the green one. Reordering these calls changes the expected
    // colours.
    display.drawCell(zn::Vector(91, 29), 'y', zn::Color::NO_COLOR);
    // A tab arrives as a space, and the half column survives: 92.5 - 80 = 12.5.
    display.drawCell(zn::Vector(92.5f, 30), '\t', zn::Color::GREEN);
    // Where char is signed this value is negative; the code point must still be 0xE9 and not a
    // sign-extended number.
    display.drawCell(zn::Vector(93, 30), static_cast<char>(0xE9), zn::Color::NO_COLOR);
    // An assertion, because the loop below indexes four cells.
    ASSERT_EQ(platform->cells.size(), 4u);
    struct Expected {
        float column, row;
        char32_t codePoint;
        zn::Color color;
    };
    const Expected expected[] = {{10, 5, U'x', zn::Color::RED},
                                 {11, 5, U'y', zn::Color::RED},
                                 {12.5f, 6, U' ', zn::Color::GREEN},
                                 {13, 6, 0xE9, zn::Color::GREEN}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const zn::Cell& cell = platform->cells[i];
        EXPECT_EQ(cell.column, expected[i].column);
        EXPECT_EQ(cell.row, expected[i].row);
        EXPECT_EQ(cell.codePoint, expected[i].codePoint);
        EXPECT_EQ(cell.look, zn::CellLook::CHARACTER);
        EXPECT_EQ(cell.foreground, zn::drawingColorOf(expected[i].color));
        EXPECT_EQ(cell.background, (zn::DrawingColor{0, 0, 0, 255}));
    }
}

TEST_F(OwnPlatform, GetsCodePointsWithTheirOwnColoursAndTheReplacementForOnesItLacks) {
    const zn::DrawingColor ink{1, 2, 3, 255};
    display.drawCell(zn::Vector(80, 24), U'\u2500', ink, zn::TRANSPARENT);
    // Only the code point is swapped for the replacement; the cell keeps the ink and the
    // background it was given.
    display.drawCell(zn::Vector(81, 24), U'\U0001F642', ink, zn::DrawingColor{9, 8, 7, 255});
    ASSERT_EQ(platform->cells.size(), 2u);
    EXPECT_EQ(platform->cells[0].codePoint, U'\u2500');
    EXPECT_EQ(platform->cells[0].look, zn::CellLook::CODE_POINT);
    EXPECT_EQ(platform->cells[0].background.alpha, 0);
    EXPECT_EQ(platform->cells[1].column, 1.0f);
    EXPECT_EQ(platform->cells[1].codePoint, zn::REPLACEMENT_CHARACTER);
    EXPECT_EQ(platform->cells[1].foreground, ink);
    EXPECT_EQ(platform->cells[1].background, (zn::DrawingColor{9, 8, 7, 255}));
}

TEST_F(OwnPlatform, GetsBoxesAsOutlinesOfCellsAndShowsEachFrameOnce) {
    // Less the view's corner at (80, 24), the box at (82, 25) starts at column 2, row 1. Its size
    // stays in cells.
    display.drawBox(zn::Box(zn::Vector(82, 25), 6, 1));
    ASSERT_EQ(platform->outlines.size(), 1u);
    const zn::CellOutline& box = platform->outlines[0];
    EXPECT_EQ(box.column, 2.0f);
    EXPECT_EQ(box.row, 1.0f);
    EXPECT_EQ(box.width, 6.0f);
    EXPECT_EQ(box.height, 1.0f);
    EXPECT_EQ(box.color, zn::drawingColorOf(zn::Color::BLACK));
    // Compared with the count just before, so frames shown earlier make no difference.
    const int before = platform->presented;
    display.present();
    EXPECT_EQ(platform->presented, before + 1);
    EXPECT_EQ(platform->shownOutlines.size(), 1u);
    // Presenting hands the outlines over to the shown frame and leaves the next one empty.
    EXPECT_TRUE(platform->outlines.empty());
}

// A pointer reported in pixels is taken back through the picture's place; one reported in cells is the
// cell already, exactly: column 13 through pixels of 12.8 would come back a little more than 13.
TEST_F(OwnPlatform, TakesThePointerInPixelsOrInCells) {
    auto* watcher = new PointerWatcher;
    zn::WindowEvent move;
    move.type = zn::WindowEvent::Type::POINTER_MOVED;
    // A cell is 1024 / 80 = 12.8 pixels wide and 768 / 24 = 32 high, so pixel (128, 160) is cell
    // (10, 5). The watcher gets that grid position, without the view's corner added.
    move.x = 128;
    move.y = 160;
    platform->feed(move);
    game.runFrame();
    platform->cellPointer = true;
    move.x = 13;
    move.y = 3;
    platform->feed(move);
    game.runFrame();
    // One move was fed for each of the two frames, and each must arrive once. The first is
    // compared with room for rounding, the second exactly.
    ASSERT_EQ(watcher->moves.size(), 2u);
    EXPECT_FLOAT_EQ(watcher->moves[0].getX(), 10.0f);
    EXPECT_FLOAT_EQ(watcher->moves[0].getY(), 5.0f);
    EXPECT_EQ(watcher->moves[1].getX(), 13.0f);
    EXPECT_EQ(watcher->moves[1].getY(), 3.0f);
}

TEST_F(OwnPlatform, IsKeptUntilTheGameManagerStops) {
    EXPECT_EQ(zn::usePlatform(std::make_unique<RecordingPlatform>()), -1);
    EXPECT_EQ(zn::LogManager::instance().lastMessage(),
              "Cannot change the platform: the game manager has started on one already.\n");
    EXPECT_EQ(zn::useBuiltInPlatform("headless"), -1);
    // Both refusals must leave the running platform in place, not merely return -1.
    EXPECT_EQ(&zn::platformInUse(), platform);
    game.stop();
    EXPECT_EQ(zn::useBuiltInPlatform("headless"), 0);
    EXPECT_NE(&zn::platformInUse(), platform);
}

// The game's own platform stays chosen while the headless one checks a recorded game, and comes back for
// the next start.
TEST_F(OwnPlatform, ComesBackAfterAHeadlessStart) {
    // The fixture has started the game already, so it is stopped before the headless start.
    game.stop();
    ASSERT_EQ(game.startHeadless(), 0);
    EXPECT_NE(&zn::platformInUse(), platform);
    game.stop();
    ASSERT_EQ(game.start(), 0);
    EXPECT_EQ(&zn::platformInUse(), platform);
}

// Runs without the fixture and its engine, so it starts the log itself to read the last message,
// and puts the platform, the log and its name back at the end.
TEST(PlatformChoice, RefusesANameTheBuildHasNotAndNoPlatformAtAll) {
    zn::LogManager& log = zn::LogManager::instance();
    log.setFileName("");
    ASSERT_EQ(log.start(), 0);
    const std::vector<std::string> names = zn::builtInPlatforms();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "headless");
    // Joins the names in the order the engine gives them, so the expected message fits whatever
    // platforms the build has.
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    // The "%s" is part of the name and must come out in the message as it stands; a name used as a
    // format would look for an argument that is not there.
    EXPECT_EQ(zn::useBuiltInPlatform("%s nowhere"), -1);
    EXPECT_EQ(log.lastMessage(),
              "Cannot use the platform \"%s nowhere\": this build of the engine has " + list + ".\n");
    EXPECT_EQ(zn::usePlatform(nullptr), -1);
    EXPECT_EQ(log.lastMessage(), "Cannot use a platform that is not there (a null pointer).\n");
    for (const std::string& name : names) {
        EXPECT_EQ(zn::useBuiltInPlatform(name), 0) << name;
    }
    zn::useHeadlessPlatform();
    log.stop();
    log.setFileName("zentho.log");
}

} // namespace
