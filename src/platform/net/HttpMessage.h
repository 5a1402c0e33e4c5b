#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

// Names and values in order: headers, a form, a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post, Put };

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::size_t maxReplyBytes = std::size_t{2} << 20;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kFirstErrorStatus = 400;
    static constexpr int kNotFound = 404;

    int status = 0;  // 0 when no whole reply came
    std::string body;
    std::string error;  // why it failed: the transport's reason, or the error status

    bool Ok() const { return status != 0 && status < kFirstErrorStatus; }
};

// Answers requests inside the process, in place of a server (see Http::Serve).
class EmbeddedService {
public:
    virtual ~EmbeddedService() = default;
    virtual HttpResponse Answer(const HttpRequest& request) = 0;
};

}  // namespace morvane
