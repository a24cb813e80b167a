#pragma once

#include <ostream>
#include <string>
#include <vector>

// The ways a data file's path may lead to something that is not a data file to read: a FIFO (which blocks
// whoever opens it for reading), a folder, a link to /dev/zero (endless), and a regular file one byte over
// the bound for its kind.
enum class BadPath { FIFO, FOLDER, LINK_TO_DEV_ZERO, OVER_THE_BOUND };

// Every bad path, for tables of cases.
const std::vector<BadPath>& everyBadPath();
// The case's name in test listings: "Fifo", "Folder", "LinkToDevZero", "OverTheBound".
std::string nameOf(BadPath bad);
// Shows the case by its name in test listings.
void PrintTo(BadPath bad, std::ostream* out);
// Puts the bad path at `path`, whatever stood there; a file over the bound holds `limit` + 1 bytes, sparse.
// False if it could not be made.
bool putBadPath(const std::string& path, BadPath bad, long long limit);
// The reason the engine gives for refusing the bad path, for a file of this kind ("sound file").
std::string refusalOf(BadPath bad, long long limit, const std::string& kind);
// Makes `path` a regular file of exactly `size` bytes that begin with `start`, the rest zeros (sparse, so
// that files at the bounds cost no disk); false if it could not be made.
bool writeSizedFile(const std::string& path, const std::string& start, long long size);
