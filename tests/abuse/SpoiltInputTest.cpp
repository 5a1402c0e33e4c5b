// The real game, played by the monkey on spoilt input. A test's number is its seed.

#include <list>

#include <gmock/gmock.h>

#include "Abuse.h"
#include "core/Constants.h"
#include "core/cloud/KESHReadSaveFile.h"
#include "core/cloud/SaveDataServer.h"
#include "core/legacy/ProfileManagerOld.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"
#include "online/KESHServerVandrel.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "support/LoopbackServer.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 4'000;
constexpr double kDay = 24 * 3600.0;

// Each test starts at home with made-up progress, spoils one kind of input, and plays on. The
// constructor's body runs once the members below are ready, so the game is already up when
// progress is made.
class SpoiltInput : public testing::TestWithParam<int> {
protected:
    SpoiltInput() {
        Monkey(game, seed).MakeUpProgress();
        ComeHome();
    }

    void ComeHome() { Monkey(game, seed).FindWayHome(); }

    // The balances may not have fallen below zero from `before`.
    void Play(Balances before = {}) {
        // Moves to the next seed first, so a second Play in the same test doesn't repeat the first
        // one's choices.
        Monkey monkey(game, ++seed, std::move(before));
        monkey.Play(kFrames);
        monkey.FindWayHome();
    }

    // Declared first because the mutator and the game are both initialised from it, and members
    // are initialised in the order of their declaration.
    std::uint64_t seed = GetParam();
    Mutator mutator{seed};
    Driver game{{.seed = seed}};
    SettingValues& stored = SettingsStore::Shared().values;
};

TEST_P(SpoiltInput, WrongAndExtremeValuesUnderKnownKeys) {
    Play();
    // Even seeds pass 0 and odd ones a whole day: for seed 3, 3 % 2 * 86400 = 86400.
    game.Relaunch(GetParam() % 2 * kDay, [this] {
        for (auto& [key, value] : stored) {
            // Only values are replaced, never keys, so the loop over the map stays valid.
            if (mutator.OneIn(4)) value = mutator.Value(value);
        }
    });
    Play();
}

TEST_P(SpoiltInput, LegacyEnvelopes) {
    const DataEncryptionOld envelope = ProfileManagerOld::DataEncryption();
    game.Relaunch(0.0, [&] {
        Settings::DeleteKey(Constants::CHECK_START_GET_DATA);
        int spoilt = 0;
        for (auto& [key, value] : stored) {
            // A key that decrypts marks an entry of the old format; about half of those are left
            // sound.
            if (!envelope.Decrypt(key) || mutator.OneIn(2)) continue;
            // Either the envelope is broken, or it is sound and what it holds is not.
            std::string& text = std::get<std::string>(value);
            // The text "0" is a single number, so Numbers swaps all of it for one of the extreme
            // integers before it is encrypted.
            text = mutator.OneIn(3) ? mutator.Bytes(text) : envelope.Encrypt(mutator.Numbers("0"));
            ++spoilt;
        }
        // Without a spoilt entry the play below would prove nothing. A failure leaves only this
        // lambda, not the test.
        ASSERT_GT(spoilt, 0);
    });
    Play();
}

TEST_P(SpoiltInput, CloudRecords) {
    const std::string sound = SaveDataServer().ToJson();
    Settings::SetString(KESHReadSaveFile::mTextSaveID, "player");
    game.TapWhenReady("btnSetting");
    // Must go under the same id as the setting above, or the restore would not meet the spoilt
    // record.
    Outside::Cloud().Write("player", mutator.Json(sound), nullptr);
    Balances before;
    game.TapWhenReady("cloudRestore");
    game.TapWhenReady("mBtnYes");
    Play(std::move(before));
}

TEST_P(SpoiltInput, ServiceReplies) {
    const KESHPlayerResponse entry{"id1", "Ann", "3", "vn", "4200", 1};
    const std::string lists = Json::Write(LBResponse{.data = {{entry, entry}, {entry}, {entry, entry}}});
    // The reply is spoilt anew for each request, so asking twice may bring two different answers.
    const LoopbackServer server([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        const auto asks = [&](std::string_view service) { return request.target.starts_with(service); };
        if (asks("/time")) return {.body = mutator.Numbers(R"(<timestamp time="1799064000000000"/>)")};
        if (asks("/board")) return {.body = mutator.Json(lists)};
        if (asks("/ads"))
            return {.body = mutator.Json(R"({"data":{"full_ad_id":"12345678","daily_percent_admob":30}})")};
        // Answers any other path, here the picture's: a PNG signature with plain text after it,
        // then spoilt as well.
        return {.body = mutator.Bytes("\x89PNG\r\n\x1a\n and no more of a picture")};
    });
    WriteWholeFile(
        game.DataFolder() / "services.json",
        fmt::format(R"({{"time_url":"{0}/time","leaderboard_url":"{0}/board","leaderboard_id":"b",)"
                    R"("ads_config_url":"{0}/ads","picture_url":"{0}/picture"}})",
                    server.Url()));
    game.Relaunch(kDay);
    ComeHome();
    game.TapWhenReady("btnLeaderbroad");
    Play();
}

// A table is the game's own, so a wrong one may well be a fault. It must be no worse than that.
TEST_P(SpoiltInput, Tables) {
    std::vector<fs::path> files(fs::recursive_directory_iterator(Resources::Root() / "Json"), {});
    // A directory is walked in no fixed order; sorting lets a seed spoil the same tables each
    // time.
    std::ranges::sort(files);
    // A list doesn't move its elements as it grows, so each override stays where it was built, and
    // all of them last until the test ends.
    std::list<Resources::Override> tables;
    for (const fs::path& file : files) {
        if (file.extension() != ".json" || mutator.OneIn(2)) continue;
        // Resources are named relative to the root and without extension, so "Json/a.json" becomes
        // "Json/a".
        const std::string path = file.lexically_relative(Resources::Root()).replace_extension().string();
        tables.emplace_back(path, mutator.Json(Resources::Text(path)));
    }
    // Takes and drops the faults logged in each frame, as a wrong table may well cause some.
    game.runFrame = [](Engine& engine) {
        engine.Frame();
        Log::TakeFaults();
    };
    game.Relaunch(kDay);
    Monkey monkey(game, seed);
    monkey.looksForWayHome = false;
    monkey.Play(kFrames);

    game.Relaunch();
    game.Until("Menu");
    Pilot pilot(Skill::Expert());
    // Starts at level 2 and wraps before passing kLevelCount, so the tutorial, level 1, is never
    // chosen: seed 0 gives 2, seed 1 gives 3.
    Sortie{.level = 2 + GetParam() % (Constants::kLevelCount - 1)}.Enter(game);
    Fight(game, pilot, 60.0f);
}

// Two seeds by default, 0 and 1, which covers both the even and the odd case of the relaunch
// above.
INSTANTIATE_TEST_SUITE_P(Seed, SpoiltInput, testing::Range(0, AbuseRounds(2)));

}  // namespace
}  // namespace morvane
