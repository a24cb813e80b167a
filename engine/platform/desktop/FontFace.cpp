/*
 * Opens a font held in memory with FreeType, takes its measures as fractions of the em, and tells
 * which code points have glyphs. Each load begins by releasing the last face, so measures and kept
 * answers belong to the face now open.
 */
#include "platform/desktop/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zn {

namespace {

// The code points whose answers are kept: the Basic Multilingual Plane.
const char32_t KEPT_ANSWERS = 0x10000;

} // namespace

FontFace::FontFace() = default;

FontFace::~FontFace() {
    release();
}

void FontFace::release() {
    // The face goes before the library, since closing the library frees its faces too.
    if (m_face != nullptr) {
        FT_Done_Face(m_face);
        m_face = nullptr;
    }
    if (m_library != nullptr) {
        FT_Done_FreeType(m_library);
        m_library = nullptr;
    }
    m_metrics = FontMetrics();
    m_known.clear();
}

bool FontFace::load(const std::string& bytes) {
    release();
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        return false;
    }
    if (FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &m_face) != 0) {
        m_face = nullptr;
        release();
        return false;
    }
    // Bitmap-only faces have no units per em, and so no measures that scale with the character size.
    if (m_face->units_per_EM > 0) {
        const float em = static_cast<float>(m_face->units_per_EM);
        m_metrics.ascent = static_cast<float>(m_face->ascender) / em;
        // FreeType gives depths below the baseline as negative: -200 in an em of 1000 becomes 0.2.
        m_metrics.descent = -static_cast<float>(m_face->descender) / em;
        m_metrics.advance = static_cast<float>(m_face->max_advance_width) / em;
    }
    return true;
}

bool FontFace::hasGlyph(char32_t codePoint) const {
    if (m_face == nullptr) {
        return false;
    }
    const auto lookUp = [this](char32_t asked) {
        // Index 0 is FreeType's answer for a code point the font does not map.
        return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(asked)) != 0;
    };
    if (codePoint >= KEPT_ANSWERS) {
        return lookUp(codePoint);
    }
    // The table is made at the first question after a load, one byte for each code point.
    if (m_known.empty()) {
        m_known.resize(KEPT_ANSWERS, 0);
    }
    std::uint8_t& known = m_known[codePoint];
    if (known == 0) {
        known = lookUp(codePoint) ? 2 : 1;
    }
    return known == 2;
}

} // namespace zn
