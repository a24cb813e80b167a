#pragma once

#include <string>

namespace zn {

/// A data file the engine reads (a sprite, a sound effect, a music track, a font), opened only when it is a
/// regular file, after following links, of no more bytes than the bound given for its kind. A folder, a
/// FIFO, a device or a socket is refused before anything waits on it or reads it: the name is looked up
/// first, then opened without blocking and looked at again through the open descriptor, so that a FIFO put
/// in its place in between cannot hold the program. Reads never go past the size seen when it was opened,
/// even if the file grows. Every failure leaves a reason that names no file (the caller names it).
class DataFile {
public:
    /// Nothing open.
    DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    /// Closes the file.
    ~DataFile();

    /// Opens `path` for reading if it is a regular file of at most `limit` bytes; `kind` names what it
    /// holds in the reason of a file too large ("sprite file"). 0, or -1 with failure() saying why.
    int open(const std::string& path, long long limit, const char* kind);
    /// Why the last open() or read failed: "not a regular file (a FIFO)", or "" when nothing failed.
    const std::string& failure() const { return m_failure; }
    /// The file's size in bytes when it was opened.
    long long size() const { return m_size; }
    /// Reads up to `count` bytes from `offset` into `buffer`, never past size(): the number of bytes read,
    /// fewer at the end of the file, or -1 when the read fails.
    long long readAt(long long offset, void* buffer, long long count);
    /// The whole file, size() bytes, into `bytes`; 0, or -1 when it cannot be read whole (a read failed or
    /// the file shrank).
    int readAll(std::string& bytes);

private:
    int fail(const std::string& reason);

    int m_descriptor = -1;
    long long m_size = 0;
    std::string m_failure;
};

/// Writes "Cannot read FILE: REASON.\n" to the log: the line that follows the caller's own message on
/// a data file that could not be read.
void writeDataFileFailure(const std::string& file, const std::string& reason);

} // namespace zn
