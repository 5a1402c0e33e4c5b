/*
 * Fills one row from the entry at its position in the current tab's list, and switches the row off
 * when there is none. It takes lists, tab and rewards from the client and sprites from
 * LbScene::mIns, which must be set before a row is drawn.
 */
#include "online/leaderboard/LbSceneItems.h"

#include "online/KESHServerVandrel.h"
#include "online/leaderboard/LbScene.h"
#include "online/social/Profile.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr int kLastMedal = 3;

}  // namespace

void LbSceneItems::mmmDisplay(int position) {
    KESHServerVandrel& client = *KESHServerVandrel::mIns;
    // A screen that opened before any list had arrived goes on to wait for the week's.
    if (client.mLBTab < 0 || client.mLBTab >= kTabCount) client.mLBTab = kWeekTab;

    const LBResponseBody* lists = client.ShownLists();
    const bool listed = lists && position < std::ssize(lists->thisTop);
    Object().SetActive(listed);
    if (!listed) return;

    LbScene& screen = *LbScene::mIns;
    const KESHPlayerResponse& entry = lists->thisTop[position];
    // The entry's ranking chooses between medal and number, while the position picks the sprite
    // and the figure: position 3 with ranking 4 shows 4.
    mImgRank->Object().SetActive(entry.ranking <= kLastMedal);
    mImgRank->sprite = screen.getRankSprite(position);
    mTextRank->Object().SetActive(entry.ranking > kLastMedal);
    mTextRank->SetNumber(position + 1);

    mImgGift->sprite = screen.iconGift;
    mTextGiftAmount->SetNumber(client.arrRewardValue[client.mLBTab].Of(entry.ranking));

    mImgAvatar->sprite = client.mmmAvatarSprite(entry.icon);
    mImgFlag->picture = screen.getFlagCountry(entry.lc);
    ShowPlain(*mTextName, entry.username);
    ShowPlain(*mTextScore, entry.total_points);
    ownMark->SetActive(entry.user_id == client.mPlayerData.id);
}

}  // namespace morvane
