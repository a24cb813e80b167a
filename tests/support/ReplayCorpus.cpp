/*
 * Lists recorded games by scanning two folders, without descending further, and turns a listed
 * name back into a path. The prefix in a name alone tells the two kinds apart, so that question
 * needs no look at the disk.
 */
#include "ReplayCorpus.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace replay_corpus {

namespace {

const char* const CHECKPOINTED = "checkpointed";

void addReplaysOf(const fs::path& dir, const std::string& prefix, std::vector<std::string>* names) {
    std::error_code error;
    // A folder that cannot be opened sets the error and ends the loop, so it adds no names instead
    // of throwing.
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".replay") {
            names->push_back(prefix + entry->path().filename().string());
        }
    }
}

} // namespace

std::string folder() {
    return (fs::path(ZENTHO_SOURCE_DIR) / "tests" / "replays").string();
}

std::vector<std::string> names() {
    std::vector<std::string> found;
    addReplaysOf(folder(), "", &found);
    addReplaysOf(fs::path(folder()) / CHECKPOINTED, std::string(CHECKPOINTED) + "/", &found);
    std::sort(found.begin(), found.end());
    return found;
}

bool isCheckpointed(const std::string& name) {
    return name.rfind(std::string(CHECKPOINTED) + "/", 0) == 0;
}

std::string pathOf(const std::string& name) {
    return (fs::path(folder()) / name).string();
}

} // namespace replay_corpus
