/*
 * Puts the score service on HTTP: each route hands the parts of a request that matter to a
 * ScoreService operation, and send() copies the answer it gets into the library's response. The
 * constructor sets the limits and registers the routes, so the server is complete before it has a
 * socket. After that listen() binds the port and serve() handles requests on it, in that order;
 * serve() blocks its thread until stop() is called from another. Handlers run on pool threads and
 * share the service and the settings, both held by reference.
 */
#include "ScoreServer.h"

#include "ApiJson.h"
#include "ClientAddress.h"

#include <algorithm>
#include <cstdio>

namespace {

// The threads that serve connections, beyond those that checks hold: each connection, kept alive or slow,
// holds one while it lasts.
const int SERVING_THREADS = 32;

std::string reasonForStatus(int status) {
    switch (status) {
    case 404:
        return "no such route";
    case 413:
        return "the body is larger than the server takes";
    case 400:
        return "the request is not HTTP the server reads";
    default:
        return "the request cannot be answered";
    }
}

} // namespace

ScoreServer::ScoreServer(ScoreService& service, const ServerSettings& settings)
    : m_service(service), m_settings(settings) {
    // A check keeps its connection's thread until the checker ends, so those threads are added on
    // top: with 4 checks at once the pool has 36, and 32 are still there for other requests while
    // all 4 checks run.
    const std::size_t threads = static_cast<std::size_t>(settings.checksAtOnce + SERVING_THREADS);
    // The library calls this when serving starts, after the constructor has returned, so the count
    // is captured by value. The server owns and deletes the pool it gets.
    m_server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server.set_payload_max_length(static_cast<std::size_t>(settings.bodyLimit));
    m_server.set_read_timeout(settings.readTimeoutSeconds);
    m_server.set_write_timeout(settings.readTimeoutSeconds);
    m_server.set_keep_alive_timeout(std::min(5, settings.readTimeoutSeconds));
    m_server.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    route();
}

void ScoreServer::send(const HttpAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& header : answer.headers) {
        response.set_header(header.first, header.second);
    }
    response.set_content(answer.body, answer.contentType.c_str());
}

void ScoreServer::route() {
    m_server.Post("/api/submissions", [this](const httplib::Request& request, httplib::Response& response) {
        // The address worked out here is what the service's rate limit counts by.
        const std::string client = clientAddressOf(
            request.remote_addr, request.get_header_value("X-Forwarded-For"), m_settings.trustedProxy);
        send(m_service.submit(client, request.body), response);
    });
    m_server.Get("/api/tables", [this](const httplib::Request& request, httplib::Response& response) {
        send(m_service.table(request.params), response);
    });
    // The pattern also matches an empty id, which then gets the service's own answer for an
    // unknown replay.
    m_server.Get("/api/replays/([^/]*)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     send(m_service.replay(request.matches[1]), response);
                 });
    m_server.Get("/api/health", [](const httplib::Request&, httplib::Response& response) {
        send(ScoreService::health(), response);
    });
    // A page on another site asks before it posts JSON.
    m_server.Options(".*", [](const httplib::Request&, httplib::Response& response) {
        response.status = 204;
        response.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        response.set_header("Access-Control-Allow-Headers", "Content-Type");
        response.set_header("Access-Control-Max-Age", "86400");
    });
    // What the routes do not answer themselves, such as an unknown route or a body over the limit, is
    // answered in JSON as theirs are.
    m_server.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            // A route's own refusal also comes through here when its status is an error; with its
            // body already set it goes out unchanged.
            if (!response.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            const std::string result = response.status == 404   ? "not_found"
                                       : response.status == 413 ? "too_large"
                                                                : "bad_request";
            send(refusal(response.status, result, reasonForStatus(response.status)), response);
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Browsers hide Retry-After from a page's script unless it is exposed, and the 429 and 503
    // answers carry their wait in it.
    m_server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_header("Access-Control-Expose-Headers", "Retry-After");
    });
}

int ScoreServer::listen() {
    int port = m_settings.port;
    if (port == 0) {
        port = m_server.bind_to_any_port(m_settings.address);
    } else if (!m_server.bind_to_port(m_settings.address, port)) {
        port = -1;
    }
    if (port < 0) {
        std::fprintf(stderr, "zentho-scores: cannot listen on %s port %d\n", m_settings.address.c_str(),
                     m_settings.port);
    }
    return port;
}

int ScoreServer::serve() {
    // Needs a listen() that gave a port, since it accepts on the socket bound there.
    return m_server.listen_after_bind() ? 0 : -1;
}
