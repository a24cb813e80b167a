#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zn {

/// The slots of an atlas of glyphs fitted into cells: each slot a cell's pixels, numbered from 1 (slot 0 is
/// a cell without ink) row by row over the atlas, and the slot already found for each code point. A glyph
/// stretched onto its cell differs with the cell's whole pixels (12 or 13 wide, in cells 12.8 wide), so a
/// code point has a slot for each size of cell: the slot's own, or a pixel narrower, lower, or both.
class GlyphSlots {
public:
    /// What find() holds for a code point that has no slot yet.
    static const std::uint32_t UNKNOWN = 0xFFFFFFFFu;

    GlyphSlots();

    /// Forgets every slot, for slots of `slotWidth` x `slotHeight` texels in an atlas of `atlasWidth` x
    /// `atlasHeight`; false when not one slot fits.
    bool reset(int slotWidth, int slotHeight, int atlasWidth, int atlasHeight);
    /// Where the slot of the code point in a cell of `pixelWidth` x `pixelHeight` whole pixels is noted:
    /// UNKNOWN until one is. Null for a cell of another size than the slots'.
    std::uint32_t* find(char32_t codePoint, int pixelWidth, int pixelHeight);
    /// Takes the next free slot; false when the atlas is full.
    bool take(std::uint32_t& slot);
    /// The slot's top-left texel in the atlas.
    int leftOf(std::uint32_t slot) const { return static_cast<int>(slot % m_across) * m_slotWidth; }
    int topOf(std::uint32_t slot) const { return static_cast<int>(slot / m_across) * m_slotHeight; }
    int slotWidth() const { return m_slotWidth; }
    int slotHeight() const { return m_slotHeight; }
    /// How many slots stand in a row of the atlas.
    std::uint32_t slotsAcross() const { return m_across; }

private:
    int m_slotWidth = 0;
    int m_slotHeight = 0;
    std::uint32_t m_across = 1;
    std::uint32_t m_count = 0;
    std::uint32_t m_next = 1;
    /// The common code points' slots in a table, the rest in a map.
    std::vector<std::uint32_t> m_common;
    std::unordered_map<std::uint64_t, std::uint32_t> m_others;
};

} // namespace zn
