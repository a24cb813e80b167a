// A page that draws cells from a tileset for the page's tests (tests/web/tiles.test.mjs) to read back pixel
// by pixel: the tileset is made here, by the same formula the test knows (tests/support/TilesetPicture.h),
// and written as a PNG into the page's files. The address chooses the tiles:
// ?pattern=transparent|black|coloured (white on transparent, white on black, coloured) and ?tile=W (square
// tiles W pixels a side; 8 by default). A grid of 20 x 10 cells of 16 x 16 pixels; on row 2 from column 1,
// the code points of DRAWN in orange on navy, then on row 4 'A' in teal on navy.
#include "TilesetPicture.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <emscripten/emscripten.h>

#include <fstream>
#include <iterator>

namespace {

const zn::DrawingColor ORANGE{255, 160, 0, 255};
const zn::DrawingColor NAVY{0, 0, 160, 255};
const zn::DrawingColor TEAL{0, 128, 128, 255};
const char32_t DRAWN[] = {U'A', U'\u2665', U'@', U'\u2593', U'\u20AC'};

class TilesPicture : public zn::Object {
public:
    TilesPicture() {
        setType("TilesPicture");
        setSolidity(zn::Solidity::INTANGIBLE);
    }
    int draw() override {
        zn::DisplayManager& display = zn::DisplayManager::instance();
        for (std::size_t i = 0; i < std::size(DRAWN); ++i) {
            display.drawCell(zn::Vector(1.0f + static_cast<float>(i), 2), DRAWN[i], ORANGE, NAVY);
        }
        display.drawCell(zn::Vector(1, 4), U'A', TEAL, NAVY);
        return 0;
    }
};

TilePattern patternAsked() {
    const int asked = emscripten_run_script_int(
        "['transparent', 'black', 'coloured'].indexOf(new URLSearchParams(location.search).get('pattern'))");
    return asked == 1   ? TilePattern::WHITE_ON_BLACK
           : asked == 2 ? TilePattern::COLOURED
                        : TilePattern::WHITE_ON_TRANSPARENT;
}

} // namespace

int main() {
    const TilePattern pattern = patternAsked();
    const int tile =
        emscripten_run_script_int("Number(new URLSearchParams(location.search).get('tile')) || 8");
    std::ofstream("/tiles.png", std::ios::binary) << tilesetPng(pattern, tile, tile);
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setGrid(20, 10);
    display.setCellSize(16, 16);
    const zn::TileColors colors =
        pattern == TilePattern::COLOURED ? zn::TileColors::KEPT : zn::TileColors::TINTED;
    if (display.setTileset("/tiles.png", colors) != 0) {
        emscripten_run_script("document.title = 'The tileset did not load';");
        return 1;
    }
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        emscripten_run_script("document.title = 'The engine did not start';");
        return 1;
    }
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(0, 0), 20, 10));
    new TilesPicture;
    emscripten_run_script("document.title = 'Tiles';");
    game.run();
    return 0;
}
