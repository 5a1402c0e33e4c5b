// The fast kinds: the bytes go straight to the code that reads that input, with no launch of the game, so
// that thousands of inputs are tried a second where a launch allows one.

#include "Readers.h"

#include <list>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/PlayerPrefController.h"
#include "core/StoredDate.h"
#include "core/cloud/SaveDataServer.h"
#include "core/legacy/DataEncryptionOld.h"
#include "core/legacy/GetData.h"
#include "core/legacy/ProfileManagerOld.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonAchievement.h"
#include "core/tables/LoadJsonQuest.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "core/tables/LoadTable.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "online/OnlineManager.h"
#include "online/leaderboard/KESHPlayerData.h"
#include "online/leaderboard/LBResponse.h"
#include "platform/base/Log.h"
#include "platform/base/PendingCalls.h"
#include "platform/net/HttpClient.h"
#include "platform/outside/CloudDatabase.h"
#include "platform/outside/TimeService.h"
#include "platform/render/Picture.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TemporaryFolder.h"
#include "rewards/bonus/DailyBonus.h"
#include "services/FIRhelper.h"
#include "services/KESHAdsManager.h"

namespace morvane {
namespace {

constexpr std::string_view kOrigin = "http://fast-replies.invalid";

// A fault logged on the way fails the input, as an exception that escapes does.
void ThrowOnFaults() {
    if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty())
        throw InputFailure(fmt::format("{}", fmt::join(faults, "; ")));
}

// Every reply from kOrigin.
class Reply final : public EmbeddedService {
public:
    std::string body;
    HttpResponse Answer(const HttpRequest&) override { return {.status = HttpResponse::kOk, .body = body}; }
};

// The settings as the game's getters read them, and as the readers of dates, numbers and records in text do.
void ReadSettings(std::string_view bytes) {
    SettingValues& values = SettingsStore::Shared().values;
    values = ReadSettingValues(bytes);
    std::vector<std::string> keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        Settings::GetInt(key);
        Settings::GetFloat(key);
        Settings::GetString(key);
        ReadDate(key);
    }
    PlayerPrefController::LoadMissionData();
    KESHPlayerData::LoadOrMake();
    KESHAdsManager().mmmReadAdsID();
    FIRhelper helper;
    helper.splitlistothergame(Settings::GetString("mem_othergame"));
    FIRhelper::initStepSHowAds(Settings::GetString("mem_stepads"));
    helper.getDataGiftCode();
    ThrowOnFaults();
}

// The record as the cloud's folder answers with it, restored on a new player's save as the settings panel
// does. It may take no balance below zero.
void ReadCloudRecord(std::string_view bytes) {
    static TemporaryFolder folder;
    PendingCalls answers;
    FolderCloud cloud(folder.Path(), answers);
    SettingsStore::Shared().values.clear();
    Balances balances;
    cloud.Write("player", std::string(bytes), nullptr);
    cloud.Read("player", Callback<const CloudAnswer&>::Unowned([](const CloudAnswer& answer) {
                   if (!answer.ok) return;
                   if (const std::optional<SaveDataServer> record = SaveDataServer::FromJson(answer.value))
                       record->Apply();
               }));
    answers.Run("cloud");
    ThrowOnFaults();
    try {
        balances.Check();
    } catch (const StepFailure& failure) {
        throw InputFailure(failure.what());
    }
}

// The envelope's decoder on the bytes as they stand, then the lines "tag=value" (sealed) or "tag~value" (as
// they stand) in the store, carried over as at the first launch that finds them.
void ReadLegacyProfile(std::string_view bytes) {
    static const bool opened = (GetData().OnCreate(), true);
    (void)opened;
    const DataEncryptionOld& envelope = ProfileManagerOld::DataEncryption();
    static_cast<void>(envelope.Decrypt(bytes));
    SettingsStore::Shared().values.clear();
    for (const std::string_view line : Split(bytes, '\n')) {
        const std::size_t split = line.find_first_of("=~");
        if (split == std::string_view::npos) continue;
        const std::string_view value = line.substr(split + 1);
        Settings::SetString(envelope.Encrypt(line.substr(0, split)),
                            line[split] == '=' ? envelope.Encrypt(value) : std::string(value));
    }
    ProfileManagerOld::Reload();
    GetData::SetDataOldVersion();
    ThrowOnFaults();
}

void ReadLeaderboard(std::string_view bytes) {
    Json::TryParse<LBResponse>(bytes);
}

void ReadAdvertConfiguration(std::string_view bytes) {
    KESHAdsManager adverts;
    try {
        adverts.Configure(bytes);
    } catch (const JsonError&) {
        // As the game takes it: the configuration stays as it was.
    }
    adverts.mmmReadAdsID();
    ThrowOnFaults();
}

void ReadTime(std::string_view bytes) {
    // The game's client where one runs, as in the replay of these inputs beside the launched kinds.
    std::optional<HttpClient> own;
    try {
        HttpClient::Current();
    } catch (const std::logic_error&) {
        own.emplace();
    }
    const auto reply = std::make_shared<Reply>();
    Http::Serve(std::string(kOrigin), reply);
    reply->body = bytes;
    InternetTime(std::string(kOrigin)).NowMilliseconds();
    ThrowOnFaults();
}

void ReadPicture(std::string_view bytes) {
    Picture::Decode(bytes);
}

// A design table's loader on `bytes` as the table at each of `paths`. A wrong table may be logged, or end the
// hook that loads it, but must do no worse.
void LoadAs(std::initializer_list<std::string_view> paths, std::string_view bytes,
            const std::function<void()>& load) {
    std::list<Resources::Override> tables;
    for (const std::string_view path : paths) tables.emplace_back(std::string(path), std::string(bytes));
    try {
        load();
    } catch (const std::exception&) {
        // As the hook that loads it would have been ended, and the fault logged.
    }
    Log::TakeFaults();
}

template <class Table>
void LoadTableAs(std::string_view path, std::string_view bytes) {
    LoadAs({path}, bytes, [&] {
        Table table;
        LoadTable(path, table);
    });
}

void LoadLevel(std::string_view bytes) {
    LoadAs({"Json/Level/LevelData18"}, bytes, [] { LoadJson().LoadJsonDataLevel("LevelData18"); });
}

void LoadWaves(std::string_view bytes) {
    LoadAs({"Json/LevelNew/Level2"}, bytes, [] { LoadJson().LoadJsonDataLevelNew(2); });
}

void LoadEnemies(std::string_view bytes) {
    LoadAs({"Json/EnemyDetail"}, bytes, [] { LoadJson().LoadJsonDataEnemy(); });
}

void LoadPaths(std::string_view bytes) {
    LoadAs({"Json/PathData", "Json/PathData2"}, bytes, [] { LoadJson().LoadJsonPathData(); });
}

void LoadCards(std::string_view bytes) {
    LoadAs({"Json/DropCard"}, bytes, [] { LoadJson().LoadJsonDropCard(); });
}

void LoadChests(std::string_view bytes) {
    LoadAs({"Json/BoxData"}, bytes, [] { LoadJson().LoadJsonBoxData(); });
}

void LoadMarket(std::string_view bytes) {
    LoadAs({"Json/MarketData"}, bytes, [] { LoadJson().LoadJsonMarketData(); });
}

void LoadCraft(std::string_view bytes) {
    LoadAs({"Json/Plane/Plane1"}, bytes, [] { LoadJsonUpgrade().LoadDataUpgrade(1); });
}

void LoadBoosters(std::string_view bytes) {
    LoadAs({"Json/Item/ItemMissile", "Json/Item/ItemShield", "Json/Item/ItemSupport"}, bytes, [] {
        LoadJsonUpgradeItem items;
        items.LoadUpgradeMissile();
        items.LoadUpgradeShield();
        items.LoadUpgradeSupport();
    });
}

void LoadQuests(std::string_view bytes) {
    LoadAs({"Json/Quest/QuestLevel2"}, bytes, [] { LoadJsonQuest().LoadJsonDataQuest("QuestLevel2"); });
}

void LoadAchievements(std::string_view bytes) {
    LoadAs({"Json/Archievement"}, bytes, [] { LoadJsonAchievement().LoadJsonDataArchiement(); });
}

void LoadDailyMissions(std::string_view bytes) {
    LoadAs({"Json/DailyMission", "Json/DailyMissionReward"}, bytes, [] {
        LoadJsonUpgrade missions;
        missions.LoadDailyMissionData();
        missions.LoadDailyMissionRewardData();
    });
}

void LoadDailyBonus(std::string_view bytes) {
    LoadTableAs<decltype(DailyBonus::dailyBonusData)>("Json/DailyBonus", bytes);
}

void LoadOpponents(std::string_view bytes) {
    LoadAs({"Json/Online/abc"}, bytes, [] {
        const Resources::Override noPlays("Json/Online/dataplay", "");
        OnlineManager().loadUser();
    });
}

void LoadRecordedPlays(std::string_view bytes) {
    LoadAs({"Json/Online/dataplay"}, bytes, [&] { OnlineManager().loaddataplay(bytes); });
}

constexpr auto kReaders = std::to_array<InputKind>({
    {"settings-parse", ReadSettings},
    {"cloud-record-parse", ReadCloudRecord},
    {"legacy-profile-parse", ReadLegacyProfile},
    {"leaderboard-parse", ReadLeaderboard},
    {"advert-configuration-parse", ReadAdvertConfiguration},
    {"time-parse", ReadTime},
    {"picture-parse", ReadPicture},
    {"recorded-plays-parse", LoadRecordedPlays},
    {"opponents-parse", LoadOpponents},
    {"level-parse", LoadLevel},
    {"waves-parse", LoadWaves},
    {"enemies-parse", LoadEnemies},
    {"paths-parse", LoadPaths},
    {"cards-parse", LoadCards},
    {"chests-parse", LoadChests},
    {"market-parse", LoadMarket},
    {"craft-parse", LoadCraft},
    {"boosters-parse", LoadBoosters},
    {"quests-parse", LoadQuests},
    {"achievements-parse", LoadAchievements},
    {"daily-missions-parse", LoadDailyMissions},
    {"daily-bonus-parse", LoadDailyBonus},
});

}  // namespace

std::span<const InputKind> ReaderKinds() {
    return kReaders;
}

}  // namespace morvane
