/*
 * Picks the tutorial that is due from a rule table and walks the player through the first-run one.
 * CheckTutorial arms a flag; while the first-run flag is set, each CheckTutorialFirst call shows
 * one hint through UITutorialController, and the call after the last hint closes the overlay and
 * stores the key. Flag and step counter live in this component, which is kept across scenes.
 */
#include "tutorial/TutorialController.h"

#include "core/Constants.h"
#include "platform/outside/Device.h"
#include "platform/storage/Settings.h"
#include "tutorial/UITutorialController.h"

namespace morvane {
namespace {

constexpr auto kEnglishHints = std::to_array<std::string_view>({
    "Greetings CAPTAIN!\nIt is my honor to give you initial instructions to get you read for battle.",
    "Select the TUTORIAL stage.\nYou'll get to learn the basic control here.",
    "Press FIGHT to start!",
});

constexpr auto kVietnameseHints = std::to_array<std::string_view>({
    "Chào Tướng Quân!\nSau đây tôi sẽ hướng dẫn Tướng Quân điều khiển chiến cơ để sẵn sàng cho trận chiến "
    "sắp tới.",
    "Chọn vào TUTORIAL.\nTướng Quân sẽ học cách điều khiển máy bay cơ bản ở đây.",
    "Nhấn vào FIGTH để bắt đầu!",
});

// A tutorial is due after that level while its key reads 0, from that stage on.
struct Rule {
    int levelCompleted;
    std::string_view key;
    int keyDefault;
    int stage;
    bool TutorialController::*armed;
};

constexpr Rule kRules[] = {
    {2, "TutorialLevel3", 0, 2, &TutorialController::isTutorialLevel3},
    {3, "TutorialLevel4", 0, 3, &TutorialController::isTutorialLevel4},
    {1, "TutorialOpenBox", 1, 1, &TutorialController::isTutorialBox},
    {0, TutorialController::kFirstRunKey, 0, 1, &TutorialController::isTutorialFirst},
};

}  // namespace

void TutorialController::OnStart() {
    instance = this;
    // Both tables must hold three entries: std::array carries its size in its type, so another
    // count would not compile.
    hints_ = Device::IsVietnamese() ? kVietnameseHints : kEnglishHints;
}

bool TutorialController::CheckTutorial() {
    for (const Rule& rule : kRules) {
        // The stage is fixed at 1, so the rules of stages 2 and 3 are passed over. With no level
        // completed, only the last rule gets as far as its key.
        if (rule.levelCompleted != Constants::GetLevelCompleted() || steptutorial < rule.stage) continue;
        // An unstored TutorialOpenBox reads as 1, so that rule applies only while a 0 is stored.
        if (Settings::GetInt(rule.key, rule.keyDefault) != 0) continue;
        this->*rule.armed = true;
        return true;
    }
    return false;
}

void TutorialController::CheckTutorialFirst() {
    if (!isTutorialFirst) return;
    UITutorialController& overlay = *UITutorialController::instance;
    const auto step = static_cast<std::size_t>(stepFirst++);
    // Steps 0, 1 and 2 show hints; the fourth call gets 3 and goes on to the end.
    if (step < hints_.size()) return overlay.ShowStep(step, hints_[step]);

    overlay.Close();
    isTutorialFirst = false;
    // Stored only at the end, so a first run broken off earlier does not count as done.
    Settings::SetInt(kFirstRunKey, 1);
}

}  // namespace morvane
