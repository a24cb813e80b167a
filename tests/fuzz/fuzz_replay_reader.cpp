// libFuzzer target: reads every input as the text of a replay file. A crash, a hang, a sanitizer report or an
// allocation over the fuzzer's limit is a fault in the reader, and so is a replay that reads back differently
// from the text it writes.
#include "replays/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplayFile replay;
    ReplayFault fault;
    if (replay.parse(std::string(reinterpret_cast<const char*>(data), size), &fault) != 0) {
        return 0;
    }
    const std::string written = replay.toText();
    ReplayFile again;
    if (again.parse(written, &fault) != 0 || again.toText() != written) {
        std::fprintf(stderr, "the replay's own text reads back otherwise (line %d: %s)\n", fault.line,
                     fault.reason.c_str());
        std::abort();
    }
    return 0;
}
