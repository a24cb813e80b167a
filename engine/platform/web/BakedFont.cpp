/*
 * Converts a baked font to and from its binary form, and picks the atlas to draw from. Encoding
 * appends words, floats and coverage bytes in a fixed order; decoding walks the same order through
 * one WordReader, whose position passes from the font's header to each atlas and its glyphs. The
 * put and read functions therefore have to change together. Decoding checks every count and
 * rectangle before relying on it, and a single failure rejects the whole font.
 */
#include "platform/web/BakedFont.h"

#include "zn/Utf8.h"

#include <cstring>

namespace zn {

namespace {

const char MARK[] = "ZNGLYPH2";
const std::size_t MARK_LENGTH = sizeof(MARK) - 1;
// The bytes of one glyph's record: its code point, four floats and four integers.
const std::size_t GLYPH_RECORD_SIZE = 9 * 4;

// Shifting rather than copying memory gives the same bytes on any host, lowest first: 0x01020304
// is stored as 04 03 02 01.
void putWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((word >> shift) & 0xFFu);
    }
}

void putFloat(std::string& bytes, float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    putWord(bytes, word);
}

// Reads the file's words in order and remembers whether any was missing.
class WordReader {
public:
    explicit WordReader(const std::string& bytes, std::size_t from) : m_bytes(bytes), m_at(from) {}

    std::uint32_t word() {
        // A missing word reads as zero and leaves the position alone, but m_short stays set from
        // then on. Callers can thus read a group of fields and test isShort once, before using
        // them.
        if (remaining() < 4) {
            m_short = true;
            return 0;
        }
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            // The step through unsigned char keeps a byte such as 0xFF from being sign-extended
            // and setting all the higher bits of the word.
            word |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        }
        m_at += 4;
        return word;
    }
    int integer() { return static_cast<int>(static_cast<std::int32_t>(word())); }
    float real() {
        const std::uint32_t bits = word();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    /// Takes the next `count` bytes into `into`.
    void take(std::size_t count, std::vector<std::uint8_t>& into) {
        // There is no bounds check here: the caller must have made sure that `count` bytes remain,
        // as readAtlas does.
        into.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                    m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + count));
        m_at += count;
    }
    bool isShort() const { return m_short; }
    std::size_t remaining() const { return m_bytes.size() - m_at; }

private:
    const std::string& m_bytes;
    std::size_t m_at;
    bool m_short = false;
};

// Subtracting from the atlas's side avoids the overflow that left + width could have with values
// read from a file. In an atlas 256 wide, a glyph at 250 may be 6 wide but not 7; one at 300
// leaves -44, which no width of zero or more can meet.
bool fitsInAtlas(const BakedGlyph& glyph, const GlyphAtlas& atlas) {
    return glyph.textureLeft >= 0 && glyph.textureTop >= 0 && glyph.textureWidth >= 0 &&
           glyph.textureHeight >= 0 && glyph.textureWidth <= atlas.width - glyph.textureLeft &&
           glyph.textureHeight <= atlas.height - glyph.textureTop;
}

bool isFinite(float value) {
    // NaN is unequal to itself, and infinity minus infinity is NaN, so both fail.
    return value == value && value - value == 0.0f;
}

bool readGlyph(WordReader& reader, const GlyphAtlas& atlas, BakedGlyph& glyph) {
    glyph.codePoint = reader.word();
    glyph.left = reader.real();
    glyph.top = reader.real();
    glyph.width = reader.real();
    glyph.height = reader.real();
    glyph.textureLeft = reader.integer();
    glyph.textureTop = reader.integer();
    glyph.textureWidth = reader.integer();
    glyph.textureHeight = reader.integer();
    return !reader.isShort() && fitsInAtlas(glyph, atlas) && isFinite(glyph.left) && isFinite(glyph.top) &&
           isFinite(glyph.width) && isFinite(glyph.height);
}

bool readAtlas(WordReader& reader, GlyphAtlas& atlas) {
    const std::uint32_t use = reader.word();
    atlas.characterSize = reader.word();
    atlas.width = reader.integer();
    atlas.height = reader.integer();
    const int count = reader.integer();
    // The use is checked while still a plain number, before the cast to the enumeration. The
    // limits on the sides also bound the pixel count computed below.
    if (reader.isShort() || use > static_cast<std::uint32_t>(GlyphAtlas::Use::CELLS) ||
        atlas.characterSize == 0 || atlas.width <= 0 || atlas.height <= 0 ||
        atlas.width > GlyphAtlas::MAX_SIDE || atlas.height > GlyphAtlas::MAX_SIDE || count < 0 ||
        count > GlyphAtlas::MAX_GLYPHS) {
        return false;
    }
    atlas.use = static_cast<GlyphAtlas::Use>(use);
    const std::size_t pixels = static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height);
    // The atlas's whole size is known before anything is allocated, so a damaged count cannot ask for much
    // memory.
    if (reader.remaining() < static_cast<std::size_t>(count) * GLYPH_RECORD_SIZE + pixels) {
        return false;
    }
    atlas.glyphs.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < atlas.glyphs.size(); ++i) {
        BakedGlyph& glyph = atlas.glyphs[i];
        // Code points must rise strictly, so a duplicate is refused as well as a wrong order.
        if (!readGlyph(reader, atlas, glyph) || (i > 0 && glyph.codePoint <= atlas.glyphs[i - 1].codePoint)) {
            return false;
        }
    }
    reader.take(pixels, atlas.coverage);
    return true;
}

bool readFont(const std::string& bytes, BakedFont& font) {
    // Input shorter than the mark, even empty, compares unequal and is refused here. Past this
    // point the reader's start lies within the bytes, so remaining() cannot wrap below zero.
    if (bytes.compare(0, MARK_LENGTH, MARK) != 0) {
        return false;
    }
    WordReader reader(bytes, MARK_LENGTH);
    font.metrics.ascent = reader.real();
    font.metrics.descent = reader.real();
    font.metrics.advance = reader.real();
    const int count = reader.integer();
    const FontMetrics& metrics = font.metrics;
    if (reader.isShort() || !isFinite(metrics.ascent) || !isFinite(metrics.descent) ||
        !isFinite(metrics.advance) || metrics.ascent < 0.0f || metrics.descent < 0.0f ||
        metrics.advance < 0.0f || count < 0 || count > BakedFont::MAX_ATLASES) {
        return false;
    }
    font.atlases.resize(static_cast<std::size_t>(count));
    for (GlyphAtlas& atlas : font.atlases) {
        if (!readAtlas(reader, atlas)) {
            return false;
        }
    }
    // Bytes left over after the last atlas make the font invalid too.
    return reader.remaining() == 0;
}

void putAtlas(std::string& bytes, const GlyphAtlas& atlas) {
    putWord(bytes, static_cast<std::uint32_t>(atlas.use));
    putWord(bytes, atlas.characterSize);
    putWord(bytes, static_cast<std::uint32_t>(atlas.width));
    putWord(bytes, static_cast<std::uint32_t>(atlas.height));
    putWord(bytes, static_cast<std::uint32_t>(atlas.glyphs.size()));
    for (const BakedGlyph& glyph : atlas.glyphs) {
        putWord(bytes, glyph.codePoint);
        putFloat(bytes, glyph.left);
        putFloat(bytes, glyph.top);
        putFloat(bytes, glyph.width);
        putFloat(bytes, glyph.height);
        putWord(bytes, static_cast<std::uint32_t>(glyph.textureLeft));
        putWord(bytes, static_cast<std::uint32_t>(glyph.textureTop));
        putWord(bytes, static_cast<std::uint32_t>(glyph.textureWidth));
        putWord(bytes, static_cast<std::uint32_t>(glyph.textureHeight));
    }
    // The coverage's length is not written: readAtlas derives it from width times height, so the
    // vector must hold exactly that many bytes for the result to decode.
    bytes.append(atlas.coverage.begin(), atlas.coverage.end());
}

} // namespace

bool BakedFont::drawsCells() const {
    bool any = false;
    for (const GlyphAtlas& atlas : atlases) {
        if (atlas.use == GlyphAtlas::Use::CELLS) {
            any = true;
            if (atlas.find(REPLACEMENT_CHARACTER) == nullptr) {
                return false;
            }
        }
    }
    return any;
}

// With sizes 16, 32 and 48, a request for 20 gives 32 and a request for 60 gives 48. Between equal
// sizes the first one stored wins. The pointer leads into `atlases`, so it lasts only as long as
// that vector is left unchanged.
const GlyphAtlas* BakedFont::nearest(GlyphAtlas::Use use, unsigned int characterSize) const {
    const GlyphAtlas* above = nullptr;
    const GlyphAtlas* below = nullptr;
    for (const GlyphAtlas& atlas : atlases) {
        if (atlas.use != use) {
            continue;
        }
        if (atlas.characterSize >= characterSize &&
            (above == nullptr || atlas.characterSize < above->characterSize)) {
            above = &atlas;
        }
        if (atlas.characterSize < characterSize &&
            (below == nullptr || atlas.characterSize > below->characterSize)) {
            below = &atlas;
        }
    }
    return above != nullptr ? above : below;
}

std::string encodeBakedFont(const BakedFont& font) {
    std::string bytes(MARK, MARK_LENGTH);
    putFloat(bytes, font.metrics.ascent);
    putFloat(bytes, font.metrics.descent);
    putFloat(bytes, font.metrics.advance);
    putWord(bytes, static_cast<std::uint32_t>(font.atlases.size()));
    for (const GlyphAtlas& atlas : font.atlases) {
        putAtlas(bytes, atlas);
    }
    return bytes;
}

bool decodeBakedFont(const std::string& bytes, BakedFont& font) {
    // Starting from an empty font keeps old contents from mixing in; the second reset drops
    // whatever was read before a failure.
    font = BakedFont();
    if (!readFont(bytes, font)) {
        font = BakedFont();
        return false;
    }
    return true;
}

} // namespace zn
