// libFuzzer target: reads every input as a sprite file, with all of the reader's messages formatted as
// the program formats them. A crash, a hang, a sanitizer report or an allocation over the fuzzer's limit is
// a fault in the reader; so is a sprite it loads whose frames do not fill their cells, or whose code points
// do not read back from their text.
#include <zn/LogManager.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>
#include <zn/Utf8.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Fails the whole fuzzing run when the log cannot be set up: without it the messages would go unformatted.
void require(bool condition, const char* what) {
    if (!condition) {
        std::perror(what);
        std::abort();
    }
}

// A log that keeps no file still formats every message, so that millions of runs exercise the reader's
// messages and leave nothing on disk.
void startLogWithoutAFile() {
    zn::LogManager::instance().setFileName("");
    require(zn::LogManager::instance().start() == 0, "starting the log");
}

// A loaded sprite that breaks what the reader promises is a fault as much as a crash is.
void check(bool promiseKept, const char* fault) {
    if (!promiseKept) {
        std::fprintf(stderr, "The reader loaded %s.\n", fault);
        std::abort();
    }
}

// Every frame of a loaded sprite holds one character for each of its cells. A frame of code points is the
// UTF-8 of exactly those code points, and only such a frame makes the sprite drawn by code points.
void checkFrame(const zn::Sprite& sprite, const zn::Frame& frame) {
    const std::size_t cells =
        static_cast<std::size_t>(frame.getWidth()) * static_cast<std::size_t>(frame.getHeight());
    check(frame.getLength() == cells, "a frame that does not fill its cells");
    if (!frame.hasCodePointsBeyondAscii()) {
        check(frame.getText().size() == cells, "a frame of bytes that does not fill its cells");
        return;
    }
    check(sprite.drawsCodePoints(), "a frame of code points in a sprite drawn by characters");
    std::u32string codePoints;
    check(zn::decodeUtf8(frame.getText(), codePoints), "a frame whose text is not UTF-8");
    for (std::size_t i = 0; i < cells; ++i) {
        check(codePoints[i] == frame.getCodePoint(i), "a frame whose code points are not its text's");
    }
}

void checkSprite(const zn::Sprite& sprite) {
    for (int i = 0; i < sprite.getFrameCount(); ++i) {
        checkFrame(sprite, sprite.getFrame(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startLogWithoutAFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    zn::Sprite* sprite = zn::readSprite(file, "fuzz-spr.txt", "fuzz");
    if (sprite != nullptr) {
        checkSprite(*sprite);
    }
    delete sprite;
    return 0;
}
