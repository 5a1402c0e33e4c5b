#include "app/RunGame.h"

#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "platform/storage/SaveFile.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Clears an environment setting for as long as it lives.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (old_) setenv(name_, old_->c_str(), 1);
    }
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RunGameTest, ASecondCopyOnTheSameSaveIsAlsoRefusedInAWindow) {
    const TemporaryFolder folder;
    const SaveFile first(folder.Path());
    const Unset noWindow(kNoFailureWindow);
    // Were the copy not refused, it would fail for want of a display rather than open a window.
    const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");

    std::vector<std::string> shown;
    const std::string dataFolder = folder.Path().string();
    const char* const argv[] = {"morvane", "--data-dir", dataFolder.c_str()};
    testing::internal::CaptureStderr();
    const int status = RunGame(3, argv, [&shown](const std::string& line) { shown.push_back(line); });
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, EXIT_FAILURE);
    ASSERT_THAT(shown, ElementsAre(HasSubstr("another copy of the game is already using")));
    EXPECT_EQ(printed, shown[0] + "\n");
}

TEST(RunGameTest, TheWindowIsForARunWithNoTerminalThatDoesntRefuseIt) {
    const struct {
        bool terminal;
        const char* setting;
        bool window;
    } cases[] = {
        {false, nullptr, true},  // from the desktop, its output perhaps sent to a file
        {false, "", true},       // set to nothing, the setting refuses nothing
        {true, nullptr, false},  // the line is on the terminal
        {false, "1", false},     // a test or CI, whose output goes to a file
        {true, "1", false},      // both
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WantsFailureWindow(c.terminal, c.setting), c.window)
            << c.terminal << " " << (c.setting ? c.setting : "unset");
    }
}

}  // namespace
}  // namespace morvane
