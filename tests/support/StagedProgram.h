#pragma once

#include "BadDataFile.h"
#include "TempWorkDir.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// The shipped program, or another game built on the engine, started from a run directory of its own: a fresh
// temporary directory, made the working directory, that links to the staged sprites, sounds and font and
// where the program writes its log. Any data file can be taken away or replaced before the start. The program
// runs in the X server named by DISPLAY; whatever still runs when this object goes is killed.
//
// Given the path of a program, the run directory stays empty instead: the program finds its data on its own,
// as an installed program does.
class StagedProgram {
public:
    // exitStatus() of a program that has not ended by itself in time, or was ended by a signal.
    static const int DID_NOT_EXIT = -1000;

    // The game, staged by the build.
    StagedProgram();
    // The program `program` of the staged run directory `stagedDir`, which holds its sprites, sounds and
    // font.
    StagedProgram(const std::string& stagedDir, const std::string& program);
    // The program at this path, from an empty run directory.
    explicit StagedProgram(const std::string& program);
    ~StagedProgram();
    StagedProgram(const StagedProgram&) = delete;
    StagedProgram& operator=(const StagedProgram&) = delete;

    // Takes away a data file, named relative to the run directory ("sprites/rock-spr.txt").
    void removeFile(const std::string& name);
    // Puts these contents, byte for byte, in place of a data file.
    void replaceFile(const std::string& name, const std::string& contents);
    // Puts a bad path in place of a data file (a FIFO, a folder, ...), with `limit` the bound of its kind.
    bool replaceWithBadPath(const std::string& name, BadPath bad, long long limit);

    // Sends the program's standard output to this file from its next start on ("/dev/full", say), instead
    // of to one that output() reads.
    void sendOutputTo(const std::string& path) { m_outputFile = path; }
    // Starts the program with this process's environment and the arguments; false if it could not be
    // started.
    bool start(const std::vector<std::string>& arguments = {});
    // Whether the program runs.
    bool running();
    // The program's exit status once it has ended by itself, waiting for that within the bound.
    int exitStatus(std::chrono::milliseconds bound = std::chrono::seconds(10));
    // Ends the program at once, whatever it is doing.
    void kill();
    // Stops the program where it is, as a busy machine does that gives it no time, and returns once it
    // stands still; and lets it go on.
    void hold();
    void release();
    // What the program has written to its standard output, and to its standard error, since it was last
    // started.
    std::string output() const;
    std::string errorOutput() const;
    // The run directory, the program's working directory.
    const std::string& directory() const { return m_dir.path(); }

private:
    // Turns the linked data directory holding the file into a directory of links, one per file, so that
    // the file can be changed without touching the staged one.
    void detach(const std::string& name);

    // Whether the program has ended by itself; its status is then kept.
    bool ended();

    TempWorkDir m_dir;
    std::string m_program;
    // Where standard output goes; "" for the file that output() reads.
    std::string m_outputFile;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};
