#pragma once

#include <zn/Vector.h>

#include <deque>
#include <string>

// What has happened, newest first: printed in the rows below the map, each message wrapped to the width,
// older ones dimmer, as many as the rows hold. The log scrolls back to older messages, a message a row, and
// a new message scrolls it to the newest again.
class MessageLog {
public:
    // Keeps the message, in UTF-8, and writes it to the log file.
    void add(const std::string& message);
    // Scrolls toward older messages (rows > 0) or back toward the newest (rows < 0); fractions of a row, as a
    // touchpad gives them, add up.
    void scroll(float rows);
    // Scrolls back to the newest message.
    void scrollToNewest();
    // Prints the messages, newest first, from the cell at `corner`, in `rows` rows of `width` cells; while
    // scrolled back, from an older one, below a first row that says how many newer ones are above.
    void draw(const zn::Vector& corner, int width, int rows) const;

private:
    // Enough to scroll back through a long game.
    static const std::size_t KEPT = 200;
    std::deque<std::string> m_messages;
    // How many rows (messages) the log is scrolled back from the newest.
    float m_scrolled = 0.0f;
};
