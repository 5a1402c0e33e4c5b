#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

// A real HTTP peer on a free port of this machine, which remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // the path and the query, as they were sent
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        std::chrono::milliseconds delay{0};  // cut short when the server goes
    };

    // Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    // Gives every request the same reply.
    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    // "http://127.0.0.1:port"
    const std::string& Url() const { return url_; }
    std::vector<Request> Requests() const;

    // An address at which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;

    std::unique_ptr<State> state_;
    std::string url_;
};

}  // namespace morvane
