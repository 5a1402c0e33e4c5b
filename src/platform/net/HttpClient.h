#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/PendingCalls.h"
#include "platform/net/Http.h"

namespace morvane {

// Carries the requests of Http while it lives. Those still open when it goes are dropped unanswered.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Throws std::logic_error if there is none.
    static HttpClient& Current();

    // Moves the transfers on without waiting, and hands over the replies that are in.
    void Poll();
    // Whether a request is out on the real network.
    bool Busy() const;

    void Send(HttpRequest request, Http::Reply reply);
    HttpResponse SendBlocking(const HttpRequest& request);
    void Serve(std::string origin, std::shared_ptr<EmbeddedService> service);

private:
    class Network;

    // The reply to a request that needs no network: an embedded service's, or a refusal.
    std::optional<HttpResponse> AnswerLocally(const HttpRequest& request) const;
    void Deliver(Http::Reply reply, HttpResponse response);

    std::map<std::string, std::shared_ptr<EmbeddedService>> services_;
    std::unique_ptr<Network> network_;  // made by the first request that needs it
    PendingCalls replies_;
};

}  // namespace morvane
