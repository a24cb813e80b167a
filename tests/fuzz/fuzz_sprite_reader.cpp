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
#include <filesystem>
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

// The log writes "zentho.log" in the working directory. It is started in a scratch directory where that
// name leads to /dev/null, so that millions of runs format every message and leave nothing on disk; the
// working directory is then restored, since libFuzzer reads and writes paths relative to it.
void startLogOnNullDevice() {
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    char scratch[] = "/tmp/zentho-fuzz-XXXXXX";
    require(mkdtemp(scratch) != nullptr, "mkdtemp");
    fs::current_path(scratch);
    fs::create_symlink("/dev/null", zn::LOG_FILE_NAME);
    require(zn::LogManager::instance().start() == 0, "starting the log");
    fs::current_path(previous);
    fs::remove_all(scratch);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startLogOnNullDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    delete zn::readSprite(file, "fuzz-spr.txt", "fuzz");
    return 0;
}
