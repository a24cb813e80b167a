// Tells whether the display server named by DISPLAY can be reached, by connecting to it the way the game
// does before it makes its window: exit status 0 when it can, 1 when it cannot. The run command asks it
// first, so that a machine without a display gets a clear message instead of a silent failed start.
#include "platform/desktop/DisplayConnection.h"

int main() {
    return zn::DisplayConnection().isOpen() ? 0 : 1;
}
