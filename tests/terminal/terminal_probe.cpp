// A program that plays on the terminal platform alone, without the engine's managers: it opens the
// terminal, shows "probe ready" and the last key pressed, and ends when it is asked to close (Ctrl+C, a
// SIGINT), when Q is pressed (returning from main with the terminal still open, so the platform's own end
// gives it back), or by a signal. The tests of the terminal's restore run it as they run the game.
#include "platform/terminal/TerminalPlatform.h"

#include <string>

namespace {

void show(zn::TerminalPlatform& platform, const std::string& text, int row) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        zn::Cell cell;
        cell.column = static_cast<float>(index);
        cell.row = static_cast<float>(row);
        cell.codePoint = static_cast<unsigned char>(text[index]);
        cell.foreground = zn::DrawingColor{255, 255, 0, 255};
        cell.background = zn::DrawingColor{0, 0, 128, 255};
        platform.addCell(cell);
    }
}

} // namespace

int main() {
    zn::TerminalPlatform platform;
    zn::WindowSettings settings;
    settings.columns = 80;
    settings.rows = 24;
    settings.title = "probe";
    settings.keyRepeat = false;
    if (!platform.openWindow(settings)) {
        return 3;
    }
    std::string last = "none";
    for (;;) {
        zn::WindowEvent event;
        while (platform.pollEvent(event)) {
            if (event.type == zn::WindowEvent::Type::CLOSE_REQUESTED) {
                platform.closeWindow();
                return 0;
            }
            if (event.type == zn::WindowEvent::Type::KEY_PRESSED) {
                if (event.key == zn::Key::Q) {
                    return 0;
                }
                last = std::string("pressed ") + zn::keyName(event.key);
            } else if (event.type == zn::WindowEvent::Type::KEY_RELEASED) {
                last = std::string("released ") + zn::keyName(event.key);
            }
        }
        show(platform, "probe ready", 0);
        show(platform, last + "          ", 1);
        platform.present();
        platform.sleep(10);
    }
}
