#pragma once

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "driver/Sortie.h"
#include "online/OnlineManager.h"
#include "online/PlayonlineControl.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "support/MenuTest.h"

namespace morvane {

// The real game, with recorded plays of the test's own.
class OnlineTest : public MenuTest {
protected:
    using MenuTest::MenuTest;

    static std::string PlaysText(const std::vector<DataPlayModel>& plays) {
        JsonMembers<DataPlayModel> members;
        for (const DataPlayModel& play : plays)
            members.emplace_back(fmt::format("d{}", members.size()), play);
        return Json::Write(members);
    }

    void ShipPlays(const std::vector<DataPlayModel>& plays) {
        plays_.emplace("Json/Online/dataplay", PlaysText(plays));
    }

    // Returns when the match clock has begun to run, in a battle whose waves never come.
    void AwaitMatchStart() {
        game.Until("GamePlay", 90.0f);
        StopWaves();
        game.WaitUntil([] { return PlayonlineControl::Instance->isStart; }, "the match");
    }

    static OnlineManager& Match() { return OnlineManager::getInstance(); }

    // Has the next launch use these outside services.
    void Configure(std::string_view json) { WriteWholeFile(game.DataFolder() / "services.json", json); }

private:
    std::optional<Resources::Override> plays_;
};

}  // namespace morvane
