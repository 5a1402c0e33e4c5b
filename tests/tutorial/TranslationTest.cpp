/*
 * Checks the tutorial's texts in two ways: by asking Translation directly, and by playing through
 * the game once in each of six languages. In the game, CheckTranslatedLabels walks the scene tree
 * and hands each translated label to ExpectLegible. The count it returns guards against a walk
 * that finds no label and so proves nothing.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "support/FirstRun.h"
#include "tutorial/MultiLanguageTutorial.h"

namespace morvane {
namespace {

using enum SystemLanguage;

// Compared with the size the layout arrives at; exactly 13 still passes.
constexpr float kSmallestType = 13.0f;

void ExpectLegible(const Text& text) {
    const TextLayout& layout = text.Layout();
    EXPECT_EQ(layout.MissingGlyphs(), "") << layout.Plain();
    EXPECT_FALSE(layout.Overflows()) << layout.Plain();
    EXPECT_GE(layout.FontSize(), kSmallestType) << layout.Plain();
}

// Hidden ones too, which are given their text here.
int CheckTranslatedLabels(const SceneObject& object) {
    int count = 0;
    if (auto* label = object.TryGet<MultiLanguageTutorial>()) {
        label->OnStart();
        ExpectLegible(object.Get<Text>());
        ++count;
    }
    // Adds up the whole subtree: a label with two labelled children counts as 3.
    for (const auto& child : object.Children()) count += CheckTranslatedLabels(*child);
    return count;
}

// An empty string is among the expected answers, so whoever shows a translation has to cope with
// having no words.
TEST(Translation, FallsBackAsEachLanguageDoes) {
    EXPECT_EQ(Translation(TextId::SaveMe, French), "SAUVE-MOI!");
    EXPECT_EQ(Translation(TextId::SaveMeButton, Indonesian), "TEMAN SAYA !");
    EXPECT_EQ(Translation(TextId::RulesForFour, French), "");
    EXPECT_EQ(Translation(TextId::Skip, English), "");
}

TEST(Translation, EveryHintAndLabelFitsInEveryLanguage) {
    for (const SystemLanguage language : {English, Vietnamese, Chinese, Japanese, Indonesian, French}) {
        SCOPED_TRACE(static_cast<int>(language));
        FirstRun game(language);
        game.Until("Menu");
        game.Wait(1.0f);
        // Vietnamese has a greeting of its own here; the other five languages share the English
        // one.
        EXPECT_TRUE(Driver::Shows(language == Vietnamese ? "Chào Tướng Quân!" : "Greetings CAPTAIN!"));
        EXPECT_GT(CheckTranslatedLabels(Scenes::Root()), 0);
        for (const char* button : {"fight", "level1", "btnFight"}) {
            game.WaitUntil([button] { return Driver::CanTap(button); }, button);
            // The words are read before the tap, since the tap moves the guide on.
            ExpectLegible(Driver::Object("speech/words").Get<Text>());
            game.TapWhenReady(button);
        }

        game.Until("GamePlay");
        game.IdleUntil(TutorialManager::kSteering);
        game.Frame();
        // The comparison works both ways: the English line must appear in English and must be
        // absent in the other five.
        EXPECT_EQ(Driver::Shows("Welcome aboard"), language == English);
        EXPECT_GT(CheckTranslatedLabels(Scenes::Root()), 0);

        // The tap on "btnFight" has ended the guide, so after a relaunch the menu lets the test go
        // to "btnOnline".
        game.Relaunch();
        game.Until("Menu");
        game.TapWhenReady("btnOnline");
        game.Until("Online");
        EXPECT_GT(CheckTranslatedLabels(Scenes::Root()), 0);
    }
}

}  // namespace
}  // namespace morvane
