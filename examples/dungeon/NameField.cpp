/*
 * Edits a name until it is closed and prints it in a prompt; once closed, typing, rubbing out and
 * drawing do nothing.
 */
#include "NameField.h"

#include <zn/DisplayManager.h>
#include <zn/TextAlignment.h>

namespace {

const zn::DrawingColor PROMPT{255, 220, 120};
const zn::DrawingColor FIELD{30, 30, 60};

} // namespace

void NameField::type(const std::string& character) {
    if (m_open && m_length < LONGEST) {
        m_name += character;
        ++m_length;
    }
}

void NameField::rubOut() {
    // The empty test also keeps size() - 1 and m_length from wrapping below zero.
    if (!m_open || m_name.empty()) {
        return;
    }
    // The last character, however many bytes of UTF-8 it takes.
    std::size_t start = m_name.size() - 1;
    // Bytes of the form 10xxxxxx continue a character: for é, C3 A9, start moves from A9 back to
    // C3 and both go.
    while (start > 0 && (static_cast<unsigned char>(m_name[start]) & 0xC0) == 0x80) {
        --start;
    }
    m_name.erase(start);
    --m_length;
}

void NameField::close() {
    if (m_name.empty()) {
        m_name = "Nameless";
    }
    m_open = false;
}

void NameField::draw(int row, int width) const {
    if (!m_open) {
        return;
    }
    const std::string shown = " Who goes there? " + m_name + "_ (type a name, Enter to take it) ";
    zn::DisplayManager::instance().print(zn::Vector(0.0f, static_cast<float>(row)), shown, PROMPT, FIELD,
                                         width, zn::TextAlignment::CENTER);
}
