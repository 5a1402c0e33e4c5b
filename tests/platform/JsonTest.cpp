/*
 * Pins down how JSON text maps to structures and back. Row and Board declare their fields once
 * through JSON_FIELDS, and that declaration drives both reading and writing. Reading is lenient
 * about key case, extra keys and harmless number forms, but throws a JsonError that says where a
 * value does not fit.
 */
#include "platform/storage/Json.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Row {
    std::string name;
    // The default is not zero, so a field left alone can be told from one that was read as 0.
    int rank = 20;
    float share = 0;
    JSON_FIELDS(name, rank, share)
};

struct Board {
    bool open = true;
    std::vector<Row> rows;
    std::optional<Row> mine;
    JSON_FIELDS(open, rows, mine)
};

TEST(JsonTest, ReadsKeysInAnyCaseAndKeepsTheDefaultsOfMissingOnes) {
    const auto board = Json::Parse<Board>(
        "\xEF\xBB\xBF"
        R"({"ROWS": [{"Name": 1200, "RANK": 3.0, "share": 1}, {"rank": null}], "extra": [{}]})");
    ASSERT_EQ(board.rows.size(), 2U);
    EXPECT_EQ(board.rows[0].name, "1200");
    EXPECT_EQ(board.rows[0].rank, 3);
    EXPECT_EQ(board.rows[0].share, 1.0f);
    EXPECT_EQ(board.rows[1].rank, 20);
    EXPECT_TRUE(board.open);
    EXPECT_FALSE(board.mine);
}

TEST(JsonTest, KeepsTheOrderOfFieldsAndMembers) {
    // Fields are written in declared order. The stray byte is not valid UTF-8 and becomes the
    // replacement character, and 0.1f comes out as 0.1 without the digits of a double.
    EXPECT_EQ(Json::Write(Board{.rows = {{"a\"b\xff", 1, 0.1f}}}),
              R"({"open":true,"rows":[{"name":"a\"b�","rank":1,"share":0.1}],"mine":null})");
    // JsonMembers keeps z before a as in the text, where a std::map would sort them.
    EXPECT_THAT(Json::Parse<JsonMembers<int>>(R"({"z": 1, "a": 2})"),
                ElementsAre(Pair("z", 1), Pair("a", 2)));
    EXPECT_THAT((Json::Parse<std::map<std::string, int>>(R"({"z": 1})")), ElementsAre(Pair("z", 1)));
}

TEST(JsonTest, SaysWhatIsWrongAndWhere) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1"},
        {"{\n\"open\": tru", "line 2"},
        {"{} {}", "expected end of input"},
        {"null", "found null"},
        {"[]", "expected an object, found an array"},
        {R"({"rows": [{}, {"rank": "first"}]})", "rows: 1: rank: expected a whole number, found text"},
        {R"({"mine": {"rank": 1.5}})", "mine: rank: expected a whole number"},
        {R"({"mine": {"rank": 2147483648}})", "out of range"},
        {R"({"mine": {"name": {}}})", "expected text"},
        {std::string(1'000'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Json::Parse<Board>(text); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace morvane
