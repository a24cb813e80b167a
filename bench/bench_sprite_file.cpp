// Loading one large sprite file, to show that reading grows in step with the file's size.
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Writes a valid sprite file of one frame with `rows` rows of 2 characters (a 160,000-row file is about
// 480 KB) and returns its name.
std::string writeLargeSpriteFile(int rows) {
    const std::string name = "bench-large-spr.txt";
    std::ofstream file(name, std::ios::binary);
    file << "<HEADER>\nframes 1\nheight " << rows
         << "\nwidth 2\ncolor green\nslowdown 1\n</HEADER>\n<BODY>\n";
    for (int row = 0; row < rows; ++row) {
        file << "ab\n";
    }
    file << "end\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
    return name;
}

void BM_LoadLargeSpriteFile(benchmark::State& state) {
    const std::string name = writeLargeSpriteFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(name, "large"));
        if (!sprite) {
            state.SkipWithError("the large sprite file did not load");
            break;
        }
    }
    std::remove(name.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_LoadLargeSpriteFile)->Arg(20000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace
