#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/storage/JsonValue.h"

namespace morvane {

class PendingCalls;

struct CloudAnswer {
    bool ok = false;  // the read completed
    JsonValue value;  // null if nothing is stored there
};

// JSON values by name. Any text is a safe name, though not the empty one. Answers come in a later frame.
class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    virtual void Read(std::string_view name, Callback<const CloudAnswer&> done) = 0;
    // Replaces whatever is stored under the name; `done` hears whether it was.
    virtual void Write(std::string_view name, std::string json, Callback<bool> done) = 0;
};

// One file a name, in a folder of this machine.
class FolderCloud final : public CloudDatabase {
public:
    FolderCloud(std::filesystem::path folder, PendingCalls& answers)
        : folder_(std::move(folder)), answers_(answers) {}

    void Read(std::string_view name, Callback<const CloudAnswer&> done) override;
    void Write(std::string_view name, std::string json, Callback<bool> done) override;

private:
    std::filesystem::path folder_;
    PendingCalls& answers_;
};

// GET and PUT of <url>/<name>.json.
class HttpCloud final : public CloudDatabase {
public:
    HttpCloud(std::string url, PendingCalls& answers) : url_(std::move(url)), answers_(answers) {}

    void Read(std::string_view name, Callback<const CloudAnswer&> done) override;
    void Write(std::string_view name, std::string json, Callback<bool> done) override;

private:
    std::string url_;
    PendingCalls& answers_;
};

}  // namespace morvane
