/*
 * Checks how service settings are read, how the local player gets an id and what the device layer
 * makes of locales and addresses. The first two tests work on a temporary folder, so what carries
 * over between calls is what lies on disk there. The device tests run tables of inputs.
 * OutsideServices and Device are reached through static calls, so a test that sets them up must
 * also take its setup down.
 */
#include "platform/outside/Outside.h"

#include <gmock/gmock.h>

#include "platform/outside/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {
namespace {

using testing::HasSubstr;

TEST(ServiceConfigTest, ReadsTheFolderFileAndExplainsAMalformedOne) {
    const TemporaryFolder folder;
    // A lambda, because ThrowsMessage needs something to call, and because each call must read the
    // file afresh.
    const auto load = [&] { return ServiceConfig::OfDataFolder(folder.Path()); };
    EXPECT_EQ(load().cloudUrl, "");

    WriteWholeFile(folder.Path() / "services.json",
                   R"({"cloud_url": "https://c.example/db/", "player_id": "p1"})");
    EXPECT_EQ(load().cloudUrl, "https://c.example/db");
    EXPECT_EQ(load().playerId, "p1");

    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"{\"time_url\": ", "line 1"},
             {"[]", "expected an object"},
             {R"({"time_url": 5})", "\"time_url\" must be text"},
             {R"({"store_url": "file:///bin/sh"})", "\"store_url\" must be an http or https address"},
         }) {
        WriteWholeFile(folder.Path() / "services.json", text);
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(
                              testing::AllOf(HasSubstr("services.json: "), HasSubstr(message))));
    }
    // A file asked for by path has to exist, whereas a data folder without services.json gives
    // empty settings.
    EXPECT_THROW(ServiceConfig::Load(folder.Path() / "absent.json"), std::runtime_error);
}

TEST(GamesPlatformTest, TheLocalPlayerKeepsOneIdUnlessAnotherIsGiven) {
    const TemporaryFolder folder;
    const auto signIn = [&](ServiceConfig config) {
        // The services end with each call, so an id can reach the next sign-in only through the
        // folder.
        OutsideServices services(std::move(config), folder.Path());
        std::string id;
        Outside::Games().SignIn(Callback<bool>::Unowned([&](bool) { id = Outside::Games().PlayerId(); }));
        // SignIn answers later: the callback runs inside Poll, while the local id it writes to is
        // still alive.
        EXPECT_EQ(id, "");
        services.Poll();
        return id;
    };
    const std::string id = signIn({});
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(signIn({.playerId = "given"}), "given");
    // The given id was used for that one run and did not overwrite the stored one.
    EXPECT_EQ(signIn({}), id);
}

TEST(DeviceTest, TakesTheLanguageAndTheRegionFromTheLocale) {
    using enum SystemLanguage;
    // Language and region fall back separately: de_DE gives English but keeps DE, while es_419 has
    // no two-letter region and gets US.
    for (const auto& [locale, language, region] :
         std::vector<std::tuple<std::string, SystemLanguage, std::string>>{
             {"vi_VN.UTF-8", Vietnamese, "VN"},
             {"zh_TW", Chinese, "TW"},
             {"fr_BE@euro", French, "BE"},
             {"ja", Japanese, "US"},
             {"de_DE.UTF-8", English, "DE"},
             {"es_419", English, "US"},
             {"C.UTF-8", English, "US"},
         }) {
        const auto description = DeviceDescription::OfLocale(locale);
        EXPECT_EQ(description.language, language) << locale;
        EXPECT_EQ(description.region, region) << locale;
    }
}

TEST(DeviceTest, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    Device::Describe({.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    // Only the last one passes: the scheme may be in capitals, but it needs a host after it and no
    // line break.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript://x", "http://", "http:///x",
                            "http://a\nb", "HTTPS://store.example/app?id=1"}) {
        Device::OpenUrl(url);
    }
    // The handler refers to the local vector, so it must be replaced before the test returns.
    Device::Describe({});
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://store.example/app?id=1"));
}

}  // namespace
}  // namespace morvane
