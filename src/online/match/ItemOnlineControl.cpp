#include "online/match/ItemOnlineControl.h"

#include "online/social/Profile.h"
#include "platform/widgets/Text.h"

namespace morvane {

void ItemOnlineControl::initData(int position) {
    place.Show(position);
    ShowIdentity();
    score->SetNumber(data->score);
    imgdie->SetActive(data->isDie);
    if (data->typeuser == PlayerModel::kListedOpponent && !data->pictureRequested) coDownloadImage();
}

// The picture belongs to the participant, who may be on another row by the time it arrives.
void ItemOnlineControl::coDownloadImage() {
    PlayerModel& player = *data;
    player.pictureRequested = true;
    const auto show = [&player, row = Ref<ItemOnlineControl>(this)](const Picture& picture) {
        player.spavata = picture;
        if (row) row->ShowIdentity();
    };
    DownloadProfilePicture(player.userid, PictureSize::Small, {&player, show});
}

}  // namespace morvane
