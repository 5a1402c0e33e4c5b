#pragma once

#include "core/tables/LoadJson.h"
#include "services/KESHAdsManager.h"
#include "support/MenuTest.h"

namespace morvane {

// The real menu, with the steps that the tests of its rewards share.
class RewardsTest : public MenuTest {
protected:
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

    using MenuTest::MenuTest;

    void Press(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) game.TapWhenReady(name);
    }

    void ComeBackAfter(double seconds, const std::function<void()>& whileAway = {}) {
        game.Relaunch(seconds, whileAway);
        OpenMenu();
    }

    // The last of the presses brings up an advert, which is closed after that long.
    void WatchAdvert(std::initializer_list<std::string_view> presses, float seconds = 6.0f) {
        game.WaitUntil(KESHAdsManager::isAdsRewardReady, "an advert", 60.0f);
        Press(presses);
        game.Wait(seconds);
        game.Tap("advertClose");
        game.Wait(0.5f);
    }

    static int AllCards() {
        int cards = 0;
        for (int craft = 0; craft < Constants::kPlaneCount; ++craft)
            cards += Constants::GetCardCollectPlane(craft);
        return cards;
    }

    static const BoxDetail& CommonChest() { return LoadJson::instance->boxData.boxList.at(0); }

    template <class Part>
    static Part& PartOf(std::string_view name) {
        return Driver::Object(name).Get<Part>();
    }
};

}  // namespace morvane
