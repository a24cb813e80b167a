// zentho-scores: the score server. See server/README.md, and ServerSettings.h for its command line.
#include "PostgresDatabase.h"
#include "ReplayChecker.h"
#include "ScoreServer.h"
#include "ScoreService.h"
#include "ScoreTables.h"
#include "ServerSettings.h"
#include "SqliteDatabase.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <thread>

namespace {

const int CANNOT_SERVE = 1;

std::unique_ptr<ScoreDatabase> openDatabase(const ServerSettings& settings) {
    if (!settings.postgres.empty()) {
        return PostgresDatabase::open(settings.postgres);
    }
    return SqliteDatabase::open(settings.database);
}

// The address as a URL holds it: an IPv6 address in brackets.
std::string urlHost(const std::string& address) {
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

} // namespace

int main(int argc, char* argv[]) {
    ServerSettings settings;
    const int read = settings.read(argc, argv, std::cout, std::cerr);
    if (read != 0) {
        return read == 1 ? 0 : read;
    }
    // A client that goes away leaves a write that fails, not a signal that ends the server.
    std::signal(SIGPIPE, SIG_IGN);
    // The signals that end the server reach one thread alone, which stops serving; every thread started
    // from here on inherits the mask.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    const std::unique_ptr<ScoreDatabase> database = openDatabase(settings);
    if (database == nullptr) {
        return CANNOT_SERVE;
    }
    ScoreTables tables(*database);
    const ReplayChecker checker(settings.checker.empty() ? ReplayChecker::besideThisProgram()
                                                         : settings.checker);
    ScoreService service(tables, checker, SubmissionLimits{settings.ratePerMinute, settings.checksAtOnce});
    ScoreServer server(service, settings);
    const int port = server.listen();
    if (port < 0) {
        return CANNOT_SERVE;
    }
    std::printf("Listening on http://%s:%d/\n", urlHost(settings.address).c_str(), port);
    std::fflush(stdout);
    std::thread stopper([&ending, &server] {
        int signal = 0;
        sigwait(&ending, &signal);
        server.stop();
    });
    const int served = server.serve();
    // Serving that ended by itself still has the stopper waiting: it is sent what it waits for.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served == 0 ? 0 : CANNOT_SERVE;
}
