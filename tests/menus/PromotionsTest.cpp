/*
 * Feeds the menu's two promotion panels, the list of other games and the event notice, with data
 * of its own and checks that each appears and that the back key gives the fight button back.
 */
#include "platform/widgets/Rect.h"
#include "services/promotion/MyEventControl.h"
#include "services/promotion/ScrMail.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

using PromotionsTest = MenuTest;

TEST_F(PromotionsTest, TheMenuShowsWhatItIsHandedAndTheBackKeyPutsItAway) {
    OpenMenu();
    ScrMail::Instance->initWithData({{.name = "Deep Miner"}, {.name = "Orbit Golf"}});
    ScrMail::Instance->panel->SetActive(true);
    game.Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("Orbit Golf"));
    EXPECT_TRUE(Driver::CanTap("otherGame"));
    game.Back();
    EXPECT_TRUE(Driver::CanTap("fight"));

    std::string news;
    // Thirty repeats make the notice taller than its view; a short text would never exercise the
    // scrolling.
    for (int line = 0; line < 30; ++line) news += "Double gold all weekend, in every level of the campaign. ";
    ASSERT_TRUE(MyEventControl::show({.title = "EVENT", .content = news}));
    game.Wait(0.5f);
    EXPECT_GT(Driver::Object("messageView/content").Get<Rect>().Size().y,
              Driver::Object("messageView").Get<Rect>().Size().y)
        << "a long notice scrolls";
    game.Back();
    EXPECT_TRUE(Driver::CanTap("fight"));
}

}  // namespace
}  // namespace morvane
