/*
 * Runs one server process at a time as a child of the test, its output going to files in a
 * temporary folder, and talks to it over HTTP. start() has to succeed before client(), submit() or
 * get() are of use, since it reads the port they connect to from the server's own output. The
 * child's end is collected in kill() or ended(), and both then set m_pid to -1, so that no later
 * call signals or waits for a pid that the system may have given to another process.
 */
#include "ServerUnderTest.h"

#include "Eventually.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const OUTPUT = "output.txt";
const char* const ERRORS = "errors.txt";

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Sends the standard stream to a new file at the path, in the child before its exec.
void redirect(int stream, const std::string& path) {
    // When the file can't be opened, the stream stays the one inherited from the test.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        dup2(file, stream);
        close(file);
    }
}

} // namespace

ServerUnderTest::ServerUnderTest() {
    char folder[] = "/tmp/zentho-server-run.XXXXXX";
    if (mkdtemp(folder) != nullptr) {
        m_folder = folder;
    }
}

ServerUnderTest::~ServerUnderTest() {
    kill();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

bool ServerUnderTest::start(const std::vector<std::string>& arguments) {
    // One object can start the server several times in a row: the earlier process is gone before
    // its files are emptied.
    kill();
    m_ended = false;
    m_status = 0;
    const std::string program = std::string(ZENTHO_RUN_DIR) + "/zentho-scores";
    std::vector<std::string> all = {program, "--port", "0"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // execv takes a null-terminated array of mutable pointers. These point into the strings of
    // `all`, which must not change or grow from here to the exec.
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Truncated here, before the start, so that nothing an earlier start said is read as this one's.
    std::ofstream(m_folder + "/" + OUTPUT, std::ios::trunc).close();
    std::ofstream(m_folder + "/" + ERRORS, std::ios::trunc).close();
    // Taken before the fork: if the test dies before prctl takes effect, no death signal comes,
    // but the child's parent is then another process and the comparison shows it.
    const pid_t test = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // A test that ends without its destructors, aborted or killed, leaves no server running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != test) {
            _exit(127);
        }
        redirect(STDOUT_FILENO, m_folder + "/" + OUTPUT);
        redirect(STDERR_FILENO, m_folder + "/" + ERRORS);
        if (chdir(ZENTHO_RUN_DIR) == 0) {
            execv(program.c_str(), argv.data());
        }
        // Not exit(), which would run the test's exit handlers and flush its copied buffers in the
        // child.
        _exit(127);
    }
    const std::regex listening("Listening on http://127\\.0\\.0\\.1:([0-9]+)/\n");
    // ended() cuts the wait short when the exec fails or the server gives up early.
    eventually([&] { return std::regex_match(output(), listening) || ended(); }, std::chrono::minutes(1));
    const std::string said = output();
    std::smatch found;
    if (!std::regex_match(said, found, listening)) {
        return false;
    }
    m_port = std::stoi(found[1]);
    return true;
}

void ServerUnderTest::kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_pid = -1;
        m_ended = true;
    }
}

bool ServerUnderTest::ended() {
    // With WNOHANG, waitpid gives 0 while the child runs, and its pid just once, when it has
    // ended.
    if (m_pid > 0 && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        m_pid = -1;
        m_ended = true;
    }
    return m_ended;
}

int ServerUnderTest::stop() {
    if (m_pid <= 0 && !m_ended) {
        return -1;
    }
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
    }
    if (!eventually([&] { return ended(); }, std::chrono::minutes(1))) {
        kill();
        return -1;
    }
    // An end by a signal counts as -1, so stop() after kill() gives -1 too.
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

std::string ServerUnderTest::output() const {
    return contentsOf(m_folder + "/" + OUTPUT);
}

std::string ServerUnderTest::errors() const {
    return contentsOf(m_folder + "/" + ERRORS);
}

std::unique_ptr<httplib::Client> ServerUnderTest::client() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", m_port);
    // A check in a sanitized build takes seconds; an answer that never comes fails the test all the same.
    client->set_read_timeout(std::chrono::minutes(2));
    return client;
}

std::string ServerUnderTest::submissionBody(const std::string& name, const std::string& replay) {
    return nlohmann::json{{"name", name}, {"replay", replay}}.dump();
}

httplib::Result ServerUnderTest::submit(const std::string& name, const std::string& replay) const {
    return client()->Post("/api/submissions", submissionBody(name, replay), "application/json");
}

httplib::Result ServerUnderTest::get(const std::string& path) const {
    return client()->Get(path.c_str());
}
