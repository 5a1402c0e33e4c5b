#pragma once

#include <optional>
#include <string>

namespace morvane {

class TimeService {
public:
    virtual ~TimeService() = default;

    // Milliseconds since 1970, or nothing if the service declines to say. It may hold up the frame.
    virtual std::optional<double> NowMilliseconds() = 0;
};

class DeviceTime final : public TimeService {
public:
    std::optional<double> NowMilliseconds() override;
};

// Asks a time server, for ten seconds at most. The device's clock stands in for one that is out of reach
// or makes no sense; an error status is a refusal.
class InternetTime final : public TimeService {
public:
    explicit InternetTime(std::string url) : url_(std::move(url)) {}

    std::optional<double> NowMilliseconds() override;

private:
    std::string url_;
};

}  // namespace morvane
