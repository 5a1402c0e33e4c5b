#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Signal.h"

// The two kinds of advertising network that the game can work with. Both raise their events on the main
// thread, and never from inside a call to load.
namespace morvane {

enum class AdvertFormat { Interstitial, Rewarded };
enum class BannerPosition { TopCentre, BottomCentre };

struct AdvertEvents {
    Signal<> loaded;
    Signal<const std::string&> loadFailed;
    Signal<> opened;
    Signal<const std::string&> showFailed;
    Signal<> impression;
    Signal<> clicked;
    Signal<std::int64_t, const std::string&> paid;  // an amount and its currency
    Signal<> rewarded;
    Signal<> closed;
};

// One advert of a DirectNetwork. Letting go of it destroys it.
class Advert {
public:
    virtual ~Advert() = default;

    AdvertEvents events;

    virtual std::string Response() const = 0;
    // A full-screen advert shows once; a banner shows by itself.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

struct AdvertRequest {
    std::vector<std::string> keywords;
};

// A network that hands out an object for each advert.
class DirectNetwork {
public:
    // Hears the advert, or null and the reason.
    using Loaded = Callback<std::shared_ptr<Advert>, const std::string&>;

    virtual ~DirectNetwork() = default;

    virtual void Initialise() = 0;
    virtual void Load(AdvertFormat format, const std::string& unit, const AdvertRequest& request,
                      Loaded done) = 0;

    // Pixels to one of the network's device-independent units.
    virtual float DeviceScale() const = 0;
    virtual Vec2 AdaptiveBannerSize(int width) const = 0;
    virtual std::shared_ptr<Advert> LoadBanner(const std::string& unit, Vec2 size, BannerPosition position,
                                               const AdvertRequest& request) = 0;
};

// A network that keeps the adverts itself, by their unit.
class MediatedNetwork {
public:
    struct BannerOptions {
        BannerPosition position = BannerPosition::BottomCentre;
        std::vector<std::pair<std::string, std::string>> extraParameters;
        Color background;
    };

    virtual ~MediatedNetwork() = default;

    AdvertEvents& Events(AdvertFormat format) {
        return format == AdvertFormat::Rewarded ? rewarded_ : interstitial_;
    }

    virtual void Initialise(const std::string& sdkKey) = 0;
    virtual void Load(AdvertFormat format, const std::string& unit) = 0;
    virtual bool Ready(AdvertFormat format, const std::string& unit) const = 0;
    virtual void Show(AdvertFormat format, const std::string& unit) = 0;

    // The banner refreshes itself until it is hidden.
    virtual void StartBanner(const std::string& unit, const BannerOptions& options) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

private:
    AdvertEvents interstitial_;
    AdvertEvents rewarded_;
};

}  // namespace morvane
