#include "Inputs.h"

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "Readers.h"
#include "core/Constants.h"
#include "core/cloud/KESHReadSaveFile.h"
#include "core/legacy/ProfileManagerOld.h"
#include "driver/Driver.h"
#include "driver/Match.h"
#include "driver/Monkey.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"
#include "online/social/Profile.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/outside/Outside.h"
#include "platform/outside/ServiceConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr CivilTime kFirstLaunch{2027, 1, 4, 12, 0, 0};
constexpr CivilTime kLaunch{2027, 1, 5, 12, 0, 0};
constexpr int kMonkeyFrames = 600;
constexpr float kBattleSeconds = 10.0f;
constexpr int kFirstOldFormatLevel = 18;
constexpr int kRivals = 2;
constexpr std::string_view kRepliesOrigin = "http://replies.invalid";

// Every reply from kRepliesOrigin, whatever was asked.
class Replies final : public EmbeddedService {
public:
    std::string body;
    int answered = 0;

    HttpResponse Answer(const HttpRequest&) override {
        ++answered;
        return {.status = HttpResponse::kOk, .body = body};
    }
};

// Where faults may be logged.
void IgnoreFaults(Engine& engine) {
    engine.Frame();
    Log::TakeFaults();
}

void ThrowOnFaults(Engine& engine) {
    engine.Frame();
    if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty())
        throw InputFailure(fmt::format("{}", fmt::join(faults, "; ")));
}

// The game that the inputs are fed to. Each input has a launch of its own, on a copy of the same save at the
// same instant: that of a player who played once, a day before. services.json sets the one service named to
// answer from kRepliesOrigin.
class Game {
public:
    explicit Game(std::string_view repliedService) {
        std::string config = R"({"leaderboard_id":"board")";
        if (!repliedService.empty()) config += fmt::format(R"(,"{}":"{}")", repliedService, kRepliesOrigin);
        WriteWholeFile(config_.Path() / "services.json", config + "}");
        Driver first(Options(played_.Path(), kFirstLaunch));
        Http::Serve(std::string(kRepliesOrigin), replies);
        Reach([&] { first.Until("Menu"); });
    }

    // Comes to the menu on the save as `change` leaves it. The balances start from that save, before the
    // game has read anything else.
    void Launch(const std::function<void()>& change, void (*runFrame)(Engine&) = ThrowOnFaults) {
        driver.reset();
        fs::remove_all(save_.Path());
        fs::copy(played_.Path(), save_.Path(), fs::copy_options::recursive);
        driver.emplace(Options(save_.Path(), kLaunch));
        driver->runFrame = runFrame;
        Http::Serve(std::string(kRepliesOrigin), replies);
        if (change) change();
        balances.emplace();
        Reach([&] { driver->Until("Menu"); });
    }

    // Plays at random for a few seconds, then looks for the way home. No balance may have fallen below zero
    // from where it started, by the input or by the play.
    void Play(std::string_view bytes) {
        Reach([&] {
            Monkey monkey(*driver, std::hash<std::string_view>()(bytes), *balances);
            monkey.Play(kMonkeyFrames);
            monkey.FindWayHome();
        });
    }

    static void Reach(const std::function<void()>& step) {
        try {
            step();
        } catch (const StepFailure& failure) {
            throw InputFailure(failure.what());
        }
    }

private:
    DriverOptions Options(const fs::path& save, CivilTime now) const {
        return {.dataFolder = save, .serviceConfig = config_.Path() / "services.json", .now = now};
    }

    TemporaryFolder config_;
    TemporaryFolder played_;
    TemporaryFolder save_;

public:
    const std::shared_ptr<Replies> replies = std::make_shared<Replies>();
    std::optional<Driver> driver;
    std::optional<Balances> balances;
};

// There is one game at a time. The last is never quit, as the settings that it would save on quitting may
// have gone before it at the process's exit.
Game& GameWith(std::string_view repliedService = "") {
    static auto& game = *new std::optional<Game>;
    static std::string_view service;
    if (!game || service != repliedService) {
        game.reset();
        game.emplace(repliedService);
        service = repliedService;
    }
    return *game;
}

void FeedSettings(std::string_view bytes) {
    Game& game = GameWith();
    game.Launch([&] { SettingsStore::Shared().values = ReadSettingValues(bytes); });
    game.Play(bytes);
}

void FeedCloudRecord(std::string_view bytes) {
    Game& game = GameWith();
    game.Launch([] { Settings::SetString(KESHReadSaveFile::mTextSaveID, "player"); });
    Outside::Cloud().Write("player", std::string(bytes), nullptr);
    game.Reach([&] {
        game.driver->TapWhenReady("btnSetting");
        game.driver->TapWhenReady("cloudRestore");
        game.driver->TapWhenReady("mBtnYes");
    });
    game.Play(bytes);
}

// Lines "tag=value", each an entry of the earlier version's profile: the value is sealed in a sound
// envelope, or with "tag~value" stored as it stands.
void FeedLegacyProfile(std::string_view bytes) {
    Game& game = GameWith();
    static std::optional<DataEncryptionOld> envelope;
    if (!envelope) {
        game.Launch({});
        envelope.emplace(ProfileManagerOld::DataEncryption());
    }
    game.Launch([&] {
        Settings::DeleteKey(Constants::CHECK_START_GET_DATA);
        for (const std::string_view line : Split(bytes, '\n')) {
            const std::size_t split = line.find_first_of("=~");
            if (split == std::string_view::npos) continue;
            const std::string_view value = line.substr(split + 1);
            Settings::SetString(envelope->Encrypt(line.substr(0, split)),
                                line[split] == '=' ? envelope->Encrypt(value) : std::string(value));
        }
    });
    // It is the player's own save of before, carried over as it stands: the balances start from there.
    game.balances.emplace();
    game.Play(bytes);
}

// The game with one service answering `bytes` to everything; `ask` makes it ask.
void FeedReply(std::string_view service, std::string_view bytes, const std::function<void(Game&)>& ask) {
    Game& game = GameWith(service);
    game.replies->body = bytes;
    game.replies->answered = 0;
    game.Launch({});
    if (ask) ask(game);
    // Else the bytes have gone nowhere.
    if (game.replies->answered == 0) throw std::logic_error(fmt::format("Nothing asked for the {}", service));
    game.Play(bytes);
}

void FeedLeaderboard(std::string_view bytes) {
    FeedReply("leaderboard_url", bytes,
              [](Game& game) { game.Reach([&] { game.driver->TapWhenReady("btnLeaderbroad"); }); });
}

void FeedAdvertConfiguration(std::string_view bytes) {
    FeedReply("ads_config_url", bytes, {});
}

void FeedTime(std::string_view bytes) {
    FeedReply("time_url", bytes, {});
}

void FeedPicture(std::string_view bytes) {
    FeedReply("picture_url", bytes, [](Game& game) {
        DownloadProfilePicture("player", PictureSize::Large, Callback<const Picture&>::Unowned([](auto&) {}));
        game.Reach([&] { game.driver->Wait(0.5f); });
    });
}

void FeedServiceSettings(std::string_view bytes) {
    try {
        ServiceConfig::Parse(bytes);
    } catch (const JsonError&) {
    }
}

// A design table is the game's own: a wrong one may be logged, or leave a screen that can't be left, but must
// do no worse. The game reads `bytes` as each of the tables at `paths`, from its launch on.
void FeedTable(std::vector<std::string_view> paths, std::string_view bytes,
               const std::function<void(Game&)>& use) {
    Game& game = GameWith();
    std::list<Resources::Override> tables;
    for (const std::string_view path : paths) tables.emplace_back(std::string(path), std::string(bytes));
    try {
        game.Launch({}, IgnoreFaults);
        use(game);
    } catch (const std::exception&) {
        // As the hook that the player's press went to would have been ended, and the fault logged.
    }
    Log::TakeFaults();
}

// Tables that the menus read.
void FeedMenuTable(std::vector<std::string_view> paths, std::string_view bytes) {
    FeedTable(std::move(paths), bytes, [&](Game& game) { game.Play(bytes); });
}

// Tables that a battle reads, at that level.
void FeedBattleTable(std::vector<std::string_view> paths, int level, std::string_view bytes) {
    FeedTable(std::move(paths), bytes, [&](Game& game) {
        game.Reach([&] {
            Sortie{.level = level}.Enter(*game.driver);
            Pilot pilot(Skill::Expert(), std::hash<std::string_view>()(bytes));
            Fight(*game.driver, pilot, kBattleSeconds);
        });
    });
}

// Rivals' names and the plays that they replay in an online match.
void FeedMatchTable(std::string_view path, std::string_view bytes) {
    FeedTable({path}, bytes, [&](Game& game) {
        game.Reach([&] {
            EnterMatch(*game.driver, Sortie{}, kRivals + 1);
            Pilot pilot(Skill::Expert(), std::hash<std::string_view>()(bytes));
            Fight(*game.driver, pilot, kBattleSeconds);
        });
    });
}

void FeedWaves(std::string_view bytes) {
    FeedBattleTable({"Json/LevelNew/Level2"}, 2, bytes);
}

void FeedLevel(std::string_view bytes) {
    FeedBattleTable({"Json/Level/LevelData18"}, kFirstOldFormatLevel, bytes);
}

void FeedEnemies(std::string_view bytes) {
    FeedBattleTable({"Json/EnemyDetail"}, 2, bytes);
}

// The waves of the older format go along them.
void FeedPaths(std::string_view bytes) {
    FeedBattleTable({"Json/PathData", "Json/PathData2"}, kFirstOldFormatLevel, bytes);
}

void FeedQuests(std::string_view bytes) {
    FeedBattleTable({"Json/Quest/QuestLevel2"}, 2, bytes);
}

void FeedCards(std::string_view bytes) {
    FeedMenuTable({"Json/DropCard"}, bytes);
}

void FeedChests(std::string_view bytes) {
    FeedMenuTable({"Json/BoxData"}, bytes);
}

void FeedMarket(std::string_view bytes) {
    FeedMenuTable({"Json/MarketData"}, bytes);
}

void FeedCraft(std::string_view bytes) {
    FeedMenuTable({"Json/Plane/Plane1", "Json/Plane/Plane2"}, bytes);
}

void FeedBoosters(std::string_view bytes) {
    FeedMenuTable({"Json/Item/ItemMissile", "Json/Item/ItemShield", "Json/Item/ItemSupport"}, bytes);
}

void FeedAchievements(std::string_view bytes) {
    FeedMenuTable({"Json/Archievement"}, bytes);
}

void FeedDailyMissions(std::string_view bytes) {
    FeedMenuTable({"Json/DailyMission", "Json/DailyMissionReward"}, bytes);
}

void FeedDailyBonus(std::string_view bytes) {
    FeedMenuTable({"Json/DailyBonus"}, bytes);
}

void FeedOpponents(std::string_view bytes) {
    FeedMatchTable("Json/Online/abc", bytes);
}

// Recorded plays come with the game, and are downloaded through the same way in.
void FeedRecordedPlays(std::string_view bytes) {
    FeedMatchTable("Json/Online/dataplay", bytes);
}

constexpr auto kKinds = std::to_array<InputKind>({
    {"settings", FeedSettings},
    {"cloud-record", FeedCloudRecord},
    {"legacy-profile", FeedLegacyProfile},
    {"leaderboard", FeedLeaderboard},
    {"advert-configuration", FeedAdvertConfiguration},
    {"time", FeedTime},
    {"picture", FeedPicture},
    {"services", FeedServiceSettings},
    {"recorded-plays", FeedRecordedPlays},
    {"opponents", FeedOpponents},
    {"level", FeedLevel},
    {"waves", FeedWaves},
    {"enemies", FeedEnemies},
    {"paths", FeedPaths},
    {"cards", FeedCards},
    {"chests", FeedChests},
    {"market", FeedMarket},
    {"craft", FeedCraft},
    {"boosters", FeedBoosters},
    {"quests", FeedQuests},
    {"achievements", FeedAchievements},
    {"daily-missions", FeedDailyMissions},
    {"daily-bonus", FeedDailyBonus},
});

}  // namespace

SettingValues ReadSettingValues(std::string_view bytes) {
    SettingValues values;
    for (const std::string_view line : Split(bytes, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || line.size() < colon + 3 || line[colon + 2] != ':') continue;
        const std::string key(line.substr(0, colon));
        const std::string_view text = line.substr(colon + 3);
        switch (line[colon + 1]) {
            case 'i': values[key] = ParseNumber<std::int64_t>(text).value_or(0); break;
            case 'r': values[key] = ParseNumber<double>(text).value_or(0.0); break;
            case 't': values[key] = std::string(text); break;
            default: break;
        }
    }
    return values;
}

std::span<const InputKind> InputKinds() {
    static const std::vector<InputKind> kinds = [] {
        std::vector<InputKind> all(kKinds.begin(), kKinds.end());
        all.insert(all.end(), ReaderKinds().begin(), ReaderKinds().end());
        return all;
    }();
    return kinds;
}

const InputKind* FindInputKind(std::string_view name) {
    const std::span<const InputKind> kinds = InputKinds();
    const auto found = std::ranges::find(kinds, name, &InputKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace morvane
