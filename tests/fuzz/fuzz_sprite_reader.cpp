// libFuzzer target: reads every input as a sprite file, with all of the reader's messages formatted as
// the program formats them. A crash, a hang, a sanitizer report or an allocation over the fuzzer's limit is
// a fault in the reader.
#include <zn/LogManager.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startLogWithoutAFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    delete zn::readSprite(file, "fuzz-spr.txt", "fuzz");
    return 0;
}
