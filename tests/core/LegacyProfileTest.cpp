/*
 * Covers the old profile format, in which both the tag and the text of an entry are sealed by
 * DataEncryptionOld before they go into Settings, and the step by which GetData takes such a
 * profile into the current keys. The fixture writes and reads sealed entries directly, so a test
 * can prepare a profile before it is opened and inspect it afterwards. Order matters: entries must
 * be stored before Open or Add<GetData>, which read them.
 */
#include "CoreFixture.h"
#include "core/legacy/GetData.h"
#include "core/legacy/GetDataOld.h"
#include "platform/storage/SettingsStore.h"

namespace morvane {
namespace {

class LegacyProfileTest : public CoreFixture {
protected:
    void Open() { ProfileManagerOld::init(kPassword, kSalt); }
    // Sealing a tag gives the same result each time, which is what lets an encrypted tag serve as
    // a lookup key.
    void Store(std::string_view tag, std::string_view text) {
        Settings::SetString(envelope.Encrypt(tag), envelope.Encrypt(text));
    }
    // Empty when the entry is missing or its envelope does not open.
    std::optional<std::string> Stored(std::string_view tag) {
        return envelope.Decrypt(Settings::GetString(envelope.Encrypt(tag)));
    }

    template <class Entry>
    void ExpectStoredAs(const typename Entry::Value& value, const std::string& text) {
        // The expected text doubles as the tag, which gives each case an entry of its own.
        Entry(text, {}).setValue(value);
        EXPECT_EQ(Stored(text), text);
        // A new object is built so that the value must be parsed from the store, not taken from
        // the one that wrote it.
        EXPECT_EQ(Entry(text, {}).ToString(), text);
    }

    // GetData opens the old profile by itself and must find what envelope wrote, so this pair has
    // to equal the one the game uses.
    static constexpr auto kPassword = "pqm_harlow";
    static constexpr auto kSalt = "Kd4Rw8Lp";
    DataEncryptionOld envelope{kPassword, kSalt};
};

// Made with `openssl kdf ... PBKDF2`, `openssl md5` and `openssl enc -aes-128-cbc -a`.
TEST_F(LegacyProfileTest, EnvelopesMatchTheOpensslCommand) {
    // An envelope is the hash of the plain text, a dot, and the cipher text in base64. Padding is
    // always added, so exactly 16 bytes take two blocks while shorter texts take one.
    for (const auto& [plain, sealed] : std::vector<std::pair<std::string, std::string>>{
             {"", "d41d8cd98f00b204e9800998ecf8427e.pL000h3UvwK9UpTx8TzKsg=="},
             {"LevelComplete", "fadd249ca99ec988612da6329ccc7ffc.WD8LAhjdBENXcT2MVbQQDQ=="},
             {"exactly 16 bytes",
              "03f98daf00bcaf47fa25798066e8f41f.szF+bppAxgt3cV4KxEhjBKsjYSuFObOoILf+UT7h9jU="},
             {"Tiếng Việt", "ad35b2da797ec3aa7781782676b0fc8a.Zcc2zkZX/ZJq3RncimHEMw=="},
         }) {
        EXPECT_EQ(envelope.Encrypt(plain), sealed);
        EXPECT_EQ(envelope.Decrypt(sealed), plain);
    }
    using enum DataEncryptionOld::HASH_MODE;
    // The mode affects just the part before the dot: the cipher text is the same in both rows, and
    // without a hash the dot goes too.
    for (const auto& [mode, sealed] : {
             std::pair{MODE_0_NO_HASH, "aZXRnDh+hUK/EnvjWNJRNg=="},
             {MODE_2_SHA256,
              "8527a891e224136950ff32ca212b45bc93f69fbb801c3b1ebedac52775f99e61.aZXRnDh+hUK/EnvjWNJRNg=="},
         }) {
        // Writing and reading have separate modes, so both must be switched for a round trip.
        envelope.encryptionHashMode = envelope.decryptionHashMode = mode;
        EXPECT_EQ(envelope.Encrypt("14"), sealed);
        EXPECT_EQ(envelope.Decrypt(sealed), "14");
    }
}

TEST_F(LegacyProfileTest, OnlyASoundEnvelopeOpens) {
    const std::string hash = "aab3238922bcc25a6f606eb525ffdc56";
    const std::string cipher = "aZXRnDh+hUK/EnvjWNJRNg==";
    // Empty parts between dots are skipped, so stray dots do no harm as long as two parts remain.
    EXPECT_EQ(envelope.Decrypt("." + hash + ".." + cipher + "."), "14");
    // The hash is compared by letter case, so "AAB" fails. Dropping four base64 characters leaves
    // 13 bytes, which is no whole block. The last cipher text decrypts properly but belongs to
    // another text than the hash.
    for (const std::string& unsound :
         {std::string(), cipher, hash + "." + cipher + ".x", "AAB" + hash.substr(3) + "." + cipher,
          hash + ".b" + cipher.substr(1), hash + "." + cipher.substr(4),
          hash + ".====", hash + ".WD8LAhjdBENXcT2MVbQQDQ=="}) {
        EXPECT_EQ(envelope.Decrypt(unsound), std::nullopt) << unsound;
    }
}

TEST_F(LegacyProfileTest, OpeningWritesMissingDefaultsAndLeavesUnreadableEntriesAlone) {
    // Blanks, a plus sign and odd letter case are accepted when parsing. "abc" opens but is no
    // number, and "tampered" does not open at all; both read as the default while the stored text
    // stays.
    Store("TotalCoin", " +42 ");
    Store("TotalRocket", "abc");
    Store("dynamic_joystick", "tRUE");
    Settings::SetString(envelope.Encrypt("TotalEnergy"), "tampered");
    Open();

    // One setting per profile entry, including those stored above, so adding an entry to the
    // profile changes this number.
    EXPECT_EQ(SettingsStore::Shared().values.size(), 189U);
    EXPECT_EQ(GetDataOld::GetCoin(), 42);
    EXPECT_TRUE(ProfileManagerOld::Profile().isDynamicJoystick);
    EXPECT_EQ(GetDataOld::GetRocket(), 3);
    EXPECT_EQ(Stored("TotalRocket"), "abc");
    EXPECT_EQ(GetDataOld::GetEnergy(), 50);
    EXPECT_EQ(Settings::GetString(envelope.Encrypt("TotalEnergy")), "tampered");
    EXPECT_EQ(Stored("CountSpin"), "-1");
    EXPECT_EQ(Stored("music_volume"), "0.5");
}

TEST_F(LegacyProfileTest, EveryKindReadsBackWhatItWrote) {
    Open();
    ExpectStoredAs<LongProfileDataOld>(-9'000'000'000, "-9000000000");
    // Written in the shortest form that reads back as the same float, not as 1234.0999755859375.
    ExpectStoredAs<FloatProfileDataOld>(1234.1f, "1234.1");
    ExpectStoredAs<DoubleProfileDataOld>(0.125, "0.125");
    ExpectStoredAs<BoolProfileDataOld>(true, "True");
    ExpectStoredAs<StringProfileDataOld>("a.b", "a.b");
    ExpectStoredAs<DateTimeProfileDataOld>({2027, 1, 31, 18, 5, 9}, "01/31/2027 18:05:09");
    ExpectStoredAs<Vector3ProfileDataOld>({1.5f, -2, 0}, "1.5,-2,0");
    ExpectStoredAs<QuaternionProfileDataOld>({0, 0, 0.6f, 0.8f}, "0,0,0.6,0.8");
    ExpectStoredAs<RectProfileDataOld>({1, 2, 3, 4}, "1,2,3,4");

    // A component this small is written as a plain 0, without an exponent.
    Vector2ProfileDataOld("point", {}).setValue({0.000009f, 0});
    EXPECT_EQ(Stored("point"), "0,0");

    // Starts with bit 0 set. Bit 3 adds 8, bit 31 is turned on and off again, and bit 40 is out of
    // range and ignored, which leaves 9.
    IntBitMaskProfileDataOld flags("flags", 1);
    for (const int bit : {3, 31, 40}) flags.turnOn(bit);
    flags.turnOff(31);
    EXPECT_EQ(Stored("flags"), "9");
    EXPECT_TRUE(flags.isOn(3));
    // A shift that wrapped around at 32 would land on bit 0, which is set, and wrongly answer
    // true.
    EXPECT_FALSE(flags.isOn(32));
}

TEST_F(LegacyProfileTest, AFirstLaunchGetsTheGrantOnce) {
    Add<GetData>();
    EXPECT_EQ(Constants::GetCrystal(), 20);
    EXPECT_EQ(Constants::GetLockPlane(1), 1);
    EXPECT_EQ(Constants::GetLockPlane(2), 0);
    EXPECT_EQ(Constants::GetLevelPlane(0), 2);
    // The fallback of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::GetInt("lan_dau_tien", 1), 0);

    // Lowered so that a second grant would be noticed after the relaunch.
    Constants::SetCrystal(1);
    Relaunch();
    Add<GetData>();
    EXPECT_EQ(Constants::GetCrystal(), 1);
    EXPECT_EQ(Settings::GetInt("lan_dau_tien"), -1);
}

TEST_F(LegacyProfileTest, AnEarlierVersionsProgressIsCarriedOverOnce) {
    // Old tags count planes and levels from 1, the current keys from 0: levelPlane1 goes to lpl0
    // and HighScoreLV60 to hs59.
    const std::vector<std::tuple<const char*, const char*, int>> carried{
        {"TotalRocket", "r", 11},       {"TotalShield", "sh", 12},      {"TotalSupport", "su", 13},
        {"TotalHighScore", "ths", 900}, {"LevelComplete", "lc", 14},    {"LevelMissile", "lm", 2},
        {"LevelSupport", "lsu", 3},     {"LevelShield", "lsh", 4},      {"levelPlane1", "lpl0", 7},
        {"lockPlane12", "lp11", 1},     {"HighScoreLV60", "hs59", 800}, {"LevelStar1", "ls0", 3},
    };
    for (const auto& [tag, key, value] : carried) Store(tag, std::to_string(value));
    // Coins are not carried over: the balance stays at its default of 50 below.
    Store("TotalCoin", "5000");
    Constants::SetCrystal(35);
    Add<GetData>();
    for (const auto& [tag, key, value] : carried) EXPECT_EQ(Settings::GetInt(key), value) << tag;
    EXPECT_EQ(Constants::GetCoin(), 50);
    // The first-launch grant, which would have set 20, leaves these crystals alone.
    EXPECT_EQ(Constants::GetCrystal(), 35);

    // The old profile still says 11 rockets, so a second carry-over would bring them back.
    Constants::SetRocket(0);
    Relaunch();
    Add<GetData>();
    EXPECT_EQ(Constants::GetRocket(), 0);
}

}  // namespace
}  // namespace morvane
