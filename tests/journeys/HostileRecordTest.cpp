// A record in the player's cloud that someone has written by hand.

#include <regex>

#include "core/cloud/KESHReadSaveFile.h"
#include "core/cloud/SaveDataServer.h"
#include "platform/outside/Outside.h"
#include "platform/storage/SettingsStore.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

// Restores an altered cloud record through the settings screen and compares the balances on show
// and the stored settings with those from before.
class HostileRecord : public MenuTest {
protected:
    // What is shown of the balances: the header, and the card count of the craft on show.
    static std::vector<std::string> ShownBalances() {
        return {TextOf("txtCoin"), TextOf("txtCrystal"), TextOf("txtCardRequire")};
    }
};

TEST_F(HostileRecord, IsRefusedFromTheSettingsAndEveryBalanceStaysAsItWas) {
    OpenMenu(2);
    SetBalances(1234, 56);
    // Index 1 is craft 2, the one the menu is opened on, so its cards are among the shown
    // balances.
    Constants::SetCardCollectPlane(1, 7);
    Constants::SetLevelCompleted(9);
    Menu().CheckActive();
    std::string record = SaveDataServer().ToJson();
    for (const auto& [field, value] : {std::pair{"mGold", "-5000"},
                                       {"mCrytals", "-999"},
                                       {"maybay1_Shaders", "-50"},
                                       {"mLevelCompleted", "2147483647"}}) {
        // The record starts as a real one and only the values change: "mGold": 1234 becomes
        // "mGold": -5000. The pattern needs one space after the colon and a number without a sign;
        // a field written otherwise would stay as it is.
        record = std::regex_replace(record, std::regex(fmt::format(R"("{}": \d+)", field)),
                                    fmt::format(R"("{}": {})", field, value));
    }
    Outside::Cloud().Write(Settings::GetString(KESHReadSaveFile::mTextSaveID), record, nullptr);
    const std::vector<std::string> shown = ShownBalances();
    // A copy of all the settings, so that a partly applied record shows up even in a row that no
    // screen displays.
    const SettingValues stored = SettingsStore::Shared().values;

    game.Tap("btnSetting");
    game.TapWhenReady("cloudRestore");
    game.TapWhenReady("mBtnYes");
    game.Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("We cannot connect to the server. Please try again later."));
    EXPECT_EQ(SettingsStore::Shared().values, stored);
    game.Back();
    game.Back();
    EXPECT_EQ(ShownBalances(), shown);
    EXPECT_THAT(shown, testing::ElementsAre("1234", "56", testing::HasSubstr("7<")));

    // The second look, after a new launch, is at what was saved rather than at what was held in
    // memory.
    game.Relaunch();
    OpenMenu(2);
    EXPECT_EQ(ShownBalances(), shown);
    EXPECT_EQ(Constants::GetLevelCompleted(), 9);
}

}  // namespace
}  // namespace morvane
