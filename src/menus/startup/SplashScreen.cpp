/*
 * Takes the game from launch to the menu in one task, StartUp, which spreads the table loading
 * over many frames so that the progress bar can move. Sign-in runs beside it and is looked at once
 * the tables are loaded. If a cloud save may be offered, the task waits on waitingForCloud_, which
 * the cloud's answer and the two buttons clear. A time limit ends that wait if nothing else does.
 */
#include "menus/startup/SplashScreen.h"

#include "core/Constants.h"
#include "core/cloud/KESHReadSaveFile.h"
#include "core/cloud/SaveDataServer.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "menus/startup/Tips.h"
#include "platform/base/Log.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "ui/Feedback.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

// The number of StepDone calls that fills the bar: one for each plane and thirteen others. A
// further table needs a higher number here, or the bar is full too early.
constexpr int kLoadingSteps = 25;
// Counted from the start of the scene; an offer that is still open then is dropped.
constexpr float kCloudLimitSeconds = 6.0f;
// A record with no more entries than this is taken for junk.
constexpr std::size_t kJunkRecordSize = 5;

constexpr std::array kBoosterLoaders{&LoadJsonUpgradeItem::LoadUpgradeMissile,
                                     &LoadJsonUpgradeItem::LoadUpgradeShield,
                                     &LoadJsonUpgradeItem::LoadUpgradeSupport};
constexpr std::array kEconomyLoaders{&LoadJson::LoadJsonPathData, &LoadJson::LoadJsonDropCard,
                                     &LoadJson::LoadJsonBoxData, &LoadJson::LoadJsonMarketData};
constexpr std::array kMissionLoaders{&LoadJsonUpgrade::LoadDailyMissionData,
                                     &LoadJsonUpgrade::LoadDailyMissionRewardData};

// StartUp stores the key as soon as this is true, so later starts skip the offer whatever the
// player answered.
bool IsFirstSignedInStart() {
    return !Device::IsDevelopment() && Outside::Games().IsSignedIn() &&
           !Settings::HasKey(KESHReadSaveFile::mTextSaveID);
}

}  // namespace

void SplashScreen::OnStart() {
    // The outcome is just logged here; IsFirstSignedInStart asks for the state again after the
    // tables.
    Outside::Games().SignIn({this, [](bool signedIn) {
                                 Log::Debug("{}", signedIn ? "AAAA Comfim Success" : "AAAA Comfim False ");
                             }});
    if (Constants::listTip.empty()) FillTipsAndSlogans();
    Run(StartUp());
}

void SplashScreen::OnUpdate() {
    // Unscaled, so the cloud limit keeps to real time even if the game's time scale changes.
    mTimeUpdateDelay27 += Time::UnscaledDelta();
}

Task SplashScreen::StartUp() {
    co_await LoadTables();
    Constants::isLoadData = true;
    co_await StepDone();

    if (IsFirstSignedInStart()) {
        // Stored before the read, because mmmReadLoadFile takes the id from this setting.
        Settings::SetString(KESHReadSaveFile::mTextSaveID, Outside::Games().PlayerId());
        mmmReadLoadFile();
        // The limit includes the time spent on the tables: if they took 4 seconds, about 2 are
        // left for the answer and the player's choice.
        co_await Until([this] { return !waitingForCloud_ || mTimeUpdateDelay27 > kCloudLimitSeconds; });
        // After a timeout this makes OnCloudAnswer keep the offer closed if the answer still
        // comes.
        waitingForCloud_ = false;
        co_await NextFrame();
    }
    co_await NextFrame();
    co_await NextFrame();
    Log::Debug("The start-up is done");
    Scenes::Load(StringManager::SCENE_MENU);
}

Task SplashScreen::LoadTables() {
    // Each group of loaders is called on an object that appears in its own time, so its instance
    // is awaited first.
    co_await Until([] { return LoadJsonUpgradeItem::instance; });
    co_await StepDone();
    for (const auto load : kBoosterLoaders) {
        std::invoke(load, *LoadJsonUpgradeItem::instance);
        co_await StepDone();
    }

    co_await Until([] { return LoadJson::instance; });
    co_await StepDone();
    for (const auto load : kEconomyLoaders) {
        std::invoke(load, *LoadJson::instance);
        co_await StepDone();
    }

    co_await Until([] { return LoadJsonUpgrade::instance; });
    co_await StepDone();
    for (int plane = 1; plane <= Constants::kPlaneCount; ++plane) {
        LoadJsonUpgrade::instance->LoadDataUpgrade(plane);
        co_await StepDone();
    }
    for (const auto load : kMissionLoaders) {
        std::invoke(load, *LoadJsonUpgrade::instance);
        co_await StepDone();
    }
}

// The caller has to co_await the result; without that the bar moves but the frame doesn't end.
NextFrame SplashScreen::StepDone() {
    // The cast avoids integer division: the fifth step gives 5 / 25 = 0.2, not 0.
    progressBar->fill = static_cast<float>(++indexLoading) / kLoadingSteps;
    return {};
}

void SplashScreen::mmmReadLoadFile() {
    Log::Debug("AAAA Read Files 0");
    // Set before the request, so that even an immediate answer finds the wait open.
    waitingForCloud_ = true;
    Outside::Cloud().Read(Settings::GetString(KESHReadSaveFile::mTextSaveID),
                          {this, &SplashScreen::OnCloudAnswer});
}

void SplashScreen::OnCloudAnswer(const CloudAnswer& answer) {
    Log::Debug("{}", answer.ok ? "AAAA Completeds" : "AAAA Erorr 0");
    // Kept because mmmBtnYes reads the record from here later.
    myDictionary = answer.value;
    // The wait goes on just for a usable record: 5 keys end it, 6 open the offer. A flag already
    // cleared by the time limit stays cleared.
    waitingForCloud_ = waitingForCloud_ && answer.ok && myDictionary.Keys().size() > kJunkRecordSize;
    mGOUploadData->SetActive(waitingForCloud_);
}

void SplashScreen::mmmBtnYes() {
    // Ends the wait and closes the offer first, whichever way the restore goes. The record is then
    // applied within this same call, or a message tells that it couldn't be read.
    mmmBtnNo();
    if (const auto record = SaveDataServer::FromJson(myDictionary)) return record->Apply();
    ShowMessage("Message", "We cannot connect to the server. Please try again later.");
}

void SplashScreen::mmmBtnNo() {
    waitingForCloud_ = false;
    mGOUploadData->SetActive(false);
}

}  // namespace morvane
