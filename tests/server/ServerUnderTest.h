#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

// The real score server, zentho-scores, started in the staged run directory (where its checker finds the
// game's data) on a free port of 127.0.0.1, and a client of it. What it writes goes to files of a temporary
// folder of its own; the test's working directory is left as it is. Whatever still runs when this object
// goes is killed.
class ServerUnderTest {
public:
    ServerUnderTest();
    ~ServerUnderTest();
    ServerUnderTest(const ServerUnderTest&) = delete;
    ServerUnderTest& operator=(const ServerUnderTest&) = delete;

    // Starts the server with the arguments (more than --port 0) and waits for the line that says where it
    // listens; false, with what it said in errors(), when it did not come.
    bool start(const std::vector<std::string>& arguments);
    // Ends the server at once (SIGKILL), as a crash or a power cut would, and waits for its end.
    void kill();
    // Asks the server to end (SIGTERM), unless it has ended already, and waits for that, within a minute; its
    // exit status, or -1 when it did not end by itself in time or was never started.
    int stop();

    int port() const { return m_port; }
    // What it printed on standard output, and on standard error, since its last start.
    std::string output() const;
    std::string errors() const;
    // A new client of the server.
    std::unique_ptr<httplib::Client> client() const;

    // POST /api/submissions of the name and the replay's text.
    httplib::Result submit(const std::string& name, const std::string& replay) const;
    // GET the path, as "/api/health".
    httplib::Result get(const std::string& path) const;

    // The JSON of a submission's body.
    static std::string submissionBody(const std::string& name, const std::string& replay);

private:
    // Whether the server has ended; its status is then kept.
    bool ended();

    std::string m_folder;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    int m_port = 0;
};
