/*
 * Answers a request from an embedded service, with a refusal, or over libcurl, whichever applies
 * first in that order. Send hands a network request to Network, whose transfers advance only when
 * Poll is called; finished ones go through Deliver into `replies_`, which the same Poll then runs.
 * SendBlocking skips both Network and the queue and returns its response directly.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/net/HttpTransfer.h"

namespace morvane {
namespace {

HttpClient* current = nullptr;

// Gives a failure without a reason one from its status, such as "HTTP 404". A transport's own
// reason, which comes with status 0, is kept.
HttpResponse Explained(HttpResponse response) {
    if (!response.Ok() && response.error.empty()) response.error = fmt::format("HTTP {}", response.status);
    return response;
}

}  // namespace

// The transfers under way.
class HttpClient::Network {
public:
    Network() = default;
    ~Network() {
        // libcurl wants easy handles taken out of the multi handle before either is cleaned up,
        // and `open_` is destroyed right after this.
        for (const auto& entry : open_) curl_multi_remove_handle(multi_.get(), entry.first);
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    bool Busy() const { return !open_.empty(); }

    void Start(HttpRequest request, Http::Reply reply) {
        auto transfer = std::make_unique<HttpTransfer>(std::move(request));
        CURL* handle = transfer->Handle();
        if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) throw std::bad_alloc();
        open_[handle] = {std::move(transfer), std::move(reply)};
    }

    void Poll(HttpClient& client) {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            // The extracted node owns the transfer until the end of this turn, so the easy handle
            // is still alive when it is removed below. The result has to be read before that
            // removal, which invalidates `message`.
            auto ended = open_.extract(message->easy_handle);
            auto& [transfer, reply] = ended.mapped();
            client.Deliver(std::move(reply), transfer->Finish(message->data.result));
            curl_multi_remove_handle(multi_.get(), ended.key());
        }
    }

private:
    struct Open {
        std::unique_ptr<HttpTransfer> transfer;
        Http::Reply reply;
    };

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{MakeMulti(), curl_multi_cleanup};
    std::map<CURL*, Open> open_;

    static CURLM* MakeMulti() {
        [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }
};

HttpClient::HttpClient() {
    current = this;
}

HttpClient::~HttpClient() {
    // A client made later may have taken over `current`, and then it stays.
    if (current == this) current = nullptr;
}

HttpClient& HttpClient::Current() {
    if (!current) throw std::logic_error("Http is used with no HttpClient");
    return *current;
}

void HttpClient::Poll() {
    if (Busy()) network_->Poll(*this);
    replies_.Run("HTTP reply");
}

bool HttpClient::Busy() const {
    return network_ && network_->Busy();
}

void HttpClient::Send(HttpRequest request, Http::Reply reply) {
    if (std::optional<HttpResponse> response = AnswerLocally(request)) {
        // Local answers take the same queue as network ones, so they too reach their callbacks
        // from Poll.
        Deliver(std::move(reply), std::move(*response));
        return;
    }
    if (!network_) network_ = std::make_unique<Network>();
    network_->Start(std::move(request), std::move(reply));
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    if (std::optional<HttpResponse> response = AnswerLocally(request)) return Explained(std::move(*response));
    HttpTransfer transfer(request);
    return Explained(transfer.Finish(curl_easy_perform(transfer.Handle())));
}

void HttpClient::Serve(std::string origin, std::shared_ptr<EmbeddedService> service) {
    services_[std::move(origin) + '/'] = std::move(service);
}

std::optional<HttpResponse> HttpClient::AnswerLocally(const HttpRequest& request) const {
    // Services come before the address check, since their schemes need not be http.
    for (const auto& [prefix, service] : services_) {
        if (request.url.starts_with(prefix)) return service->Answer(request);
    }
    if (!Http::IsWebAddress(request.url)) return HttpResponse{.error = "Not an http or https address"};
    return std::nullopt;
}

void HttpClient::Deliver(Http::Reply reply, HttpResponse response) {
    replies_.Post(std::move(reply), Explained(std::move(response)));
}

}  // namespace morvane
