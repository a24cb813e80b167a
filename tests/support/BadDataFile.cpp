/*
 * Makes paths that a loader has to refuse and gives the refusal text expected for each, so that a
 * test can loop over the cases, put one in place and compare the message.
 */
#include "BadDataFile.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

const std::vector<BadPath>& everyBadPath() {
    static const std::vector<BadPath> all = {BadPath::FIFO, BadPath::FOLDER, BadPath::LINK_TO_DEV_ZERO,
                                             BadPath::OVER_THE_BOUND};
    return all;
}

std::string nameOf(BadPath bad) {
    // Indexed by the enum's value, so the names must stay in the order of BadPath.
    const char* const names[] = {"Fifo", "Folder", "LinkToDevZero", "OverTheBound"};
    return names[static_cast<int>(bad)];
}

void PrintTo(BadPath bad, std::ostream* out) {
    *out << nameOf(bad);
}

bool writeSizedFile(const std::string& path, const std::string& start, long long size) {
    {
        // The inner block closes the stream, which writes `start` out before truncate sets the
        // final size.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << start;
        if (!file) {
            return false;
        }
    }
    return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

bool putBadPath(const std::string& path, BadPath bad, long long limit) {
    std::error_code error;
    // Clears the path first, as mkfifo and create_symlink fail on an existing one and
    // create_directory returns false.
    fs::remove_all(path, error);
    switch (bad) {
    case BadPath::FIFO:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case BadPath::FOLDER:
        return fs::create_directory(path, error);
    case BadPath::LINK_TO_DEV_ZERO:
        fs::create_symlink("/dev/zero", path, error);
        return !error;
    case BadPath::OVER_THE_BOUND:
        return writeSizedFile(path, "", limit + 1);
    }
    return false;
}

std::string refusalOf(BadPath bad, long long limit, const std::string& kind) {
    switch (bad) {
    case BadPath::FIFO:
        return "not a regular file (a FIFO)";
    case BadPath::FOLDER:
        return "not a regular file (a folder)";
    // The link is followed, so the reason names the device behind it.
    case BadPath::LINK_TO_DEV_ZERO:
        return "not a regular file (a device)";
    case BadPath::OVER_THE_BOUND:
        return std::to_string(limit + 1) + " bytes, more than the " + std::to_string(limit) + " a " + kind +
               " may have";
    }
    return "";
}
