/*
 * Checks small services one at a time in an engine with an empty scene: stored lists, gift codes,
 * daily views, the rating prompt, notifications, promotion tiles, screenshots and social
 * addresses. Where a component is needed, the test makes it, wakes it, and then calls it directly
 * or lets frames pass. Where a service reaches outside, a recording Analytics or a loopback server
 * takes the other side.
 */
#include <gmock/gmock.h>

#include "platform/outside/Outside.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "scenes/gameplay/interface/RatingPrompt.h"
#include "services/FIRhelper.h"
#include "services/PushNotifyManager.h"
#include "services/kit/SDKManager.h"
#include "services/kit/SupportManager.h"
#include "services/kit/UtilFacebook.h"
#include "services/promotion/ItemOtherGameControl.h"
#include "services/promotion/MyEventControl.h"
#include "services/promotion/ScrMail.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "ui/skin/Skin.h"

namespace morvane {
namespace {

namespace kit = com::zorv::sdkminigame;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

using SmallServicesTest = EngineTest;

TEST_F(SmallServicesTest, StoredListsSkipTheirMalformedEntries) {
    Settings::SetString("mem_othergame", "One,link1,pic1;Two,link2;;Three,,link3,pic3");
    Settings::SetString("mem_gift_receive", "abc,5,100,2;;bad,five,1,1");
    const auto& values = Make<FIRhelper>();
    Wake();
    // Empty fields don't count: the entry for Three has a doubled comma and still yields its three
    // fields, while Two has only two and is skipped.
    EXPECT_THAT(values.listOtherGame,
                ElementsAre(Field(&OtherGameModel::avatar, "pic1"), Field(&OtherGameModel::link, "link3")));
    EXPECT_THAT(values.listGiftCodeReceive, ElementsAre(Field(&GiftCodeModel::coin, 100)));
}

TEST_F(SmallServicesTest, AGiftCodePaysOnceInAnyCaseAlsoAcrossLaunches) {
    for (const bool firstLaunch : {true, false}) {
        auto& values = Make<FIRhelper>();
        Wake();
        // The code is offered again on the second launch, where the stored list of received codes
        // must turn it down.
        values.listGiftCode = {{"abc", 5, 100, 2}};
        EXPECT_EQ(values.checkGiftCode("ABC").has_value(), firstLaunch);
        // A code leaves the list whether it pays now or was used before.
        EXPECT_THAT(values.listGiftCode, IsEmpty());
        Relaunch();
    }
    EXPECT_EQ(Settings::GetString("mem_gift_receive"), "abc,5,100,2");
}

TEST_F(SmallServicesTest, FreeGiftViewsComeBackAtMidnight) {
    const auto& values = Make<FIRhelper>();
    Wake();
    values.subCountShowGiftRcvCrystal();
    // The simulated clock starts at noon, so this reaches 23:54 with 9 of 10 views left; another
    // 0.2 hours make it 00:06, and the full 10 are back.
    Clock::Advance(11.9 * 3600);
    EXPECT_EQ(values.checkCountShowGiftRcvCrystal(), 9);
    Clock::Advance(0.2 * 3600);
    EXPECT_EQ(values.checkCountShowGiftRcvCrystal(), 10);
    EXPECT_EQ(Settings::GetInt("mem_day_CountShowGiftRcvCrystal"), 5);
}

struct EventWatcher : Analytics {
    std::string last;

    void CheckDependencies(Callback<const std::string&>) override {}
    void LogEvent(std::string_view name, std::string_view parameter, const Value& value) override {
        // std::get throws if the value isn't a string, so a report of another type can't pass
        // unnoticed.
        last = fmt::format("{} {}={}", name, parameter, std::get<std::string>(value));
    }
};

TEST_F(SmallServicesTest, TheRatingPromptReportsItsAnswerAndNeverShowsAgain) {
    const auto open = [this] {
        const Ref<SceneObject> prompt = scenes::AddRatingPrompt(skin::Canvas(Scenes::Root(), "canvas"));
        prompt->SetActive(true);
        Frames();
        return prompt;
    };
    for (const std::string stars : {"3", "5"}) {
        // Forgets the answer of the round before, which would keep the prompt away.
        Settings::DeleteKey("mkeshgr");
        Outside::Services().analytics = std::make_unique<EventWatcher>();
        const Ref<SceneObject> prompt = open();
        prompt->Find("rate" + stars)->Get<Button>().Click();
        Frames(3);
        EXPECT_FALSE(prompt && prompt->Active());
        EXPECT_EQ(static_cast<EventWatcher&>(Outside::Analytics()).last, "KESH countReviewStar=" + stars);
        EXPECT_FALSE(open());
    }
}

TEST_F(SmallServicesTest, ANotificationReachesItsListenersInOrder) {
    std::string heard;
    const auto listener = [&heard](std::string name) {
        return PushNotifyManager::Listener::Unowned(
            [&heard, name](const JsonValue& value) { heard += name + value.AsText(); });
    };
    PushNotifyManager::openGameByNotify = Callback<>::Unowned([&heard] { heard += "open "; });
    PushNotifyManager::broadcastMgsCustom = listener("all");
    PushNotifyManager::AddListenerNotify("gift", listener(" gift"));
    EXPECT_THROW(PushNotifyManager::AddListenerNotify("gift", listener("second")), std::invalid_argument);

    // The broadcast listener gets the value under "all" and runs before the one for "gift", though
    // "gift" comes first in the message; "other" has no listener and is passed over.
    PushNotifyManager::HandleNotification("", JsonValue::Parse(R"({"gift": 1, "other": 2, "all": 3})"),
                                          false);
    PushNotifyManager::HandleNotification("", JsonValue(), true);
    EXPECT_EQ(heard, "open all3 gift1");
}

TEST_F(SmallServicesTest, ThePromotionStripReusesItsTilesAndDistrustsTheirContent) {
    // The picture is captured here, on the test's thread, because the handler runs on the
    // server's. Any target but /good gets bytes that are no picture.
    const LoopbackServer pictures([png = Renderer::CapturePng(0.1f)](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{.body = request.target == "/good" ? png : "rubbish"};
    });
    SceneObject& window = skin::Group(skin::Canvas(Scenes::Root(), "canvas"), "window", {}, {300, 140});
    auto& strip = window.Add<ScrMail>();
    strip.panel = skin::Group(window, "panel");
    strip.container = skin::Group(window, "row", {}, {1, 140}).Get<Rect>();
    strip.tileTemplate = [](SceneObject& row) -> SceneObject& {
        SceneObject& tile = skin::Group(row, "tile", {}, {1, 140});
        skin::Picture(tile, "picture", "avatars/default");
        skin::Label(tile, "name", "");
        return tile.Add<ItemOtherGameControl>().Object();
    };
    Wake();
    // Four tiles first and two after, so the strip must cope with a shorter list and be left with
    // no surplus.
    strip.initWithData(std::vector<OtherGameModel>(4, {.avatar = "file:///etc/passwd"}));
    strip.initWithData(
        {{"<color=red>A", pictures.Url() + "/good"}, {std::string(500, 'B'), pictures.Url() + "/bad"}});
    // Runs a frame before it asks, since a request may not have begun yet.
    do Frames();
    while (engine->AwaitsNetwork());

    const auto tiles = strip.container->Object().Children();
    ASSERT_EQ(tiles.size(), 2U);
    EXPECT_EQ(tiles[0]->LocalPosition().x, 90);
    EXPECT_EQ(strip.container->Size().x, 330);
    // The tag must come out as plain text; had it been taken as markup, it would be missing here.
    EXPECT_EQ(tiles[0]->FindInChildren<Text>()->Layout().Plain(), "<color=red>A");
    EXPECT_LT(tiles[1]->FindInChildren<Text>()->GetText().size(), 50U);
    EXPECT_TRUE(tiles[0]->FindInChildren<Image>()->picture);
    EXPECT_FALSE(tiles[1]->FindInChildren<Image>()->picture);
    EXPECT_FALSE(MyEventControl::show({})) << "there is no notice dialog here";
}

TEST_F(SmallServicesTest, AScreenshotComesAtTheEndOfTheFrameAndSurvivesEncoding) {
    auto& manager = Make<kit::SDKManager>();
    auto& support = Make<kit::SupportManager>();
    // A plain red background gives the shot a known colour to compare after encoding and decoding.
    Make<Camera>().background = Color::Rgb(0xff0000);
    Picture shot;
    support.shareScreenshot_Texture = {&support, [&shot](const Picture& picture) { shot = picture; }};
    Wake();
    support.Screenshot();
    EXPECT_FALSE(shot);
    Frames();
    EXPECT_EQ(shot.Size(), kScreenSize);

    manager.PostTweetWithYourImage("", shot);
    EXPECT_EQ(Picture::Decode(manager.binaryImageNearest).Pixel(5, 5), Color::Rgb(0xff0000));
}

TEST_F(SmallServicesTest, SocialHelpersBuildAddressesAndCopeWithNoFriends) {
    EXPECT_EQ(kit::UtilFacebook::GetPictureURL("42"), "/42/picture");
    // The slash in the identifier is escaped so that it can't split the path, and the empty
    // argument is left out of the query.
    EXPECT_EQ(kit::UtilFacebook::GetPictureURL("4/2", 64, {}, "large"),
              "/4%2F2/picture?g&width=64&type=large");
    EXPECT_THAT(kit::UtilFacebook::RandomFriend({}), IsEmpty());
    const std::vector<kit::UtilFacebook::Record> one{{{"id", "7"}, {"first_name", "An"}, {"age", "30"}}};
    EXPECT_EQ(kit::UtilFacebook::RandomFriend(one).size(), 2U);
}

}  // namespace
}  // namespace morvane
