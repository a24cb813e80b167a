// A program outside the engine's source tree that brings its own platform, built against an installed
// engine: it hands the engine a RecordingPlatform, starts, draws a sprite, a box and a line of text in a
// view moved away from the world's corner, feeds two key events, and checks what the platform was given
// and what the objects heard. It prints one line per check that fails, and "own platform: all checks
// pass" when none does. With --default it starts on the build's own platform instead (startOnTheDefault).
#include "RecordingPlatform.h"

#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

int failures = 0;

void check(bool holds, const char* what) {
    if (!holds) {
        std::printf("own platform: %s\n", what);
        ++failures;
    }
}

// A sprite of one row of three characters, in green.
const char* const SPRITE = "<HEADER>\nframes 1\nheight 1\nwidth 3\ncolor green\nslowdown 1\n</HEADER>\n"
                           "<BODY>\no-o\nend\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";

// Draws its sprite, a box around it and a word in its own colours; notes the keys it hears.
class Walker : public zn::Object {
public:
    std::string heard;

    Walker() {
        setSprite("walker");
        setPosition(zn::Vector(91.5f, 29.5f));
        subscribe(zn::KEYBOARD_EVENT);
    }
    int handleEvent(const zn::Event* event) override {
        if (event->getType() != zn::KEYBOARD_EVENT) {
            return 0;
        }
        const auto* key = static_cast<const zn::EventKeyboard*>(event);
        if (key->getKey() == zn::Key::A && key->getAction() == zn::KeyboardAction::PRESSED) {
            heard += "pressed ";
        } else if (key->getKey() == zn::Key::A && key->getAction() == zn::KeyboardAction::RELEASED) {
            heard += "released ";
        }
        return 1;
    }
    int draw() override {
        zn::DisplayManager& display = zn::DisplayManager::instance();
        zn::Object::draw();
        display.drawBox(zn::Box(zn::Vector(82.0f, 25.0f), 6.0f, 1.0f));
        display.print(zn::Vector(80.0f, 24.0f), "Hi", zn::DrawingColor{10, 20, 30, 255},
                      zn::DrawingColor{40, 50, 60, 255});
        return 0;
    }
};

const zn::Cell* cellAt(const std::vector<zn::Cell>& cells, float column, float row) {
    const zn::Cell* found = nullptr;
    for (const zn::Cell& cell : cells) {
        if (cell.column == column && cell.row == row) {
            found = &cell;
        }
    }
    return found;
}

bool sameColor(const zn::DrawingColor& a, const zn::DrawingColor& b) {
    return a == b;
}

void checkFrame(const RecordingPlatform& platform) {
    // The sprite centred at (91.5, 29.5), so its row starts at (90, 29): 10, 5 cells from the view's corner.
    const zn::Cell* left = cellAt(platform.shownCells, 10.0f, 5.0f);
    const zn::Cell* middle = cellAt(platform.shownCells, 11.0f, 5.0f);
    check(left && left->codePoint == U'o' && left->look == zn::CellLook::CHARACTER,
          "the sprite's first character is not at 10, 5");
    check(middle && middle->codePoint == U'-', "the sprite's second character is not at 11, 5");
    check(left && sameColor(left->foreground, zn::drawingColorOf(zn::Color::GREEN)),
          "the sprite's character is not green");
    check(left && sameColor(left->background, zn::DrawingColor{0, 0, 0, 255}),
          "the sprite's character has no opaque black background");
    check(platform.shownOutlines.size() == 1, "not one outline");
    if (platform.shownOutlines.size() == 1) {
        const zn::CellOutline& box = platform.shownOutlines[0];
        check(box.column == 2.0f && box.row == 1.0f && box.width == 6.0f && box.height == 1.0f,
              "the box is not outlined at 2, 1, 6 x 1");
    }
    const zn::Cell* h = cellAt(platform.shownCells, 0.0f, 0.0f);
    check(h && h->codePoint == U'H' && h->look == zn::CellLook::CODE_POINT, "the text's H is not at 0, 0");
    check(h && sameColor(h->foreground, zn::DrawingColor{10, 20, 30, 255}) &&
              sameColor(h->background, zn::DrawingColor{40, 50, 60, 255}),
          "the text's colours are not its own");
}

} // namespace

// Starts the engine on the build's default platform, as a game that brings none does, and says how it went:
// where the build has no platform that shows a window, the engine refuses to start and its log says why.
int startOnTheDefault() {
    zn::LogManager::instance().setFileName("own-platform.log");
    if (zn::GameManager::instance().start() == 0) {
        std::printf("own platform: the engine started on its default platform\n");
        zn::GameManager::instance().stop();
        return 0;
    }
    std::printf("own platform: the engine did not start: %s",
                zn::LogManager::instance().lastMessage().c_str());
    return 1;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--default") {
        return startOnTheDefault();
    }
    {
        std::ofstream sprite("walker.txt");
        sprite << SPRITE;
    }
    zn::LogManager::instance().setFileName("own-platform.log");
    auto owned = std::make_unique<RecordingPlatform>();
    RecordingPlatform& platform = *owned;
    check(zn::usePlatform(std::move(owned)) == 0, "the platform was refused before start");
    check(zn::useBuiltInPlatform("no such platform") == -1, "a platform of no known name was taken");

    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        std::printf("own platform: the engine did not start on it\n");
        return 1;
    }
    check(platform.window.columns == 80 && platform.window.rows == 24, "the window is not 80 x 24 cells");
    check(zn::usePlatform(std::make_unique<RecordingPlatform>()) == -1,
          "another platform was taken after start");
    check(zn::LogManager::instance().lastMessage() ==
              "Cannot change the platform: the game manager has started on one already.\n",
          "the refusal after start is not in the log");
    check(zn::ResourceManager::instance().loadSprite("walker.txt", "walker") == 0, "the sprite did not load");

    Walker* walker = new Walker;
    zn::WorldManager::instance().setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 200.0f, 100.0f));
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(80.0f, 24.0f), 80.0f, 24.0f));
    zn::WindowEvent press;
    press.type = zn::WindowEvent::Type::KEY_PRESSED;
    press.key = zn::Key::A;
    platform.feed(press);
    game.runFrame();
    zn::WindowEvent release = press;
    release.type = zn::WindowEvent::Type::KEY_RELEASED;
    platform.feed(release);
    game.runFrame();

    check(platform.presented >= 2, "no frames were presented");
    checkFrame(platform);
    check(walker->heard == "pressed released ", "the key's press and release did not reach the object");
    game.stop();
    if (failures == 0) {
        std::printf("own platform: all checks pass\n");
    }
    return failures == 0 ? 0 : 1;
}
