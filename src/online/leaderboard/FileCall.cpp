/*
 * Puts the typed id and name into the server's live player data, and opens the leaderboard scene
 * by its name.
 */
#include "online/leaderboard/FileCall.h"

#include "online/KESHServerVandrel.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"

namespace morvane {

void FileCall::mmmText() {
    KESHPlayerData& identity = KESHServerVandrel::mIns->mPlayerData;
    identity.id = mTextUserID->GetText();
    identity.Rename(mTextName->GetText());
}

void FileCall::mmmSendScenee() {
    Scenes::Load("SceneLBNgang");
}

}  // namespace morvane
