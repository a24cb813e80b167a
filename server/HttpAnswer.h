#pragma once

#include <string>
#include <utility>
#include <vector>

// An answer to a request of the API, before it is sent: its status, its body with its type, and the headers
// it adds.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};
