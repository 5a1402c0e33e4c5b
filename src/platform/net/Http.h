#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/net/HttpMessage.h"

namespace morvane {

// Requests over http and https only, with certificates verified and time and size bounded. A reply is
// handed over at the start of a later frame, unless its callback's owner has gone by then.
//
//     Http::Get(url, {this, &NewsPanel::OnReply});
class Http {
public:
    using Reply = Callback<const HttpResponse&>;

    Http() = delete;

    static void Send(HttpRequest request, Reply reply);
    static void Get(std::string url, Reply reply);
    // A URL-encoded form, which may be empty.
    static void PostForm(std::string url, const HttpFields& form, Reply reply);
    // Holds up the frame until the reply or the timeout.
    static HttpResponse SendBlocking(const HttpRequest& request);

    // For the rest of the run, `service` answers every address below `origin` (say "embedded://scores").
    static void Serve(std::string origin, std::shared_ptr<EmbeddedService> service);

    // Percent-encodes all but letters, digits and "-._~": safe as a path step, a query value or a form value.
    static std::string Escape(std::string_view text);
    // "a=1&b=2" with both sides escaped, for a form or a query; and back.
    static std::string EncodeFields(const HttpFields& fields);
    static std::map<std::string, std::string> DecodeFields(std::string_view text);

    // An http or https address with a host, and no blanks or control characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace morvane
