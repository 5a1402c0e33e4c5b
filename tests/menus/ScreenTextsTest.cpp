/*
 * Opens the hangar screens of every craft and the panel of every level, in English and in
 * Vietnamese, and checks that each visible text fits its place and has a glyph for every
 * character.
 */
#include "menus/SelectLevelControl.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Pointer.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

// The tables' texts are the ones that can outgrow their places, so every craft and level is opened.
class ScreenTextsTest : public MenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language comes from the device's locale, so it must be set before the game is launched.
    ScreenTextsTest() : MenuTest({.device = DeviceDescription::OfLocale(GetParam())}) {}

    void ExpectAllLegible() {
        game.Wait(0.3f);
        for (const Text* text : Pointer::VisibleTexts()) {
            EXPECT_FALSE(text->Layout().Overflows()) << text->GetText();
            EXPECT_EQ(text->Layout().MissingGlyphs(), "") << text->GetText();
        }
    }
};

TEST_P(ScreenTextsTest, FitInTheHangar) {
    OpenMenu();
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        // Unlocked first, because a locked craft refuses to open its upgrade screen.
        Constants::SetLockPlane(craft - 1, 1);
        Menu().planeScroller->GotoPlane(craft);
        for (const char* screen : {"btnDetail", "upgrade", "btnRank"}) {
            game.Tap(screen);
            ExpectAllLegible();
            for (const char* tab : {"rankTab1", "rankTab2", "rankTab3"}) {
                // Not every screen has the rank tabs, and a missing one is no failure.
                if (!Driver::CanTap(tab)) continue;
                game.Tap(tab);
                ExpectAllLegible();
            }
            game.Back();
        }
    }
}

TEST_P(ScreenTextsTest, FitInTheLevelPanel) {
    OpenMenu();
    Constants::SetLevelCompleted(Constants::kLevelCount);
    Scenes::Load("SelectLevel");
    game.Until("SelectLevel");
    for (int level = 1; level <= Constants::kLevelCount; ++level) {
        // Panels are opened by direct calls, so no level has to be scrolled into view.
        SelectLevelControl::instance->ClickLevel(level);
        ExpectAllLegible();
        SelectLevelControl::instance->TapHide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, ::testing::Values("en_US", "vi_VN"));

}  // namespace
}  // namespace morvane
