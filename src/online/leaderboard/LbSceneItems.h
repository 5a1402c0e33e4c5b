#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// One row of the leaderboard screen. It is on only while it has an entry to show.
class LbSceneItems final : public Component {
public:
    Ref<Image> mImgRank, mImgAvatar, mImgFlag, mImgGift;
    Ref<Text> mTextRank, mTextName, mTextScore, mTextGiftAmount;
    Ref<SceneObject> ownMark;  // Lights the player's own entry.

    // Shows the entry at that position of the current tab's list.
    void mmmDisplay(int position);
};

}  // namespace morvane
