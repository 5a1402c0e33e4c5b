/*
 * Runs the leaderboard screen on top of the lists, tab and identity that the KESHServerVandrel
 * instance holds. Choosing a tab or editing the name, avatar or flag leads to mmmmMainLoad, which
 * redraws the own line and restarts the row-by-row reveal that OnUpdate drives. An edit changes
 * the client's mPlayerData first and redraws after, because the redraw copies the identity from
 * there into the shown list. A separate task counts down to the end of the period.
 */
#include "online/leaderboard/LbScene.h"

#include <algorithm>

#include "core/Duration.h"
#include "online/KESHServerVandrel.h"
#include "online/leaderboard/LbSceneItems.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/outside/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PlainText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "ui/Modal.h"

namespace morvane {
namespace {

constexpr Color kChosen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

constexpr float kFirstRevealDelay = 0.5f;
constexpr float kRevealInterval = 0.1f;
constexpr int kLastNamedRank = 10;
constexpr int kFlagsPerFrame = 3;

KESHServerVandrel& Client() {
    return *KESHServerVandrel::mIns;
}

// The player's position in the list shown, from 0.
std::optional<int> OwnPosition() {
    const LBResponseBody* lists = Client().ShownLists();
    if (!lists) return std::nullopt;
    const auto own = std::ranges::find(lists->thisTop, Client().mPlayerData.id, &KESHPlayerResponse::user_id);
    if (own == lists->thisTop.end()) return std::nullopt;
    return static_cast<int>(own - lists->thisTop.begin());
}

}  // namespace

void KESH_LB_Avatar_Btn::mmmInit(Sprite picture, Color frame) {
    mImgIcon->sprite = picture;
    mImgLB->color = frame;
}

void LbScene::OnStart() {
    // Set before any list is drawn, since a row finds the screen through mIns when it displays
    // itself.
    mIns = this;
    // No tab equals -1, so the query below can't take the week as already shown. If the week's
    // list has not arrived, mmmTabSet is skipped, and the separate mmmImage call still lights the
    // week's tab.
    Client().mLBTab = -1;
    mmmQueryActive(kWeekTab);
    mmmImage(kWeekTab);
    mmmAvatarLoadChild();
    mmmInitFlag();
    Run(mmmLoadTimeBegin());
}

void LbScene::OnUpdate() {
    if (Input::BackPressed() && !Modal::CloseTopmost()) mmmClose();

    mTimeUpdate -= Time::Delta();
    // Stops at the last row widget, not at the end of the list: rows beyond the list get their
    // turn too, and mmmDisplay switches them off.
    if (mTimeUpdate >= 0.0f || inD + 1 >= std::ssize(arrLbsi)) return;
    mTimeUpdate = kRevealInterval;
    ++inD;
    arrLbsi[inD]->mmmDisplay(inD);
}

void LbScene::mmmClose() {
    Scenes::Load(Client().mSceneBack);
}

// --- The list ---

void LbScene::mmmQueryActive(int tab) {
    if (tab != Client().mLBTab && Client().mLBResponse.at(tab)) mmmTabSet(tab);
}

void LbScene::mmmTabSet(int tab) {
    // Must precede the two loads: the rows' gifts and the reward box look up their values by
    // mLBTab.
    Client().mLBTab = tab;
    mmmImage(tab);
    mmmmMainLoad();
    mmmGiftLoad();
}

void LbScene::mmmImage(int tab) {
    for (int index = 0; index < kTabCount; ++index) {
        arrTabImage.at(index)->color = arrTabText.at(index)->color = index == tab ? kWhite : kGrey;
    }
}

void LbScene::mmmmMainLoad() {
    KESHServerVandrel& client = Client();
    mTimeUpdate = kFirstRevealDelay;
    inD = -1;
    mmmDataChange();
    emptyNotice->SetActive(!client.ShownLists() || client.ShownLists()->thisTop.empty());

    mmmLoadRankTop();
    mTextScore->SetText(fmt::format("<color=orange>Score: </color>{}", client.mScore));
    mImgAvatar->sprite = client.PlayerAvatar();
    mImgFlag->picture = getFlagCountry(client.mPlayerData.lc);
    // A list that arrives must not wipe out a name that is being typed.
    if (InputField::Focused() != mInputName.Get()) mInputName->SetText(client.mPlayerData.username);
}

void LbScene::mmmLoadRankTop() {
    KESHServerVandrel& client = Client();
    // Counts from 1, with 0 for a player who isn't listed: position 0 gives 1, and no position
    // gives -1 + 1 = 0. Ranks 1 to 10 are spelled out; 0 and 11 upwards show the general text.
    client.mMeRank = OwnPosition().value_or(-1) + 1;
    const bool named = client.mMeRank >= 1 && client.mMeRank <= kLastNamedRank;
    mTextRank->SetText(named ? fmt::format("<color=orange>Rank: </color>{}", client.mMeRank)
                             : "<color=orange>Top: </color> 100");
}

// The player's edits show in the list before the service knows of them.
void LbScene::mmmDataChange() {
    const auto position = OwnPosition();
    // The list can be longer than the row widgets, and an entry without a row is left as it came.
    // Otherwise the row is drawn at once, ahead of its turn in the reveal.
    if (!position || *position >= std::ssize(arrLbsi)) return;
    const KESHPlayerData& me = Client().mPlayerData;
    KESHPlayerResponse& entry = Client().ShownLists()->thisTop[*position];
    entry.username = me.username;
    entry.icon = me.icon;
    entry.lc = me.lc;
    arrLbsi[*position]->mmmDisplay(*position);
}

Sprite LbScene::getRankSprite(int position) const {
    // Positions past the end share the last sprite, so the array must hold at least one.
    return position < std::ssize(arrRankSprite) ? arrRankSprite[position] : arrRankSprite.back();
}

Task LbScene::mmmLoadTimeBegin() {
    // The time left is read once, and the loop then takes a second off both countdowns per pass,
    // whichever tab is shown. The region's tab uses the month's.
    double mTimeWeekEnd = Client().periods.SecondsLeft(kWeekTab);
    double mTimeMonthEnd = Client().periods.SecondsLeft(kMonthTab);
    while (true) {
        --mTimeWeekEnd;
        --mTimeMonthEnd;
        mmmTimeSet(Client().mLBTab == kWeekTab ? mTimeWeekEnd : mTimeMonthEnd);
        co_await Seconds(1.0f);
    }
}

void LbScene::mmmTimeSet(double seconds) {
    if (seconds < 0.0) return mTextLBEnd->Object().SetActive(false);
    // 93784 seconds make 1 whole day and a remainder of 7384, so the text starts with "End 01:"
    // and FormatDuration writes the rest.
    const auto left = static_cast<int>(seconds);
    mTextLBEnd->SetText(
        fmt::format("End {:02}:{}", left / kSecondsPerDay, FormatDuration(left % kSecondsPerDay)));
}

// --- The rank reward ---

void LbScene::mmmGiftLoad() {
    KESHServerVandrel& client = Client();
    const bool due = client.mmmIsRewardsRank();
    Log::Debug("AAAA mGO_Gift {} ", due ? "true " : "false");
    mGO_Gift->SetActive(due);
    // LastRanking is unwrapped only past this point, where a reward is due.
    if (!due) return;

    const int ranking = client.LastRanking().value();
    mIconGiftGet->sprite = iconGift;
    mTextRankBefore->SetText(fmt::format("RANK: {}", ranking));
    mTextGiftAmountGet->SetText(
        fmt::format("REWARD: {}", client.arrRewardValue.at(client.mLBTab).Of(ranking)));
}

void LbScene::mmmGiftGet() {
    Log::Debug("AAAA mGO_Gift gets  ");
    mGO_Gift->SetActive(false);
    Client().mmmRankGetReward();
    mTextnotify->Object().SetActive(true);
}

// --- The identity ---

void LbScene::mmmTextNameChange() {
    // A name of blanks changes nothing, and the reload below then puts the stored name back in the
    // field unless the field still has the focus.
    if (const std::string name(Trim(mTextName->GetText())); !name.empty()) {
        Client().mPlayerData.Rename(name);
        Client().mmmSave();
    }
    mmmmMainLoad();
}

void LbScene::mmmAvatarLoadChild() {
    Log::Debug("AAAA Amount Transform {}", mPanelAvatar->Children().size());
    for (int index = 0; index < std::ssize(Client().arrAvaSprite); ++index) {
        SceneObject& choice = Instantiate(mImgAvatarGO, *mParentAvatar);
        choice.Get<Button>().clicked.Connect(this, [this, index] { mmmAvatarChange(index); });
        // Kept in avatar order, as MarkChosenAvatar takes a choice's place in this vector for its
        // avatar index.
        arrBtnAvatar.emplace_back(choice.Get<KESH_LB_Avatar_Btn>());
    }
    MarkChosenAvatar();
}

void LbScene::MarkChosenAvatar() {
    for (int index = 0; const auto& choice : arrBtnAvatar) {
        const Sprite avatar = Client().mmmAvatarSprite(index++);
        choice->mmmInit(avatar, avatar == Client().PlayerAvatar() ? kChosen : kGrey);
    }
}

void LbScene::mmmAvatarShow() {
    mPanelAvatar->SetActive(true);
}

void LbScene::mmmAvatarHidden() {
    mPanelAvatar->SetActive(false);
}

void LbScene::mmmAvatarChange(int index) {
    std::string& icon = Client().mPlayerData.icon;
    // Picking the current avatar does nothing, and the picker stays open.
    if (ParseNumber<int>(icon) == index) return;
    icon = std::to_string(index);
    MarkChosenAvatar();
    mmmAvatarHidden();
    mmmmMainLoad();
    Client().mmmSave();
}

void LbScene::mmmInitFlag() {
    for (int index = 0; index < std::ssize(arrFlagSprite.Names()); ++index) {
        Instantiate(mObjFlag, *mRT).Get<Button>().clicked.Connect(this, [this, index] { mmmFlag(index); });
    }
}

void LbScene::mmmEditFlagShow() {
    mPanelFlag->SetActive(true);
    Run(LoadFlagPictures());
}

// Reading them all at once would hold up the screen.
Task LbScene::LoadFlagPictures() {
    for (std::size_t index = 0; index < arrFlagSprite.Names().size(); ++index) {
        // Relies on mRT's children being the choices of mmmInitFlag with nothing before them, so
        // that child and name share an index.
        mRT->Children()[index]->Find("flag")->Get<Image>().picture =
            getFlagCountry(arrFlagSprite.Names()[index]);
        if ((index + 1) % kFlagsPerFrame == 0) co_await NextFrame();
    }
}

void LbScene::mmmHiddenFlag() {
    mPanelFlag->SetActive(false);
}

void LbScene::mmmFlag(int index) {
    Log::Debug("AAAA Flag {}", index);
    const std::string& name = arrFlagSprite.Names().at(index);
    std::string& region = Client().mPlayerData.lc;
    if (name == region) return;
    if (name == Flags::kDeviceRegion) {
        Log::Debug("AAAA Flag Default ");
        // The region is stored as the device's own code, not as the entry's special name, so that
        // later flag lookups get a code.
        region = LowerCase(Device::Region());
    } else {
        region = name;
    }
    mmmHiddenFlag();
    mmmmMainLoad();
    Client().mmmSave();
    Client().mmmPlayerChangeLocal();
}

}  // namespace morvane
