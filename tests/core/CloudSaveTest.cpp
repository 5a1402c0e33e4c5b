/*
 * Drives the two buttons of KESHReadSaveFile and checks what the player sees, what lands in
 * Settings and what reaches the cloud. Play relaunches the engine and connects handlers that log
 * questions, messages and restores into seen_; Press then clicks a button, runs frames until the
 * network is idle and hands that log over. A test that needs its own server or identity has to
 * call UseServices before Play, because services.json is read at launch. Without a cloud_url the
 * records go into the cloud folder under the data folder.
 */
#include <regex>
#include <thread>

#include "CoreFixture.h"
#include "core/CoreSignals.h"
#include "core/cloud/KESHReadSaveFile.h"
#include "core/cloud/SaveDataServer.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "platform/outside/Outside.h"
#include "platform/storage/SettingsStore.h"
#include "support/LoopbackServer.h"

namespace morvane {
namespace {

using Reply = LoopbackServer::Reply;
using testing::ElementsAre;

// Compared whole, as "title: text", so the wording and spelling here must match the game's dialogs
// letter for letter.
constexpr auto kSaveQuestion = "Massage: Do you want to save the current version data?";
constexpr auto kRestoreQuestion =
    "Massage: Do you want to reload the data? Attention. Your current data will be completely lost.";
constexpr auto kCannotConnect = "Message: We cannot connect to the server. Please try again later.";

class CloudSaveTest : public CoreFixture {
protected:
    // Can be called several times in one test to act out later launches; each call replaces
    // cloud_. With signIn false the player has no identity.
    void Play(bool signIn = true) {
        Relaunch();
        CoreSignals::questionAsked.Connect(this, [this](auto title, auto text, const Callback<>& yes) {
            // The question is logged before yes() runs, so it stands ahead of whatever the answer
            // sets off.
            seen_.push_back(fmt::format("{}: {}", title, text));
            yes();
        });
        CoreSignals::messageRaised.Connect(
            this, [this](auto title, auto text) { seen_.push_back(fmt::format("{}: {}", title, text)); });
        // A bare word without a title, so it cannot be mistaken for a question or message in the
        // log.
        CoreSignals::progressRestored.Connect(this, [this] { seen_.emplace_back("restored"); });
        if (signIn) Outside::Games().SignIn(nullptr);
        cloud_ = Add<KESHReadSaveFile>();
    }

    // Each presses the button, says yes, and tells what the player saw.
    std::vector<std::string> Save() { return Press(&KESHReadSaveFile::mmmSaveFile); }
    std::vector<std::string> Restore() { return Press(&KESHReadSaveFile::mmmRead); }

private:
    // Takes the button as a member pointer so that saving and restoring share one waiting loop.
    std::vector<std::string> Press(void (KESHReadSaveFile::*button)()) {
        std::invoke(button, *cloud_);
        // Frames run before the first check and again after each sleep, so a reply that arrives
        // during the sleep is handled before the loop looks again.
        for (Frames(); engine->AwaitsNetwork(); Frames())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Empties the log as it returns it, so each press reports just what happened since the
        // previous one.
        return std::exchange(seen_, {});
    }

    Ref<KESHReadSaveFile> cloud_;
    std::vector<std::string> seen_;
};

TEST_F(CloudSaveTest, ProgressComesBackOnAnEmptySave) {
    // Written under the raw setting keys, not through Constants, so the test also shows that the
    // record covers these stored entries. Each value differs from its default, so a field that was
    // left out would show up as a mismatch.
    const std::map<std::string, int> progress{{"coin", 1234}, {"c", 56},    {"lp1", 1},  {"lp11", 1},
                                              {"lpl0", 7},    {"lpl12", 9}, {"ccp4", 8}, {"lc", 20},
                                              {"lm", 2},      {"lsh", 3},   {"lsu", 4}};
    Play();
    for (const auto& [key, value] : progress) Settings::SetInt(key, value);
    EXPECT_THAT(Save(), ElementsAre(kSaveQuestion));

    // The engine goes before its file, so that no running engine still holds the old settings when
    // save.db is removed.
    engine.reset();
    std::filesystem::remove(dataFolder.Path() / "save.db");
    Play();
    // 50 is the default for coins. It proves the local progress is really gone; otherwise the
    // checks after the restore would pass without one.
    ASSERT_EQ(Constants::GetCoin(), 50);
    EXPECT_THAT(Restore(), ElementsAre(kRestoreQuestion, "restored"));
    for (const auto& [key, value] : progress) EXPECT_EQ(Settings::GetInt(key), value) << key;

    // A restore takes away too, but never a completed level.
    Constants::SetLockPlane(4, 1);
    // The record was saved with 20 completed levels, so the higher local 30 has to win, while the
    // lock set after the save falls back to the recorded 0.
    Constants::SetLevelCompleted(30);
    Restore();
    EXPECT_EQ(Constants::GetLockPlane(4), 0);
    EXPECT_EQ(Constants::GetLevelCompleted(), 30);
}

TEST_F(CloudSaveTest, TheServerGetsTheAgreedRecordAtTheEscapedIdentity) {
    std::string stored = "null";
    // Works as a one-record database: a PUT replaces the text, and each request is answered with
    // the current text. "null" is the answer while nothing is stored.
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (request.method == "PUT") stored = request.body;
        return Reply{.body = stored};
    });
    // The identity holds a slash, a space and a question mark, each of which would change the
    // meaning of the URL if sent as it is.
    UseServices({{"cloud_url", server.Url() + "/db"}, {"player_id", "../a b?c"}});
    Play();
    Constants::SetLockPlane(4, 1);
    Constants::SetCardCollectPlane(4, 8);
    Save();
    // Changed after the save, so getting 50 back shows that the GET reply was read and applied.
    Constants::SetCoin(1);
    Restore();
    EXPECT_EQ(Constants::GetCoin(), 50);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method + requests[0].target, "PUT/db/..%2Fa%20b%3Fc.json");
    EXPECT_EQ(requests[1].method + requests[1].target, "GET/db/..%2Fa%20b%3Fc.json");
    const JsonValue record = JsonValue::Parse(requests[0].body);
    const std::vector<std::string>& keys = record.Keys();
    // The positions checked below pin the group borders: two currencies, locks from index 2,
    // levels from 13, shaders ending at 38, then four single fields.
    ASSERT_EQ(keys.size(), 43U);
    EXPECT_THAT(
        (std::vector{keys[0], keys[1], keys[2], keys[13], keys[38], keys[39], keys[40], keys[41], keys[42]}),
        ElementsAre("mGold", "mCrytals", "maybay2_Lock", "maybay0_Levels", "maybay12_Shaders",
                    "mLevelCompleted", "mLevelMissle", "mLevelShield", "mLevelSupport"));
    // Lock fields count planes from 1 and shader fields from 0: SetLockPlane(4) becomes
    // maybay5_Lock, but SetCardCollectPlane(4) becomes maybay4_Shaders.
    EXPECT_EQ(record.Find("maybay5_Lock")->AsInteger(), 1);
    EXPECT_EQ(record.Find("maybay4_Shaders")->AsInteger(), 8);
}

TEST_F(CloudSaveTest, ABadRecordRestoresNothing) {
    // Taken from default settings, so the record ends in mLevelSupport with value 1, which is the
    // text that endingIn swaps for a damaged field.
    const std::string sound = SaveDataServer().ToJson();
    const auto endingIn = [&](const char* field) {
        return Reply{.body = std::regex_replace(sound, std::regex("\"mLevelSupport\": 1"), field)};
    };
    // Set after the record was taken, so local gold is 999 and recorded gold is 50. A restore that
    // applied the early fields before meeting the bad last one would change the settings.
    Constants::SetCoin(999);
    // The reply with status 500 carries a sound body, so the status alone must refuse it.
    // 2147483648 is one more than an int can hold.
    for (const Reply& reply :
         {Reply{.body = "null"}, Reply{.body = "<html>"}, Reply{.body = "[1]"},
          Reply{.status = 500, .body = sound}, endingIn(R"("other": 1)"), endingIn(R"("mLevelSupport": 1.5)"),
          endingIn(R"("mLevelSupport": "x")"), endingIn(R"("mLevelSupport": null)"),
          endingIn(R"("mLevelSupport": 2147483648)")}) {
        const LoopbackServer server(reply);
        UseServices({{"cloud_url", server.Url()}});
        Play();
        // Taken after Play, so that anything written during the launch does not count as a change
        // made by the restore.
        const SettingValues before = SettingsStore::Shared().values;
        EXPECT_THAT(Restore(), ElementsAre(kRestoreQuestion, kCannotConnect));
        EXPECT_EQ(SettingsStore::Shared().values, before);
    }
}

TEST_F(CloudSaveTest, AValueThatTheGameCannotHoldRefusesTheWholeRecord) {
    Play();
    LoadJsonUpgrade& craft = *Add<LoadJsonUpgrade>();
    // Tables are loaded first because the highest level allowed for a plane or booster is the
    // number of rows in its table.
    for (int plane = 1; plane <= Constants::kPlaneCount; ++plane) craft.LoadDataUpgrade(plane);
    LoadJsonUpgradeItem& boosters = *Add<LoadJsonUpgradeItem>();
    boosters.LoadUpgradeMissile();
    boosters.LoadUpgradeShield();
    boosters.LoadUpgradeSupport();
    Constants::SetCoin(999);
    const std::string sound = SaveDataServer().ToJson();
    // Puts an edited record straight into the cloud under the player's saved identity, bypassing
    // the Save button. It starts from the sound text on each call, so edits do not pile up from
    // case to case.
    const auto with = [&](const std::map<std::string, std::int64_t>& values) {
        std::string record = sound;
        for (const auto& [field, value] : values) {
            record = std::regex_replace(record, std::regex(fmt::format(R"("{}": -?\d+)", field)),
                                        fmt::format(R"("{}": {})", field, value));
        }
        Outside::Cloud().Write(Settings::GetString(KESHReadSaveFile::mTextSaveID), record, nullptr);
    };

    // Mostly values one step outside a limit: levels start at 1, so 0 is refused, and a lock is 0
    // or 1, so 2 and -1 are refused. maybay11_Levels belongs to plane 12, hence the table number
    // is one higher than the field's.
    for (const auto& [field, value] : std::vector<std::pair<std::string, std::int64_t>>{
             {"mGold", -5000},
             {"mCrytals", -999},
             {"maybay1_Shaders", -50},
             {"maybay12_Shaders", -1},
             {"mLevelCompleted", 2147483647},
             {"mLevelCompleted", Constants::kLevelCount + 1},
             {"maybay2_Lock", 2},
             {"maybay12_Lock", -1},
             {"maybay0_Levels", 0},
             {"maybay11_Levels", craft.NumberUpgradePlane(12) + 1},
             {"mLevelMissle", 0},
             {"mLevelShield", boosters.upgradeShield.MaxLevel() + 1},
             {"mLevelSupport", boosters.upgradeSupport.MaxLevel() + 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", field, value));
        with({{field, value}});
        const SettingValues before = SettingsStore::Shared().values;
        EXPECT_THAT(Restore(), ElementsAre(kRestoreQuestion, kCannotConnect));
        EXPECT_EQ(SettingsStore::Shared().values, before);
    }

    // All that it can hold, to the last row of each table.
    with({{"mGold", 0},
          {"mCrytals", 0},
          {"maybay12_Lock", 1},
          {"maybay11_Levels", craft.NumberUpgradePlane(12)},
          {"maybay12_Levels", 99},
          {"mLevelCompleted", Constants::kLevelCount},
          {"mLevelMissle", boosters.upgradeMissile.MaxLevel()}});
    // The level 99 in maybay12_Levels passes here, although maybay11_Levels may go no higher than
    // the table of plane 12.
    EXPECT_THAT(Restore(), ElementsAre(kRestoreQuestion, "restored"));
    EXPECT_EQ(Constants::GetCoin(), 0);
    EXPECT_EQ(Constants::GetLockPlane(11), 1);
    EXPECT_EQ(Constants::GetLevelCompleted(), Constants::kLevelCount);
}

TEST_F(CloudSaveTest, AFailedSaveIsReported) {
    // Nothing answers at this address, so the save fails after the player has already agreed to
    // it.
    UseServices({{"cloud_url", LoopbackServer::DeadUrl()}});
    Play();
    EXPECT_THAT(Save(), ElementsAre(kSaveQuestion, kCannotConnect));
}

TEST_F(CloudSaveTest, TheIdentityNeedsASignInAndThenStaysInsideTheCloudFolder) {
    Play(false);
    // Without an identity the question is not even asked; the player just gets the message.
    EXPECT_THAT(Save(), ElementsAre(kCannotConnect));
    EXPECT_THAT(Restore(), ElementsAre(kCannotConnect));

    // Joined to the cloud folder unescaped, this identity would lead to services.json itself.
    UseServices({{"player_id", "../services"}});
    Play();
    // A different identity on the next launch must not replace the one taken at the first sign-in:
    // the save below still lands in the file named after the first.
    UseServices({{"player_id", "another"}});
    Play();
    // Nothing has been saved under this identity yet, so the restore finds no record.
    EXPECT_THAT(Restore(), ElementsAre(kRestoreQuestion, kCannotConnect));
    Save();
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "cloud/..%2Fservices.json"));
}

}  // namespace
}  // namespace morvane
