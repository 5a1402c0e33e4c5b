/*
 * Tours the screens once in each language and checks at each that something is drawn and that the
 * visible texts fit with no glyph missing.
 */
#include "driver/Screens.h"

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

class ScreensTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreensTest, EveryScreenIsReachedAndItsTextsFitAndHaveTheirGlyphs) {
    TourScreens({.device = DeviceDescription::OfLocale(GetParam())}, [](std::string_view screen) {
        // EXPECT, not ASSERT, lets the tour go on after a failure, so one run names each bad
        // screen.
        EXPECT_GT(Renderer::Measure().triangles, 0) << screen;
        for (const Text* text : Pointer::VisibleTexts()) {
            EXPECT_FALSE(text->Layout().Overflows()) << screen << ": " << text->GetText();
            EXPECT_EQ(text->Layout().MissingGlyphs(), "") << screen << ": " << text->GetText();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensTest, ::testing::Values("en_US", "vi_VN"));

}  // namespace
}  // namespace morvane
