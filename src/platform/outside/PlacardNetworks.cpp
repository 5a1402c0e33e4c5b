/*
 * Provides the direct and the mediated advert network on top of the one Placard. A direct load
 * hands the caller an advert object that can be shown once, while a mediated load marks a format
 * as ready until Show uses it up. Load results go through PendingCalls, and the placard itself
 * raises the events of a showing.
 */
#include "platform/outside/PlacardNetworks.h"

#include <optional>
#include <set>

#include "platform/base/PendingCalls.h"
#include "platform/outside/Placard.h"

namespace morvane {
namespace {

// Must be held by a shared_ptr, or shared_from_this throws in Show. The pointer passed on there
// leads to `events` but shares ownership of the whole advert.
class PlacardAdvert final : public Advert, public std::enable_shared_from_this<PlacardAdvert> {
public:
    // Without a format there is nothing to show.
    explicit PlacardAdvert(std::optional<AdvertFormat> format) : format_(format) {}

    std::string Response() const override { return "the built-in placard"; }
    bool CanShow() const override { return format_.has_value(); }

    void Show() override {
        // The placard keeps this alive: its listeners drop it while hearing that it has closed.
        if (const auto format = std::exchange(format_, std::nullopt))
            Placard::Show(*format, {shared_from_this(), &events});
    }

private:
    // Empty from the start for a banner, and emptied by the first Show even if the placard refuses
    // it.
    std::optional<AdvertFormat> format_;
};

class DirectPlacards final : public DirectNetwork {
public:
    explicit DirectPlacards(PendingCalls& answers) : answers_(answers) {}

    void Initialise() override {}

    void Load(AdvertFormat format, const std::string& /*unit*/, const AdvertRequest& /*request*/,
              Loaded done) override {
        answers_.Post(std::move(done), std::make_shared<PlacardAdvert>(format), std::string());
    }

    float DeviceScale() const override { return 1.0f; }
    Vec2 AdaptiveBannerSize(int width) const override { return {width, 0}; }

    std::shared_ptr<Advert> LoadBanner(const std::string& /*unit*/, Vec2 /*size*/,
                                       BannerPosition /*position*/,
                                       const AdvertRequest& /*request*/) override {
        auto banner = std::make_shared<PlacardAdvert>(std::nullopt);
        // Failure is posted, not raised at once, so that the caller can first connect to the
        // banner it gets back. The lambda's copy keeps the banner alive until then.
        answers_.Post(
            Callback<>::Unowned([banner] { banner->events.loadFailed.Emit("there are no banners"); }));
        return banner;
    }

private:
    PendingCalls& answers_;
};

class MediatedPlacards final : public Tracked, public MediatedNetwork {
public:
    explicit MediatedPlacards(PendingCalls& answers) : answers_(answers) {}

    void Initialise(const std::string& /*sdkKey*/) override { initialised_ = true; }

    // Before Initialise a load is dropped, and no event follows.
    void Load(AdvertFormat format, const std::string& /*unit*/) override {
        if (initialised_)
            answers_.Post(Callback<AdvertFormat>(this, &MediatedPlacards::FinishLoading), format);
    }

    // The unit plays no part: all units of a format share one ready mark.
    bool Ready(AdvertFormat format, const std::string& /*unit*/) const override {
        return ready_.contains(format);
    }

    void Show(AdvertFormat format, const std::string& /*unit*/) override {
        // Erasing both tests the mark and uses it up. Two loads before a Show still allow just
        // one, and a Show that the placard refuses needs a new load as well.
        if (ready_.erase(format) == 0) return Events(format).showFailed.Emit("no advert is loaded");
        // Not owned: the network outlives every object.
        Placard::Show(format, {std::shared_ptr<void>(), &Events(format)});
    }

    void StartBanner(const std::string& /*unit*/, const BannerOptions& /*options*/) override {}
    void HideBanner(const std::string& /*unit*/) override {}

private:
    void FinishLoading(AdvertFormat format) {
        // The mark is set before the signal, so a listener of `loaded` may call Show straight
        // away.
        ready_.insert(format);
        Events(format).loaded.Emit();
    }

    PendingCalls& answers_;
    std::set<AdvertFormat> ready_;
    bool initialised_ = false;
};

}  // namespace

// The network keeps a reference to `answers`, which must outlive it.
std::unique_ptr<DirectNetwork> MakeDirectPlacards(PendingCalls& answers) {
    return std::make_unique<DirectPlacards>(answers);
}

std::unique_ptr<MediatedNetwork> MakeMediatedPlacards(PendingCalls& answers) {
    return std::make_unique<MediatedPlacards>(answers);
}

}  // namespace morvane
