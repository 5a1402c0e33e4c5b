#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

// Records the player's identity, and saves the progress to the cloud or restores it when the player asks.
// What the player has agreed to is carried through even if the scene changes before the answer comes.
class KESHReadSaveFile : public Component {
public:
    // The settings key of the identity. Once written it is never replaced.
    static constexpr std::string_view mTextSaveID = "fbsid";

    // The two buttons; each asks before it acts.
    void mmmSaveFile();
    void mmmRead();
    // Restores the whole record, or nothing.
    static void mmmmReadOk();

    void OnStart() override;
};

}  // namespace morvane
