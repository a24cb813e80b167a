/*
 * Turns a top-row mark on and off by setting or emptying its label.
 */
#include "MuteMark.h"

namespace {

const char* const MARK = " MUTED ";

} // namespace

MuteMark::MuteMark() : TopRowMark(zn::ViewLocation::TOP_RIGHT) {
    setType("MuteMark");
}

void MuteMark::show(bool shown) {
    setLabel(shown ? MARK : "");
}
