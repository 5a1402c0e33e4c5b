/*
 * Sets up the advert manager with its two networks, then builds a full-screen advert sheet and
 * hands its parts to the Placard component, and last adds three service objects that need no
 * wiring here. The sheet starts hidden, and its notices for the pending and the earned reward sit
 * in separate groups.
 */
#include "scenes/persistent/OutsideAdapters.h"

#include "platform/outside/Outside.h"
#include "platform/outside/Placard.h"
#include "services/FIRhelper.h"
#include "services/KESHAdsManager.h"
#include "services/KESHConfig.h"
#include "services/KESHFireBase.h"
#include "services/adverts/KESHAdmob.h"
#include "services/adverts/KESHAppLovin.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr int kAboveEverything = 1000;

void AddAdverts(SceneObject& root) {
    auto& manager = root.AddChild("KESHAdsManager").Add<KESHAdsManager>();
    // An empty address in the configuration turns the server flag off.
    manager.isConnectServer = !Outside::Config().adsConfigUrl.empty();
    // The placard takes any identifier; with no banner unit there is no banner.
    manager.mAdsID = {.mAdmobIDFull = "placard-direct-full",
                      .mAdmobIDRewards = "placard-direct-rewarded",
                      .mApplovinFull = "placard-mediated-full",
                      .mApplovinRewards = "placard-mediated-rewarded",
                      .mApplovinSDKKey = "placard-needs-no-key"};
    root.AddChild("KESHAdmob").Add<KESHAdmob>();
    root.AddChild("KESHAppLovin").Add<KESHAppLovin>();
}

void AddPlacard(SceneObject& root) {
    SceneObject& canvas = skin::Canvas(root, "advert", SortingLayer::Overlay, kAboveEverything);
    SceneObject& sheet = skin::Hidden(skin::Group(canvas, "placard", {}, kScreenSize));
    skin::Backdrop(sheet, "space/backdrop");
    skin::Label(sheet, "heading", "ADVERTISEMENT", {0, 360}, {.size = 18, .color = skin::kMuted});
    skin::Picture(sheet, "logo", "logo/logo", {0, 190});
    skin::Label(sheet, "slogan", "Twelve craft. Sixty levels.\nOne pilot.", {0, 70},
                {.size = 26, .color = skin::kCyan});

    // The component sits on the canvas and not on the hidden sheet, so hiding the sheet doesn't
    // switch it off as well.
    auto& placard = canvas.Add<Placard>();
    placard.sheet = sheet;
    skin::Icon(sheet, "dial", "ui/round_dark", {0, -70}, 120);
    // Dial, ring and countdown share one centre. Later children are drawn on top, so the ring goes
    // over the dial and the number over both.
    placard.progress = skin::Icon(sheet, "progress", "ui/ring", {0, -70}, 140);
    placard.progress->fillMode = Image::FillMode::Clockwise;
    placard.progress->color = skin::kAmber;
    placard.countdown = skin::Label(sheet, "countdown", "", {0, -70}, {.size = 64});

    placard.rewardPending = skin::Group(sheet, "rewardPending");
    skin::Label(*placard.rewardPending, "notice", "Watch to the end for your reward", {0, -180},
                {.size = 22});
    placard.rewardEarned = skin::Group(sheet, "rewardEarned");
    // The tick has the same centre as the countdown, so the two would overlap if shown together.
    skin::Icon(*placard.rewardEarned, "tick", "ui/tick", {0, -70}, 72);
    skin::Label(*placard.rewardEarned, "notice", "Reward earned!", {0, -180},
                {.size = 28, .color = skin::kGreen});

    placard.closeButton = skin::Button(sheet, "advertClose", "CLOSE", {0, -270}, {190, 56});
}

}  // namespace

void AddOutsideAdapters(SceneObject& root) {
    AddAdverts(root);
    AddPlacard(root);
    root.AddChild("KESHFireBase").Add<KESHFireBase>();
    root.AddChild("KESHConfig").Add<KESHConfig>();
    root.AddChild("FIRhelper").Add<FIRhelper>();
}

}  // namespace morvane::scenes
