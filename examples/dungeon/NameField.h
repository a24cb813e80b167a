#pragma once

#include <zn/Vector.h>

#include <string>

// The explorer's name as the player types it at the start: the characters typed, whatever the keyboard's
// layout, rubbed out with Backspace, and taken with Enter. Drawn in the middle of a row, with a cursor while
// it is open.
class NameField {
public:
    // The longest name, in characters.
    static const std::size_t LONGEST = 16;

    // Adds a character typed, while the field is open and the name not at its longest.
    void type(const std::string& character);
    // Rubs out the last character, while the field is open.
    void rubOut();
    // Takes the name as it stands; "Nameless" when none was typed. The field is then closed.
    void close();
    // Whether the name is still being typed.
    bool isOpen() const { return m_open; }
    // The name, in UTF-8.
    const std::string& name() const { return m_name; }
    // Prints the prompt and the name, centred in the row `row` of `width` cells.
    void draw(int row, int width) const;

private:
    std::string m_name;
    std::size_t m_length = 0;
    bool m_open = true;
};
