#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/net/HttpMessage.h"

namespace morvane {

// One request as libcurl carries it out.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    // The reply, once libcurl has ended the transfer with this result.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer);

    HttpRequest request_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace morvane
