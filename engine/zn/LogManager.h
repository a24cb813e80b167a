#pragma once

#include "Manager.h"

#include <cstdio>
#include <string>

namespace zn {

/// The name of the log file, written in the current working directory unless setFileName() says otherwise.
const char* const LOG_FILE_NAME = "zentho.log";

/// Writes the engine's and the game's messages, exactly as formatted, to the text file "zentho.log", or to
/// the file named with setFileName().
class LogManager : public Manager {
public:
    /// The log manager, made on first use.
    static LogManager& instance();
    /// Closes the log file, if one is open.
    ~LogManager() override;

    /// Opens the log file afresh, truncating it. -1, with the reason on standard error, if it cannot.
    int start() override;
    /// Closes the log file, if one is open, and turns flushing off.
    void stop() override;

    /// Writes the printf-style message as it is: no time stamp, no line end added. Flushes afterwards when
    /// flushing is on. Returns the number of characters written, or -1 without an open file or on failure.
    int write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Whether every write is flushed to disk at once.
    void setAutoFlush(bool on) { m_autoFlush = on; }
    /// The file that the next start() opens, a path relative to the working directory or absolute;
    /// "zentho.log" until set. A log that is open stays where it is until then.
    void setFileName(const std::string& name) { m_fileName = name; }
    /// The file that the next start() opens.
    const std::string& getFileName() const { return m_fileName; }

private:
    LogManager();
    void closeFile();

    bool m_autoFlush = true;
    std::FILE* m_file = nullptr;
    std::string m_fileName = LOG_FILE_NAME;
};

} // namespace zn
