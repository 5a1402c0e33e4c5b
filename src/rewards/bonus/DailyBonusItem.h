#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "rewards/bonus/BonusItemTemplate.h"

namespace morvane {

class BonusMiniItem;
class Button;
class Image;
class Text;

enum class DailyBonusItemStatus { claimed, readyToClaim, notClaim };

// The cell of one day of the login bonus.
class DailyBonusItem final : public Component {
public:
    Ref<Text> dayText;
    Ref<Image> image;  // Its background.
    Sprite currentBonusBg, otherBonusBg;
    Ref<SceneObject> ok, disablePanel;  // Over a day that is past, and one that is to come.
    Ref<Button> claimButton;
    std::vector<Ref<BonusMiniItem>> itemList;
    Ref<SceneObject> itemListGO;
    // In place of those, on the day of the craft.
    Ref<Image> icon;
    Ref<Text> price;
    Sprite aircraftImage;

    DailyBonusItemStatus status = DailyBonusItemStatus::notClaim;
    BonusOption bonusTemplate;

    void SetInfo(const BonusItemTemplate& record, int option);
    void SetStatus(DailyBonusItemStatus newStatus);
    void ClaimBonus();
};

}  // namespace morvane
