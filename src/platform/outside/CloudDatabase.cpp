/*
 * Stores JSON records by name, either as files in a folder or behind an HTTP address. Both turn
 * the name into a file name with FileName and the stored text into a CloudAnswer with AnswerOf,
 * which logs a parse failure and yields ok = false. FolderCloud does its file work inside the call
 * and posts just the answer; HttpCloud answers from the HTTP reply, except for an empty name,
 * which it refuses through `answers_`.
 */
#include "platform/outside/CloudDatabase.h"

#include "platform/base/Log.h"
#include "platform/base/PendingCalls.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

namespace morvane {
namespace {

// A record is a few kilobytes, and is parsed within a frame.
constexpr std::size_t kMaxRecordBytes = std::size_t{256} << 10;

// Escaping keeps a name to one path step: "a/b" becomes "a%2Fb.json".
std::string FileName(std::string_view name) {
    return Http::Escape(name) + ".json";
}

CloudAnswer Failure(std::string_view reason) {
    Log::Error("Cannot read from the cloud database: {}", reason);
    return {};
}

CloudAnswer AnswerOf(std::string_view json) {
    try {
        return {.ok = true, .value = JsonValue::Parse(json)};
    } catch (const JsonError& error) {
        return Failure(error.what());
    }
}

CloudAnswer AnswerOfFile(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is a completed read of null; if even the existence test fails, the read below
    // decides.
    if (!std::filesystem::exists(file, error) && !error) return {.ok = true};
    const std::optional<std::string> text = ReadWholeFile(file);
    return text ? AnswerOf(*text) : Failure("the file is unreadable");
}

}  // namespace

void FolderCloud::Read(std::string_view name, Callback<const CloudAnswer&> done) {
    answers_.Post(std::move(done), name.empty() ? CloudAnswer() : AnswerOfFile(folder_ / FileName(name)));
}

void FolderCloud::Write(std::string_view name, std::string json, Callback<bool> done) {
    answers_.Post(std::move(done), !name.empty() && WriteWholeFile(folder_ / FileName(name), json));
}

void HttpCloud::Read(std::string_view name, Callback<const CloudAnswer&> done) {
    if (name.empty()) return answers_.Post(std::move(done), CloudAnswer());
    Http::Send({.url = url_ + '/' + FileName(name), .maxReplyBytes = kMaxRecordBytes},
               Http::Reply::Unowned([done](const HttpResponse& response) {
                   // A 404 counts as a failed read here, unlike a missing file in FolderCloud.
                   done(response.Ok() ? AnswerOf(response.body) : Failure(response.error));
               }));
}

void HttpCloud::Write(std::string_view name, std::string json, Callback<bool> done) {
    if (name.empty()) return answers_.Post(std::move(done), false);
    Http::Send({.method = HttpRequest::Method::Put,
                .url = url_ + '/' + FileName(name),
                .headers = {{"Content-Type", "application/json"}},
                .body = std::move(json)},
               Http::Reply::Unowned([done](const HttpResponse& response) {
                   if (!response.Ok()) Log::Error("Cannot write to the cloud database: {}", response.error);
                   done(response.Ok());
               }));
}

}  // namespace morvane
