#include "platform/GlyphSlots.h"

#include <algorithm>

namespace zn {

namespace {

// Code points below this have their slots in a table: letters of most scripts, signs, box drawing, blocks.
const char32_t COMMON_CODE_POINTS = 0x2600;
// A slot for each size of a cell's whole pixels.
const int SIZES = 4;
// The slots are numbered in two bytes of a cell's texels.
const std::uint32_t MOST_SLOTS = 0x10000;

} // namespace

const std::uint32_t GlyphSlots::UNKNOWN;

GlyphSlots::GlyphSlots() : m_common(static_cast<std::size_t>(COMMON_CODE_POINTS) * SIZES, UNKNOWN) {}

bool GlyphSlots::reset(int slotWidth, int slotHeight, int atlasWidth, int atlasHeight) {
    std::fill(m_common.begin(), m_common.end(), UNKNOWN);
    m_others.clear();
    m_next = 1;
    m_count = 0;
    m_slotWidth = slotWidth;
    m_slotHeight = slotHeight;
    if (slotWidth <= 0 || slotHeight <= 0 || slotWidth > atlasWidth || slotHeight > atlasHeight) {
        m_across = 1;
        return false;
    }
    m_across = static_cast<std::uint32_t>(atlasWidth / slotWidth);
    m_count = std::min(MOST_SLOTS, m_across * static_cast<std::uint32_t>(atlasHeight / slotHeight));
    return m_count > 1;
}

std::uint32_t* GlyphSlots::find(char32_t codePoint, int pixelWidth, int pixelHeight) {
    const int narrower = m_slotWidth - pixelWidth;
    const int lower = m_slotHeight - pixelHeight;
    if (narrower < 0 || narrower > 1 || lower < 0 || lower > 1) {
        return nullptr;
    }
    const auto size = static_cast<std::uint64_t>(narrower + 2 * lower);
    if (codePoint < COMMON_CODE_POINTS) {
        return &m_common[static_cast<std::size_t>(codePoint * SIZES + size)];
    }
    return &m_others.emplace(static_cast<std::uint64_t>(codePoint) * SIZES + size, UNKNOWN).first->second;
}

bool GlyphSlots::take(std::uint32_t& slot) {
    if (m_next >= m_count) {
        return false;
    }
    slot = m_next++;
    return true;
}

} // namespace zn
