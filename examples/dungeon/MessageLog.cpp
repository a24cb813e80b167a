/*
 * Keeps recent messages newest first and prints them from a scroll offset. Adding one resets that
 * offset, and scrolling clamps it to the messages held. Drawing takes its whole part as the first
 * index to print.
 */
#include "MessageLog.h"

#include <zn/DisplayManager.h>
#include <zn/LogManager.h>

#include <algorithm>
#include <string>

void MessageLog::add(const std::string& message) {
    m_messages.push_front(message);
    if (m_messages.size() > KEPT) {
        m_messages.pop_back();
    }
    zn::LogManager::instance().write("%s\n", message.c_str());
    scrollToNewest();
}

void MessageLog::scroll(float rows) {
    // Tests for empty first, since size() - 1 is unsigned and would wrap round.
    const float oldest = static_cast<float>(m_messages.empty() ? 0 : m_messages.size() - 1);
    m_scrolled = std::clamp(m_scrolled + rows, 0.0f, oldest);
}

void MessageLog::scrollToNewest() {
    m_scrolled = 0.0f;
}

void MessageLog::draw(const zn::Vector& corner, int width, int rows) const {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    int row = 0;
    // Scrolled 2.7 rows back, printing starts at index 2.
    const auto first = static_cast<std::size_t>(m_scrolled);
    if (first > 0) {
        display.print(corner, "-- " + std::to_string(first) + " newer above: the wheel, Page Up or Home --",
                      zn::DrawingColor{255, 220, 120}, zn::TRANSPARENT, width, zn::TextAlignment::CENTER);
        row = 1;
    }
    for (std::size_t i = first; i < m_messages.size() && row < rows; ++i) {
        // The newest in full white, each older one a step greyer.
        const auto shade = static_cast<std::uint8_t>(std::max(110, 255 - 40 * static_cast<int>(i - first)));
        const int taken = display.print(corner + zn::Vector(0.0f, static_cast<float>(row)), m_messages[i],
                                        zn::DrawingColor{shade, shade, shade}, zn::TRANSPARENT, width);
        // Counts at least one row, so that the next message starts lower even if print returns 0.
        row += std::max(taken, 1);
    }
}
