#pragma once

#include <string>

// One file of the state folder that the game writes and reads back between runs. It is replaced whole and
// atomically: the new contents go to a temporary file in the same folder, which is flushed to disk and
// renamed over the old one, so the file is always either the old one or the new one, never half of either.
// What is read back is treated as untrusted: a file that cannot be read, or that the reader finds damaged,
// is set aside under a new name, never deleted, and the log says so. A file that cannot be saved is logged
// once, however often saving is tried; play goes on without it.
class StateFile {
public:
    // The most bytes a state file may hold; a larger one is damaged.
    static const std::size_t MAX_SIZE = 64 * 1024;

    // The file `name` in `folder`. With an empty folder nothing is kept: there is never a file to read and
    // saving does nothing.
    StateFile(const std::string& folder, const std::string& name);

    // Reads the whole file into `contents`; false when there is none, or when it could not be read, in which
    // case it has been set aside.
    bool read(std::string* contents);
    // Replaces the file with `contents`; false, logged the first time, when it cannot be saved.
    bool replace(const std::string& contents);
    // Sets the file aside as "<name>.damaged-N" (the first N not in use), logging `reason` and the new name.
    void setAside(const std::string& reason);

    // Where the file is; empty when nothing is kept.
    const std::string& path() const { return m_path; }

    // Replaces the file at `path` with `contents` the way replace() does, for any file written whole;
    // false, with the reason in `failure`, when it cannot.
    static bool replaceWhole(const std::string& path, const std::string& contents, std::string* failure);

    // Has `listener` called after each change that replaceWhole() or setAside() makes, so that a host that
    // keeps the state folder in storage of its own (a browser's) saves it there at once; null for none, as
    // at start.
    static void callAfterChanges(void (*listener)());

private:
    // Removes the temporary files of the file at `path` that a copy of the game left behind when it ended
    // before renaming them: those of processes that are gone, and one of this process's own number.
    static void removeLeftTemporaries(const std::string& path);
    // Writes everything to the open file and flushes it to disk; false, with errno set, on failure.
    static bool writeAll(int descriptor, const std::string& contents);
    void reportUnsaved(const std::string& reason);

    std::string m_path;
    bool m_reportedUnsaved = false;
};
