/*
 * Tests the fixed-capacity list of object pointers and the iterator that walks it: order,
 * duplicates, removal, copying and changes made during a walk. The entries are addresses from
 * fake, compared but not dereferenced. Most list tests turn the list into a vector with entriesOf,
 * so that content and order are checked in one comparison.
 */
#include <zn/ObjectList.h>
#include <zn/ObjectListIterator.h>

#include <gtest/gtest.h>

#include <vector>

using zn::ObjectList;
using zn::ObjectListIterator;

namespace {

// Lists never look behind their pointers, so distinct addresses stand in for objects.
zn::Object* fake(int i) {
    // Static, so the same number gives the same address on every call. The one slot beyond the
    // capacity gives the full-list test an entry that is not yet in the list; valid numbers run
    // from 0 through LIST_CAPACITY.
    static char slots[zn::LIST_CAPACITY + 1];
    return reinterpret_cast<zn::Object*>(&slots[i]);
}

std::vector<zn::Object*> entriesOf(const ObjectList& list) {
    std::vector<zn::Object*> entries;
    for (int i = 0; i < list.size(); ++i) {
        entries.push_back(list.at(i));
    }
    return entries;
}

TEST(ObjectList, FullListRefusesFurtherEntries) {
    ObjectList list;
    for (int i = 0; i < zn::LIST_CAPACITY; ++i) {
        ASSERT_EQ(list.insert(fake(i)), 0);
    }
    // The refusal is judged by the list itself: its size, its last entry and the absence of the
    // new one must be as before.
    list.insert(fake(zn::LIST_CAPACITY));
    EXPECT_EQ(list.size(), zn::LIST_CAPACITY);
    EXPECT_EQ(list.at(zn::LIST_CAPACITY - 1), fake(zn::LIST_CAPACITY - 1));
    EXPECT_FALSE(list.contains(fake(zn::LIST_CAPACITY)));
}

TEST(ObjectList, RemoveTakesOnlyTheFirstOccurrence) {
    ObjectList list;
    list.insert(fake(0));
    list.insert(fake(1));
    // The list accepts the same pointer twice. Removing it once turns 0, 1, 0, 2 into 1, 0, 2.
    list.insert(fake(0));
    list.insert(fake(2));

    EXPECT_EQ(list.remove(fake(0)), 0);
    EXPECT_EQ(entriesOf(list), (std::vector<zn::Object*>{fake(1), fake(0), fake(2)}));
}

TEST(ObjectList, RemovingTheFirstEntryKeepsTheOrderOfTheRest) {
    ObjectList list;
    list.insert(fake(0));
    list.insert(fake(1));
    list.insert(fake(2));

    // Filling the gap with the last entry would give 2, 1 and fail; the later entries have to move
    // up instead.
    EXPECT_EQ(list.remove(fake(0)), 0);
    EXPECT_EQ(entriesOf(list), (std::vector<zn::Object*>{fake(1), fake(2)}));
}

TEST(ObjectList, RemovingAnAbsentEntryFailsAndChangesNothing) {
    ObjectList list;
    // Tried on an empty list first and then on one holding a different entry, as a search can go
    // wrong in either.
    EXPECT_EQ(list.remove(fake(0)), -1);
    EXPECT_EQ(list.size(), 0);

    list.insert(fake(1));
    EXPECT_EQ(list.remove(fake(0)), -1);
    EXPECT_EQ(entriesOf(list), std::vector<zn::Object*>{fake(1)});
}

TEST(ObjectList, CopiesChangeIndependently) {
    ObjectList original;
    original.insert(fake(0));
    original.insert(fake(1));

    ObjectList copy(original);
    ObjectList assigned;
    // The target already holds an entry, so an assignment that appended instead of replacing would
    // leave three.
    assigned.insert(fake(2));
    assigned = original;

    // Each list is changed after the copying. If storage were shared, clearing the original would
    // empty the other two as well.
    original.clear();
    copy.remove(fake(0));

    EXPECT_EQ(original.size(), 0);
    EXPECT_EQ(entriesOf(copy), std::vector<zn::Object*>{fake(1)});
    EXPECT_EQ(entriesOf(assigned), (std::vector<zn::Object*>{fake(0), fake(1)}));
}

TEST(ObjectListIterator, EmptyListIsDoneAtOnceAndNextAtTheEndStaysThere) {
    ObjectList list;
    ObjectListIterator it(&list);
    it.rewind();
    EXPECT_TRUE(it.atEnd());

    it.next();
    list.insert(fake(0));
    // The index did not move past the end, so the entry appended afterwards is reached.
    ASSERT_FALSE(it.atEnd());
    EXPECT_EQ(it.current(), fake(0));
    it.next();
    it.next();
    EXPECT_TRUE(it.atEnd());
}

// The index keeps counting while the list changes: after index 0 the list is 1, 2, 3, so index 1
// yields fake(2) and index 2 the appended fake(3). The end therefore has to be judged by the
// current size, not by the size at rewind.
TEST(ObjectListIterator, WalksTheLiveList) {
    ObjectList list;
    list.insert(fake(0));
    list.insert(fake(1));
    list.insert(fake(2));

    std::vector<zn::Object*> visited;
    ObjectListIterator it(&list);
    for (it.rewind(); !it.atEnd(); it.next()) {
        visited.push_back(it.current());
        if (it.current() == fake(0)) {
            // Removing the current entry moves fake(1) into its place, so the walk skips it.
            list.remove(fake(0));
            list.insert(fake(3));
        }
    }
    EXPECT_EQ(visited, (std::vector<zn::Object*>{fake(0), fake(2), fake(3)}));
}

} // namespace
