/*
 * Draws what participant rows have in common: a place as a medal or a number, and a name with its
 * avatar.
 */
#include "online/match/ParticipantRow.h"

#include "online/KESHServerVandrel.h"
#include "online/OnlineManager.h"
#include "online/social/Profile.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void PlaceBadge::Show(int position) const {
    // Positions count from 0, so 2 takes the last medal, and 3 shows the number 4.
    const bool medal = position < std::ssize(spidx);
    SetShown(imgidx, medal);
    SetShown(txtidx, !medal);
    if (medal) imgidx->sprite = spidx[position];
    if (txtidx) txtidx->SetNumber(position + 1);
}

bool ParticipantRow::IsLocal() const {
    return data == OnlineManager::getInstance().me;
}

void ParticipantRow::ShowIdentity() const {
    ShowPlain(*name, data->disname);
    // Without a KESHServerVandrel the local player gets the default avatar too.
    avatar->sprite =
        IsLocal() && KESHServerVandrel::mIns ? KESHServerVandrel::mIns->PlayerAvatar() : defaultAvatar;
    avatar->picture = data->spavata;
    ownMark->SetActive(IsLocal());
}

}  // namespace morvane
