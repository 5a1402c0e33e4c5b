#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace morvane {

// The languages that the game has texts for; any other reads as English.
enum class SystemLanguage { English, Vietnamese, Chinese, Japanese, Indonesian, French };

enum class DevicePlatform { Desktop, Android, Ios, WindowsPhone };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// What the game knows of the machine. As it stands, it describes one that touches nothing outside.
struct DeviceDescription {
    SystemLanguage language = SystemLanguage::English;
    std::string region = "US";
    DevicePlatform platform = DevicePlatform::Desktop;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    std::string applicationId = "games.morvane.shooter";
    std::string deviceId = "unknown-device";
    // A developer's run, which may use the device's id in place of a signed-in player's.
    bool isDevelopment = false;
    std::function<void(const std::string& url)> openUrl;
    std::function<void(int milliseconds)> vibrate;

    // Takes the language and the region from a locale name such as "vi_VN.UTF-8".
    static DeviceDescription OfLocale(std::string_view locale);
    // The same, by LC_ALL, LC_MESSAGES or LANG.
    static DeviceDescription OfEnvironment();
    // That, with the machine's own id, browser and haptics.
    static DeviceDescription OfThisMachine();
};

class Device {
public:
    Device() = delete;

    static void Describe(DeviceDescription description);

    static SystemLanguage Language();
    static bool IsVietnamese() { return Language() == SystemLanguage::Vietnamese; }
    // The two-letter region code, in upper case.
    static const std::string& Region();
    static DevicePlatform Platform();
    static DeviceOrientation Orientation();
    static const std::string& ApplicationId();
    static const std::string& Id();
    static bool IsDevelopment();

    // 36 characters: lower-case hex digits in groups of 8-4-4-4-12. Drawn from Random.
    static std::string NewGuid();
    // Opens an http or https address in the browser; anything else is refused, and gives false.
    static bool OpenUrl(const std::string& url);
    static void Vibrate(int milliseconds);
};

}  // namespace morvane
