#pragma once

#include <string>

// Makes a fresh temporary directory the working directory for the fixture's lifetime, so that files the
// engine writes ("zentho.log") or reads by relative name stay apart from every other test.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& path() const { return m_path; }
    // Writes `contents` to the file at `name`, relative to the directory, byte for byte.
    void writeFile(const std::string& name, const std::string& contents) const;

private:
    std::string m_previous;
    std::string m_path;
};
