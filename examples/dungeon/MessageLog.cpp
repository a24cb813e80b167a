#include "MessageLog.h"

#include <zn/DisplayManager.h>
#include <zn/LogManager.h>

#include <algorithm>

void MessageLog::add(const std::string& message) {
    m_messages.push_front(message);
    if (m_messages.size() > KEPT) {
        m_messages.pop_back();
    }
    zn::LogManager::instance().write("%s\n", message.c_str());
}

void MessageLog::draw(const zn::Vector& corner, int width, int rows) const {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    int row = 0;
    for (std::size_t i = 0; i < m_messages.size() && row < rows; ++i) {
        // The newest in full white, each older one a step greyer.
        const auto shade = static_cast<std::uint8_t>(std::max(110, 255 - 40 * static_cast<int>(i)));
        const int taken = display.print(corner + zn::Vector(0.0f, static_cast<float>(row)), m_messages[i],
                                        zn::DrawingColor{shade, shade, shade}, zn::TRANSPARENT, width);
        row += std::max(taken, 1);
    }
}
