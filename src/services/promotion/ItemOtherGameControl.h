#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "services/promotion/PromotionRecords.h"

namespace morvane {

class Image;

// One promotion tile. Its first child holds the picture, its second the name.
class ItemOtherGameControl final : public Component {
public:
    Sprite avdefault;
    OtherGameModel data;

    void initui();
    // A picture that fails to come, or comes after the tile has changed, leaves the image as it is.
    void DownloadImage(Image& image, const std::string& address);
    void onclick() const;
};

}  // namespace morvane
