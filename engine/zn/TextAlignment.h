#pragma once

namespace zn {

/// How print() lines text up in its width.
enum class TextAlignment {
    LEFT,   ///< Each line starts at the first column.
    CENTER, ///< Each line in the middle; of an odd number of cells left over, the one more is on the right.
    RIGHT,  ///< Each line ends at the last column.
};

} // namespace zn
