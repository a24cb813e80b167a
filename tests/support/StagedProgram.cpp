/*
 * Builds a run directory of symbolic links, forks and executes a program, and reads its output
 * back from files. Data files are swapped by first turning their linked folder into a real one, so
 * the staged data stays as it is. A positive m_pid means a child not yet waited for; running(),
 * exitStatus() and the signalling methods all depend on that.
 */
#include "StagedProgram.h"

#include "Eventually.h"
#include "LogFile.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the program's standard output and standard error go, in its run directory.
const char* const OUTPUT = "program-stdout.txt";
const char* const ERROR_OUTPUT = "program-stderr.txt";

// Sends the stream to a fresh file of that name.
void redirect(int stream, const char* name) {
    const int file = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        dup2(file, stream);
        close(file);
    }
}

} // namespace

StagedProgram::StagedProgram() : StagedProgram(ZENTHO_RUN_DIR, "zentho") {}

StagedProgram::StagedProgram(const std::string& stagedDir, const std::string& program)
    : m_program((fs::path(stagedDir) / program).string()) {
    for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
        fs::create_symlink(fs::path(stagedDir) / entry, fs::path(m_dir.path()) / entry);
    }
}

StagedProgram::StagedProgram(const std::string& program) : m_program(program) {}

StagedProgram::~StagedProgram() {
    kill();
}

void StagedProgram::detach(const std::string& name) {
    const fs::path folder = fs::path(m_dir.path()) / fs::path(name).parent_path();
    // Only a folder that is still a link is expanded. A second change in the same folder finds a
    // real directory and keeps the earlier changes.
    if (!fs::is_symlink(folder)) {
        return;
    }
    const fs::path staged = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::directory_entry& file : fs::directory_iterator(staged)) {
        fs::create_symlink(file.path(), folder / file.path().filename());
    }
}

void StagedProgram::removeFile(const std::string& name) {
    detach(name);
    fs::remove(fs::path(m_dir.path()) / name);
}

void StagedProgram::replaceFile(const std::string& name, const std::string& contents) {
    // The link has to go first: writing through it would change the staged file.
    removeFile(name);
    m_dir.writeFile(name, contents);
}

bool StagedProgram::replaceWithBadPath(const std::string& name, BadPath bad, long long limit) {
    removeFile(name);
    return putBadPath((fs::path(m_dir.path()) / name).string(), bad, limit);
}

bool StagedProgram::start(const std::vector<std::string>& arguments) {
    m_ended = false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(m_program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        redirect(STDOUT_FILENO, m_outputFile.empty() ? OUTPUT : m_outputFile.c_str());
        redirect(STDERR_FILENO, ERROR_OUTPUT);
        execv(m_program.c_str(), argv.data());
        // Reached only when execv fails. _exit keeps the child from running the parent's exit
        // handlers and flushing its copied buffers; start() has still returned true, and
        // exitStatus() gives 127.
        _exit(127);
    }
    return m_pid > 0;
}

bool StagedProgram::ended() {
    // WNOHANG makes this a poll. Once the child is collected its id may be reused by the system,
    // so m_pid is cleared and no later signal can reach a stranger.
    if (m_pid > 0 && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        m_pid = -1;
        m_ended = true;
    }
    return m_ended;
}

bool StagedProgram::running() {
    return m_pid > 0 && !ended();
}

int StagedProgram::exitStatus(std::chrono::milliseconds bound) {
    if (!eventually([&] { return ended(); }, bound)) {
        return DID_NOT_EXIT;
    }
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : DID_NOT_EXIT;
}

void StagedProgram::kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // Collects the killed child so that no zombie remains. m_ended stays false, so a later
        // exitStatus() gives DID_NOT_EXIT.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

void StagedProgram::hold() {
    if (m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0) {
        // The signal takes effect a moment later; the program is held once the wait sees it stopped.
        int status = 0;
        // WUNTRACED lets the wait return for a stopped child as well as for an ended one.
        waitpid(m_pid, &status, WUNTRACED);
    }
}

void StagedProgram::release() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGCONT);
    }
}

std::string StagedProgram::output() const {
    return readFile((fs::path(m_dir.path()) / OUTPUT).string());
}

std::string StagedProgram::errorOutput() const {
    return readFile((fs::path(m_dir.path()) / ERROR_OUTPUT).string());
}
