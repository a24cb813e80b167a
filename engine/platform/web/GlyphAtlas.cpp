#include "platform/web/GlyphAtlas.h"

#include <algorithm>

namespace zn {

const BakedGlyph* GlyphAtlas::find(std::uint32_t codePoint) const {
    // Every cell of a frame asks for its glyph, and a cells' atlas holds hundreds.
    const auto found = std::lower_bound(
        glyphs.begin(), glyphs.end(), codePoint,
        [](const BakedGlyph& glyph, std::uint32_t wanted) { return glyph.codePoint < wanted; });
    return found != glyphs.end() && found->codePoint == codePoint ? &*found : nullptr;
}

} // namespace zn
