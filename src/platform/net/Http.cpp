/*
 * Offers HTTP calls as static functions and converts text to and from URL-encoded form. Get and
 * PostForm only build an HttpRequest for Send, which like SendBlocking and Serve passes straight
 * to the current HttpClient, so a client has to exist first. EncodeFields and DecodeFields mirror
 * each other through Escape and Unescape, and IsWebAddress tests an address without sending
 * anything.
 */
#include "platform/net/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/net/HttpClient.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Undoes Escape, and also reads '+' as a space, as forms write it. A '%' without two hex digits
// after it stays as it is: in "%4G" the parse stops at 'G', short of `end`, and in "100%" `digits`
// is empty.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view digits = text.substr(i + 1, 2);
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        if (text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), end, byte, 16).ptr == end) {
            plain += static_cast<char>(byte);
            i += digits.size();
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

void Http::Send(HttpRequest request, Reply reply) {
    HttpClient::Current().Send(std::move(request), std::move(reply));
}

void Http::Get(std::string url, Reply reply) {
    Send({.url = std::move(url)}, std::move(reply));
}

void Http::PostForm(std::string url, const HttpFields& form, Reply reply) {
    Send({.method = HttpRequest::Method::Post,
          .url = std::move(url),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = EncodeFields(form)},
         std::move(reply));
}

HttpResponse Http::SendBlocking(const HttpRequest& request) {
    return HttpClient::Current().SendBlocking(request);
}

void Http::Serve(std::string origin, std::shared_ptr<EmbeddedService> service) {
    HttpClient::Current().Serve(std::move(origin), std::move(service));
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from formatting as negative numbers where char is
        // signed; "é" in UTF-8 becomes "%C3%A9".
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Http::EncodeFields(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return text;
}

std::map<std::string, std::string> Http::DecodeFields(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const std::string_view field : Split(text, '&')) {
        if (field.empty()) continue;
        const std::size_t equals = field.find('=');
        // Splits at the first '=', so "a=b=c" gives "a" the value "b=c". A repeated name keeps its
        // last value.
        fields[Unescape(field.substr(0, equals))] =
            equals == std::string_view::npos ? "" : Unescape(field.substr(equals + 1));
    }
    return fields;
}

bool Http::IsWebAddress(std::string_view url) {
    constexpr std::string_view kDivider = "://";
    const std::size_t divider = url.find(kDivider);
    if (divider == std::string_view::npos) return false;
    const std::string scheme = LowerCase(url.substr(0, divider));
    const std::string_view rest = url.substr(divider + kDivider.size());
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#:") != 0 &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
}

}  // namespace morvane
