#pragma once

#include "ScoreService.h"
#include "ServerSettings.h"

#include <httplib.h>

#include <string>

// The API served over HTTP (cpp-httplib): the four routes, answers to browsers' preflights, and the bounds on
// what a client may send (a body limit, timeouts for slow clients). Every answer lets any page read it
// (Access-Control-Allow-Origin: *).
class ScoreServer {
public:
    ScoreServer(ScoreService& service, const ServerSettings& settings);

    // Listens on the settings' address and port. The port listened on (the one picked when the settings ask
    // for 0), or -1 when it cannot listen, after one line on standard error.
    int listen();
    // Serves requests until stop() is called, then waits for those in progress. 0, or -1 when it failed.
    int serve();
    // Ends serve(); safe to call from any thread.
    void stop() { m_server.stop(); }

private:
    void route();
    // Sends the service's answer.
    static void send(const HttpAnswer& answer, httplib::Response& response);

    ScoreService& m_service;
    const ServerSettings& m_settings;
    httplib::Server m_server;
};
