#pragma once

#include <string>

// An advisory lock on a file of its own, taken when made and let go when destroyed, so that two copies of
// the game take turns at changing a file they share. Taking it waits a second at most: a lock held longer
// than that (by a copy that is stuck) is gone without, and whoever asked carries on unlocked, rather than
// hang. The lock file is made if it is missing and never removed; a link or anything but a plain file at its
// name is never opened through, and leaves the lock untaken.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the lock was taken.
    bool isHeld() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};
