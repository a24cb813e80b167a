/*
 * Advances an index over a list, stopping once it equals the list's size.
 */
#include "zn/ObjectListIterator.h"

namespace zn {

void ObjectListIterator::next() {
    if (m_index < m_list->size()) {
        ++m_index;
    }
}

} // namespace zn
