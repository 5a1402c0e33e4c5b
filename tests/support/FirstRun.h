#pragma once

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Hints.h"
#include "tutorial/TutorialManager.h"

namespace morvane {

// The real game on an empty save, with its hints on.
class FirstRun : public Driver {
public:
    explicit FirstRun(SystemLanguage language = SystemLanguage::English, std::uint64_t seed = 1)
        : Driver({.seed = seed, .device = {.language = language}, .firstRunHints = true}) {}

    // Follows the hand through the menus, to the first frame of level 1.
    void EnterBattle() {
        WaitUntil([this] { return !AnswerHint(*this) && Scene() == "GamePlay"; }, "level 1");
    }

    // Answers the hints before that one and touches nothing else.
    void IdleUntil(TutorialManager::Hint hint) {
        const auto reached = [&] {
            if (!Showing(hint)) AnswerHint(*this);
            return Showing(hint);
        };
        WaitUntil(reached, "a hint", 120.0f);
    }

    static bool Showing(int hint) {
        return TutorialManager::instance && TutorialManager::instance->bgBlack.at(hint)->ActiveInScene();
    }
    static TutorialManager& Script() { return *TutorialManager::instance; }
};

}  // namespace morvane
