#pragma once

#include "platform/GlyphFit.h"

#include <cstdint>
#include <string>
#include <vector>

// FreeType's own types, kept out of the engine's other sources.
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zn {

/// The font's face as FreeType reads it, beside SFML's copy that draws the glyphs: SFML does not tell
/// whether the font has a glyph for a code point, nor the font's line and advance, which fitting glyphs to
/// cells needs.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Reads the face from the font file's bytes, which must outlive it (or the next load); false when they
    /// are not a font FreeType reads, and the face is then empty.
    bool load(const std::string& bytes);
    /// Whether the face has a glyph of its own for the code point: false for an empty face. The answers for
    /// the Basic Multilingual Plane are kept, since a screen of cells asks for each cell.
    bool hasGlyph(char32_t codePoint) const;
    /// The face's line and advance per pixel of character size; all zero for an empty face, or one that
    /// gives no outline measures.
    const FontMetrics& metrics() const { return m_metrics; }

private:
    void release();

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    FontMetrics m_metrics;
    /// For each code point below 0x10000 asked about: 0 not asked yet, 1 no glyph, 2 a glyph.
    mutable std::vector<std::uint8_t> m_known;
};

} // namespace zn
