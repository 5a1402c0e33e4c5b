/*
 * Serves HTTP on a loopback port from a thread of its own, and hands GET, POST and PUT requests to
 * the test's handler after recording them. One mutex guards the record, the handler's calls and
 * the stop flag. The destructor sets that flag to cut delayed replies short, stops the server and
 * then joins its thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace morvane {

struct LoopbackServer::State {
    void Answer(const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(mutex);
        requests.push_back({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        const Reply reply = handler(requests.back());
        // The wait gives up the mutex, so other requests can be answered during a delay.
        stopped.wait_for(lock, reply.delay, [this] { return stopping; });
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    }

    Handler handler;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<Request> requests;
    httplib::Server server;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
    constexpr auto kHost = "127.0.0.1";
    // Keeps clients that honour no_proxy from sending these requests through a proxy.
    setenv("no_proxy", kHost, 1);
    state_->handler = std::move(handler);
    httplib::Server& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
    // A connection left open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("no loopback port is free");
    url_ = "http://" + std::string(kHost) + ':' + std::to_string(port);
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::LoopbackServer(Reply reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a reply about to wait can't miss it.
        const std::scoped_lock lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace morvane
