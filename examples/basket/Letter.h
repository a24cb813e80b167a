#pragma once

#include <zn/Object.h>

/// A letter falling from the top of the window. Caught in the basket it adds one to "Caught" and chimes;
/// falling out of the world it adds one to "Missed". Either way it is gone at the next update.
class Letter : public zn::Object {
public:
    /// The letter `character`, starting at the top of the window in the column that begins at x = `column`.
    Letter(char character, int column);

    /// Collision with the basket, and leaving the world.
    int handleEvent(const zn::Event* event) override;
    /// A letter has no sprite: it draws its one character itself.
    int draw() override;

private:
    void caught();

    char m_character;
};
