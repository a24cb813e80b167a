// libFuzzer target: reads every input as the bytes of a REXPaint image, with all of the reader's messages
// formatted as the program formats them. A crash, a hang, a sanitizer report or an allocation over the
// fuzzer's limit is a fault in the reader; so is an image it loads whose frame does not have a code point and
// two colours for each of its cells, or whose size is beyond the reader's bounds.
#include <zn/LogManager.h>
#include <zn/Sprite.h>
#include <zn/XpImage.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void checkSprite(const zn::Sprite& sprite) {
    require(sprite.getFrameCount() == 1, "The reader loaded an image of other than one frame.");
    require(sprite.getWidth() >= 1 && sprite.getWidth() <= zn::XP_MOST_CELLS_A_SIDE &&
                sprite.getHeight() >= 1 && sprite.getHeight() <= zn::XP_MOST_CELLS_A_SIDE,
            "The reader loaded an image beyond its bounds.");
    const zn::Frame& frame = sprite.getFrame(0);
    const std::size_t cells =
        static_cast<std::size_t>(frame.getWidth()) * static_cast<std::size_t>(frame.getHeight());
    require(frame.getLength() == cells && frame.hasCellColors() && sprite.drawsCodePoints(),
            "The reader loaded a frame that does not fill its cells with colours.");
    for (std::size_t i = 0; i < cells; ++i) {
        // Reading every cell's colours makes the sanitizer check that each one is there.
        require(frame.getForeground(i).alpha == 255 || frame.getBackground(i).alpha == 0,
                "The reader loaded a cell without its colours.");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zn::LogManager::instance().setFileName("");
    require(zn::LogManager::instance().start() == 0, "The log could not be started.");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zn::Sprite* sprite =
        zn::readXpImage(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xp", "fuzz");
    if (sprite != nullptr) {
        checkSprite(*sprite);
    }
    delete sprite;
    return 0;
}
