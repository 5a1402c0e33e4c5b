#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// The social hub, kept for the whole run: the timers that count in every scene (online gift, free spin,
// double gold), the panel that offers what the player lacks, and signing in.
class SocialController final : public Component {
public:
    // Success, the user's id and the user's name.
    using LoginCallback = Callback<bool, const std::string&, const std::string&>;

    static inline Ref<SocialController> instance;

    // The not-enough panel.
    Ref<SceneObject> panelEnoughRecommend, btnVideo;
    Ref<Text> txtTitle, txtPackage, txtGive;
    Ref<Image> imgItem;
    Sprite spriteEnergy, spriteGold, spriteCrystal;
    // The shortfalls. Whoever opens the panel sets the one that it is about.
    int energyEnough = 0;
    int goldEnough = 0;
    int crystalEnough = 0;

    // Its OK button pays the shortfall.
    Ref<SceneObject> popupReward;
    bool checkActiveSceneGift = true;

    // Fills the panel for a RewardedAdsType; the caller then shows it.
    void SetInfoEnough(int type);
    void ClickBuyVideo();
    void ClosePanelGetFullEnergy();

    static void OpenPanelLoading();
    static void ClosePanelLoading();

    // The best score on the social network, or -1 if there is none.
    static int GetBestScoreReal();

    void logingame(const LoginCallback& callback);
    // Matches are played without an account, so this is never answered.
    void login4online(const LoginCallback& /*callback*/) {}
    // The game posts nothing, so there is no target to choose.
    void ChoseShare() {}

    // What is left of a wait in seconds, as "09:59".
    static std::string Countdown(int wait, float counted);
    // Counts the online gift's wait, and moves on to the next gift once one was paid.
    static void SendGift();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace morvane
