#include "app/RunGame.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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

// Points a standard stream at a file for as long as it lives.
class Redirect {
public:
    Redirect(int stream, const char* path) : stream_(stream), old_(dup(stream)) {
        std::fflush(nullptr);
        const int file = open(path, O_RDWR | O_NOCTTY);
        dup2(file, stream);
        close(file);
    }
    ~Redirect() {
        std::fflush(nullptr);
        dup2(old_, stream_);
        close(old_);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    int stream_;
    int old_;
};

// A terminal with nobody at it.
class Terminal {
public:
    Terminal() : controller_(posix_openpt(O_RDWR | O_NOCTTY)) {
        grantpt(controller_);
        unlockpt(controller_);
    }
    ~Terminal() { close(controller_); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const char* Path() const { return ptsname(controller_); }

private:
    int controller_;
};

struct Refusal {
    int status;
    std::vector<std::string> shown;
    std::string printed;
};

// Starts a second copy on a save that is in use, with standard input from `input`, standard output to nowhere
// and standard error read here, so that whoever runs the tests, on a terminal or not, doesn't change its
// answer.
Refusal RunASecondCopy(const char* input) {
    const TemporaryFolder folder;
    const SaveFile first(folder.Path());
    const Unset noWindow(kNoFailureWindow);
    // Were the copy not refused, it would fail for want of a display rather than open a window.
    const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    const Redirect in(STDIN_FILENO, input), out(STDOUT_FILENO, "/dev/null");

    Refusal refusal;
    const std::string dataFolder = folder.Path().string();
    const char* const argv[] = {"morvane", "--data-dir", dataFolder.c_str()};
    testing::internal::CaptureStderr();
    refusal.status = RunGame(3, argv, [&refusal](const std::string& line) { refusal.shown.push_back(line); });
    refusal.printed = testing::internal::GetCapturedStderr();
    return refusal;
}

TEST(RunGameTest, ASecondCopyOnTheSameSaveIsAlsoRefusedInAWindow) {
    const Refusal refusal = RunASecondCopy("/dev/null");

    EXPECT_EQ(refusal.status, EXIT_FAILURE);
    ASSERT_THAT(refusal.shown, ElementsAre(HasSubstr("another copy of the game is already using")));
    EXPECT_EQ(refusal.printed, refusal.shown[0] + "\n");
}

// `morvane |& tee log`, typed in a terminal: only its input is one.
TEST(RunGameTest, ASecondCopyTypedInATerminalIsRefusedOnStandardErrorAlone) {
    const Terminal terminal;
    ASSERT_NE(terminal.Path(), nullptr);
    const Refusal refusal = RunASecondCopy(terminal.Path());

    EXPECT_EQ(refusal.status, EXIT_FAILURE);
    EXPECT_THAT(refusal.shown, ElementsAre());
    EXPECT_THAT(refusal.printed, HasSubstr("another copy of the game is already using"));
}

TEST(RunGameTest, TheWindowIsForARunWithNoTerminalThatDoesntRefuseIt) {
    const struct {
        Terminals terminals;
        const char* setting;
        bool window;
    } cases[] = {
        {{}, nullptr, true},                 // from the desktop, its output perhaps sent to a file
        {{}, "", true},                      // set to nothing, the setting refuses nothing
        {{.errors = true}, nullptr, false},  // the line is on the terminal
        {{.input = true, .output = true}, nullptr, false},  // `morvane 2>log` typed in a terminal
        {{.input = true}, nullptr, false},                  // `morvane |& tee log`, `morvane >log 2>&1`
        {{.output = true}, nullptr, false},                 // `morvane </dev/null 2>log`
        {{.input = true, .output = true, .errors = true}, "", false},  // typed, with nothing sent elsewhere
        {{}, "1", false},                // a test or CI, whose output goes to a file
        {{.errors = true}, "1", false},  // both
        {{.input = true}, "1", false},   // both
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WantsFailureWindow(c.terminals, c.setting), c.window)
            << "terminals on input " << c.terminals.input << ", output " << c.terminals.output << ", errors "
            << c.terminals.errors << "; setting " << (c.setting ? c.setting : "unset");
    }
}

}  // namespace
}  // namespace morvane
