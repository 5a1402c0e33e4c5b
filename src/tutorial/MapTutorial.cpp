/*
 * Scrolls the background down while the map may move, wrapping it to the top, and speeds it up
 * once.
 */
#include "tutorial/MapTutorial.h"

#include <utility>

#include "core/Constants.h"
#include "tutorial/TutorialManager.h"

namespace morvane {
namespace {

constexpr int kHurryStep = 6;
constexpr float kHurry = 2.5f;

}  // namespace

void MapTutorial::OnUpdate() {
    if (Constants::isMoveMap) {
        if (Object().Position().y > posRespawn) Object().Move({0.0f, -speed});
        if (Object().Position().y <= posRespawn) Object().SetPosition({0.0f, posSpawn});
    }
    const bool practised = TutorialManager::instance && TutorialManager::instance->step == kHurryStep;
    // hurried_ is touched only when a trigger holds, so the change happens once: 0.02 becomes 0.05
    // and stays there.
    if ((Constants::isFire || practised) && !std::exchange(hurried_, true)) speed *= kHurry;
}

}  // namespace morvane
