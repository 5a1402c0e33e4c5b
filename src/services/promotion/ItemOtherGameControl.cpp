/*
 * Fills a promotion tile from `data`, which must be set before initui runs. The default sprite and
 * the name appear at once, and the downloaded picture follows when it arrives.
 */
#include "services/promotion/ItemOtherGameControl.h"

#include "platform/net/Http.h"
#include "platform/outside/Device.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr std::size_t kLongestName = 32;

}  // namespace

void ItemOtherGameControl::initui() {
    auto& image = Object().Children()[0]->Get<Image>();
    image.sprite = avdefault;
    // Drops the picture that a reused tile may still carry from its previous entry.
    image.picture = {};
    Object().Children()[1]->Get<Text>().SetOutsideText(data.name, kLongestName);
    DownloadImage(image, data.avatar);
}

void ItemOtherGameControl::DownloadImage(Image& image, const std::string& address) {
    // `wanted` is copied now and compared on arrival, so a late answer for an earlier entry can't
    // overwrite the new one.
    Http::Get(address,
              {this, [this, target = Ref<Image>(image), wanted = data.avatar](const HttpResponse& response) {
                   if (target && response.Ok() && data.avatar == wanted) {
                       target->picture = Picture::Decode(response.body);
                   }
               }});
}

void ItemOtherGameControl::onclick() const {
    Device::OpenUrl(data.link);
}

}  // namespace morvane
