/*
 * Sets up one libcurl easy handle from a request, collects the reply body and turns the outcome
 * into an HttpResponse. The constructor only configures; a caller performs the transfer on
 * Handle(), during which libcurl calls Receive with each piece, and then passes the result code to
 * Finish.
 */
#include "platform/net/HttpTransfer.h"

#include <fmt/format.h>

namespace morvane {
namespace {

constexpr auto kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {
    for (const auto& [name, value] : request_.headers) {
        headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    CURL* curl = Handle();
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    // libcurl keeps pointers to the header list and, further down, to the body and this object
    // rather than copies, so all of them have to stay put until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a transfer that times out waits for its name lookup, and the frame with it.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request_.method == HttpRequest::Method::Get) return;

    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body.c_str());
    // The explicit size lets a body hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    // A redirected write must carry its body along, or it would seem to succeed having written nothing.
    curl_easy_setopt(curl, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    // Replaces only the method's name; the body still goes out as set above.
    if (request_.method == HttpRequest::Method::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    // Receive causes this code by returning 0 for a piece that would pass the limit.
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body_)};
}

std::size_t HttpTransfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    // Checked before appending: with a limit of 10 bytes and 8 held, a piece of 3 ends the
    // transfer.
    if (self.body_.size() + length > self.request_.maxReplyBytes) return 0;
    self.body_.append(bytes, length);
    return length;
}

}  // namespace morvane
