#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "driver/Driver.h"
#include "menus/MenuEventListener.h"
#include "platform/widgets/Text.h"
#include "ui/Modal.h"

namespace morvane {

// The real game of a player who is past the tutorial. Fill the save, then open the menu.
class MenuTest : public ::testing::Test {
protected:
    explicit MenuTest(DriverOptions options = {}) : game(std::move(options)) {
        // The first launch's migration would overwrite what a test stores before it.
        game.Until("SplashScreen");
        Constants::SetLevelCompleted(1);
    }

    // Returns with the carousel at rest on that craft, and nothing open above it.
    void OpenMenu(int craft = 1) {
        Settings::SetInt("pu", craft - 1);
        game.Until("Menu");
        game.Wait(2.5f);
        for (int tries = 0; Modal::Topmost() && tries < 5; ++tries) game.Back();
    }

    void SetBalances(int gold, int crystals) {
        Constants::SetCoin(gold);
        Constants::SetCrystal(crystals);
        MenuEventListener::RefreshHeader();
    }

    static const PlaneInfo& Table(int craft) { return LoadJsonUpgrade::instance->Plane(craft); }
    static std::string TextOf(std::string_view name) { return Driver::Object(name).Get<Text>().GetText(); }
    static std::string Toast() { return Driver::IsActive("bgDialog") ? TextOf("txtDialog") : ""; }
    static MenuEventListener& Menu() { return *MenuEventListener::instance; }

    Driver game;
};

}  // namespace morvane
