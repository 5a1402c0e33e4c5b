#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// The row of one achievement.
class KESHAchievementSlot final : public Component {
public:
    int mID = 0;
    Ref<Text> des, processText, amountGift;
    Ref<Image> processBar, iconRewards, picture;
    Ref<Button> rewardBtn;

    void init(int index);
    void setUI();
    // Pays one tier, if its target is reached.
    void reward();
};

}  // namespace morvane
