#pragma once

#include <string>
#include <vector>

// The recorded games of tests/replays/: the older ones, without checkpoints, in the folder itself, and the
// games recorded with checkpoints of the world in its folder checkpointed/.
namespace replay_corpus {

// The corpus folder.
std::string folder();
// The names of the replays, relative to the corpus folder, in order: "sparkit-1.replay" for the older
// games, "checkpointed/sparkit-1.replay" for those with checkpoints.
std::vector<std::string> names();
// Whether the name is of a game recorded with checkpoints.
bool isCheckpointed(const std::string& name);
// The replay's path.
std::string pathOf(const std::string& name);

} // namespace replay_corpus
