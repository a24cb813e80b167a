#pragma once

#include <string>

// An advisory lock on a file of its own, taken when made and let go when destroyed, so that two copies of
// the game take turns at changing a file they share. Taking it waits a few seconds at most (MAX_WAIT_MS): a
// lock held longer than that (by a copy that is stuck) is gone without rather than hang, and whoever asked
// must then leave the shared file alone, as another copy may be changing it. The lock file is made if it is
// missing and never removed; a link or anything but a plain file at its name is never opened through, and
// leaves the lock untaken.
class FileLock {
public:
    // The longest that taking the lock waits for another holder to let it go, in milliseconds.
    static const int MAX_WAIT_MS = 3000;

    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the lock was taken.
    bool isHeld() const { return m_held; }
    // Why it was not taken, naming the lock file; empty while it is held.
    const std::string& failure() const { return m_failure; }

private:
    // Tries to take the lock until it is taken or the wait is over; false, with the failure said, if not.
    bool take(const std::string& path);

    int m_descriptor = -1;
    bool m_held = false;
    std::string m_failure;
};
