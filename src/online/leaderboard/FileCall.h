#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// The leaderboard's debug screen, for seeing the lists as another player.
class FileCall final : public Component {
public:
    Ref<Text> mTextUserID, mTextName;

    // Takes on the identity typed in, without saving or posting it.
    void mmmText();
    static void mmmSendScenee();
};

}  // namespace morvane
