/*
 * Switches the whole process into a new directory and back. The previous directory is recorded
 * before the switch, and an empty path marks that none was made.
 */
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

TempWorkDir::TempWorkDir() : m_previous(std::filesystem::current_path().string()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentho-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary directory";
        return;
    }
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

TempWorkDir::~TempWorkDir() {
    // Step out first, so that the working directory is not the one being deleted.
    std::filesystem::current_path(m_previous);
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

void TempWorkDir::writeFile(const std::string& name, const std::string& contents) const {
    const std::filesystem::path file = std::filesystem::path(m_path) / name;
    // Folders in the name are made as needed, as in "sprites/a.txt".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
}
