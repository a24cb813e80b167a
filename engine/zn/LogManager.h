#pragma once

#include "Manager.h"

#include <cstdio>
#include <string>

namespace zn {

/// The name of the log file, written in the current working directory unless setFileName() says otherwise.
const char* const LOG_FILE_NAME = "zentho.log";

/// Writes the engine's and the game's messages, exactly as formatted, to the text file "zentho.log", or to
/// the file named with setFileName(). The log is only ever a regular file of its own: a symbolic link at its
/// name is never followed and a FIFO or device there is never written to, so that nothing planted there
/// leads the log to overwrite another file or to wait for a reader.
class LogManager : public Manager {
public:
    /// The log manager, made on first use.
    static LogManager& instance();
    /// Closes the log file, if one is open.
    ~LogManager() override;

    /// Opens the log file afresh, truncating it; with an empty file name, keeps no file at all and drops
    /// every message. -1, with "Error opening file" and the reason on standard error, if it cannot: a link or
    /// anything but a regular file at the name is refused with its path and what it is.
    int start() override;
    /// Closes the log file, if one is open, and turns flushing off.
    void stop() override;

    /// Writes the printf-style message as it is: no time stamp, no line end added. Flushes afterwards when
    /// flushing is on. Returns the number of characters written, or -1 without an open file or on failure;
    /// a log that keeps no file takes every message and drops it.
    int write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// The last message written since start(), as formatted, even by a log that keeps no file: what went
    /// wrong last, for a caller that tells it elsewhere too. Empty before the first.
    const std::string& lastMessage() const { return m_lastMessage; }
    /// Whether every write is flushed to disk at once.
    void setAutoFlush(bool on) { m_autoFlush = on; }
    /// The file that the next start() opens, a path relative to the working directory or absolute, or empty
    /// for no file; "zentho.log" until set. A log that is open stays where it is until then.
    void setFileName(const std::string& name) { m_fileName = name; }
    /// The file that the next start() opens.
    const std::string& getFileName() const { return m_fileName; }

private:
    LogManager();
    void closeFile();
    // Writes the message to the open file, flushing it when flushing is on; false when either fails.
    bool writeToFile(const std::string& message);

    bool m_autoFlush = true;
    std::FILE* m_file = nullptr;
    // Whether the log is started without a file, dropping what it is given.
    bool m_keepsNoFile = false;
    std::string m_fileName = LOG_FILE_NAME;
    std::string m_lastMessage;
};

} // namespace zn
