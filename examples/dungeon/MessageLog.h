#pragma once

#include <zn/Vector.h>

#include <deque>
#include <string>

// What has happened, newest first: printed in the rows below the map, each message wrapped to the width,
// older ones dimmer, as many as the rows hold.
class MessageLog {
public:
    // Keeps the message, in UTF-8, and writes it to the log file.
    void add(const std::string& message);
    // Prints the messages, newest first, from the cell at `corner`, in `rows` rows of `width` cells.
    void draw(const zn::Vector& corner, int width, int rows) const;

private:
    // More than the rows can ever show.
    static const std::size_t KEPT = 20;
    std::deque<std::string> m_messages;
};
