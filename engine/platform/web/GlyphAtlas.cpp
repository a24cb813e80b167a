/*
 * Turns a glyph atlas into the bytes of its file and back. Encoding appends the mark, the header,
 * the glyph records and the coverage; decoding walks the same order through a WordReader, so a
 * change to the layout must be made on both sides. The decoder checks the header against the
 * limits and the total size before it allocates, then checks each glyph as it is read. Encoding
 * checks nothing, so an atlas beyond the limits is written but will not read back.
 */
#include "platform/web/GlyphAtlas.h"

#include <cstring>

namespace zn {

namespace {

const char MARK[] = "ZNGLYPH1";
// Leaves out the terminating zero, which is not written to the file.
const std::size_t MARK_LENGTH = sizeof(MARK) - 1;
// The bytes of one glyph's record: its code point, four floats and four integers.
const std::size_t GLYPH_RECORD_SIZE = 9 * 4;

// Appends the lowest byte first whatever the host's byte order: 0x00000102 becomes 02 01 00 00.
void putWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((word >> shift) & 0xFFu);
    }
}

void putFloat(std::string& bytes, float value) {
    std::uint32_t word = 0;
    // Copies the float's bits unchanged, so the value read back is exactly the one written.
    std::memcpy(&word, &value, sizeof word);
    putWord(bytes, word);
}

// Reads the file's words in order and remembers whether any was missing.
class WordReader {
public:
    explicit WordReader(const std::string& bytes, std::size_t from) : m_bytes(bytes), m_at(from) {}

    std::uint32_t word() {
        // The position starts within the bytes and moves only past words that were there, so this
        // subtraction cannot wrap below zero. A missing word reads as 0 and sets a flag that stays
        // set, which lets callers read several words and check once.
        if (m_bytes.size() - m_at < 4) {
            m_short = true;
            return 0;
        }
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
            // spoil the higher bits.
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
    bool isShort() const { return m_short; }
    std::size_t position() const { return m_at; }

private:
    const std::string& m_bytes;
    std::size_t m_at;
    bool m_short = false;
};

bool fitsInAtlas(const BakedGlyph& glyph, const GlyphAtlas& atlas) {
    // The sizes are compared with the room left rather than added to the corner, since a sum of
    // two large values from the file could overflow an int. In an atlas 256 wide, a glyph at 250
    // may be at most 6 wide.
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

bool readAtlas(const std::string& bytes, GlyphAtlas& atlas) {
    // Input shorter than the mark compares unequal too, so the reader can start right after the
    // mark.
    if (bytes.compare(0, MARK_LENGTH, MARK) != 0) {
        return false;
    }
    WordReader reader(bytes, MARK_LENGTH);
    atlas.characterSize = reader.word();
    atlas.width = reader.integer();
    atlas.height = reader.integer();
    const int count = reader.integer();
    if (reader.isShort() || atlas.width <= 0 || atlas.height <= 0 || atlas.width > GlyphAtlas::MAX_SIDE ||
        atlas.height > GlyphAtlas::MAX_SIDE || count < 0 || count > GlyphAtlas::MAX_GLYPHS) {
        return false;
    }
    // At the limits this is 4096 x 4096 = 16777216, and the records add 65536 x 36 = 2359296
    // bytes, so the sum fits even a 32-bit size. Two glyphs and a 16 x 16 atlas need 24 + 72 + 256
    // = 352 bytes.
    const std::size_t pixels = static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height);
    // The whole size is known before anything is allocated, so a damaged count cannot ask for much memory.
    if (bytes.size() != reader.position() + static_cast<std::size_t>(count) * GLYPH_RECORD_SIZE + pixels) {
        return false;
    }
    atlas.glyphs.resize(static_cast<std::size_t>(count));
    for (BakedGlyph& glyph : atlas.glyphs) {
        if (!readGlyph(reader, atlas, glyph)) {
            return false;
        }
    }
    // The size check above leaves exactly one byte for each pixel after the last record.
    atlas.coverage.assign(bytes.begin() + static_cast<std::ptrdiff_t>(reader.position()), bytes.end());
    return true;
}

} // namespace

// Searches from the front, so the first of any duplicates wins. The pointer holds only until the
// glyphs vector is changed or destroyed.
const BakedGlyph* GlyphAtlas::find(std::uint32_t codePoint) const {
    for (const BakedGlyph& glyph : glyphs) {
        if (glyph.codePoint == codePoint) {
            return &glyph;
        }
    }
    return nullptr;
}

std::string encodeGlyphAtlas(const GlyphAtlas& atlas) {
    std::string bytes(MARK, MARK_LENGTH);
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
    bytes.append(atlas.coverage.begin(), atlas.coverage.end());
    return bytes;
}

bool decodeGlyphAtlas(const std::string& bytes, GlyphAtlas& atlas) {
    atlas = GlyphAtlas();
    if (!readAtlas(bytes, atlas)) {
        // A failure can come after some glyphs were filled in, so the partial result is dropped.
        atlas = GlyphAtlas();
        return false;
    }
    return true;
}

} // namespace zn
