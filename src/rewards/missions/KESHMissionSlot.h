#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// The row of one daily mission.
class KESHMissionSlot final : public Component {
public:
    int mID = 0;
    Ref<Text> mTextDes, mTextProcess, mTextAmountReward, mTextButton;
    Ref<Image> mImgBarProcess, mIconRewards, picture;
    Ref<Button> rewardBtn;

    void init(int index);
    void setUI();
    // Pays a mission that is reached and not yet claimed.
    void reward();
};

}  // namespace morvane
