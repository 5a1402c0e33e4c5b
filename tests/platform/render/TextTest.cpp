/*
 * Checks how text is laid out and drawn. Most tests call Lay, which needs no scene object and
 * gives a layout to question about lines, size, plain text and missing glyphs; the last one draws
 * a Text on the canvas and samples its pixels.
 */
#include "platform/widgets/Text.h"

#include "platform/render/Stage.h"

namespace morvane {
namespace {

using TextTest = Stage;

TextLayout Lay(std::string_view text, Vec2 box, const TextStyle& style = {}) {
    TextLayout layout;
    layout.Set(text, style, Box::Around(Vec2(0.0f), box));
    return layout;
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk;
        bool overflows;
    };
    // Breaking at spaces comes first, then a smaller font than the default 20, and overflow is the
    // last resort. A single Latin word is never split, while Chinese may break between any two
    // characters. Shrinking has a lower limit, so a tiny box still overflows, and even an empty
    // one keeps its line.
    for (const auto& [text, box, lines, shrunk, overflows] : {
             Case{"DAILY BONUS", {200, 20}, 1, false, false},
             Case{"DAILY\nBONUS", {200, 60}, 2, false, false},
             Case{"DAILY BONUS", {80, 60}, 2, false, false},
             Case{"DAILY BONUS", {80, 20}, 1, true, false},
             Case{"LEADERBOARD", {90, 200}, 1, true, false},  // Smaller is better than split.
             Case{"消灭所有敌人", {65, 60}, 2, false, false},
             Case{"DAILY BONUS", {45, 14}, 2, true, true},
             Case{"W", {0, 0}, 1, true, true},
         }) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", text, box.x, box.y));
        const TextLayout layout = Lay(text, box);
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < 20.0f, shrunk);
        EXPECT_EQ(layout.Overflows(), overflows);
    }
}

TEST_F(TextTest, OnlyWellFormedTagsAreHidden) {
    const Vec2 box(400, 40);
    // A tag that isn't understood stays in the text together with its closing tag, and so does one
    // that is cut off at the end.
    EXPECT_EQ(Lay("<color=red>1<color=#69EFF1FF>2</color></color>/3", box).Plain(), "12/3");
    EXPECT_EQ(Lay("a<b <color=nope>c</color> <color=", box).Plain(), "a<b <color=nope>c</color> <color=");
    EXPECT_EQ(Lay("<color=red>me</color>", box, {.tags = false}).Plain(), "<color=red>me</color>");
}

TEST_F(TextTest, OtherScriptsFallBackAndBadBytesDoNoHarm) {
    EXPECT_EQ(Lay("Nâng cấp 升级 こんにちは", {400, 40}).MissingGlyphs(), "");
    // A \U escape takes exactly eight digits, so the b after it is a letter of the text.
    EXPECT_EQ(Lay("a\U0010fffdb", {400, 40}).MissingGlyphs(), "\U0010fffd");
    // Each broken sequence becomes one replacement character, whatever its length: a stray byte,
    // an overlong pair and a three-byte character that lacks its last byte.
    EXPECT_EQ(Lay("\xff|\xc0\x80|\xe5\x8d", {400, 40}).Plain(), "\ufffd|\ufffd|\ufffd");
}

TEST_F(TextTest, DrawsLettersWithTheirOwnColoursAndOutline) {
    auto& text =
        canvas.AddChild("text").Add<Text>("I", TextStyle{.size = 100, .outline = 6, .outlineColor = kBlue});
    text.color = kGreen;
    // Going up from the middle, the letter still shows at 33, only its outline at 39 and nothing
    // at 45.
    EXPECT_EQ(ColorsAt({{0, 0}, {0, 33}, {0, 39}, {0, -39}, {10, 0}, {0, 45}}),
              "00ff00 00ff00 0000ff 0000ff 0000ff 000000");

    // The colour in the tag wins over text.color, which is still green. Aligned right in a box 200
    // wide, the letter leaves the middle and ends near x = 100.
    text.SetText("<color=#ff0000>I</color>");
    text.Object().Add<Rect>(Vec2(200, 100));
    text.style.align = Align::Right;
    EXPECT_EQ(ColorsAt({{0, 0}, {87, 0}}), "000000 ff0000");
}

}  // namespace
}  // namespace morvane
