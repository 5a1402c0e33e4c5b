#include "menus/LoadingScreen.h"

#include "core/Constants.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "ui/StringManager.h"

namespace morvane {

void LoadingScreen::LoadThrough(std::string_view scene) {
    SCENE = scene;
    Scenes::Load(StringManager::SCENE_LOADING);
}

void LoadingScreen::OnStart() {
    if (!Constants::listTip.empty())
        tip->SetText(Constants::listTip[Random::Index(Constants::listTip.size())]);
    progress->SetText("LOADING");
    Scenes::LoadInBackground(SCENE);
}

void LoadingScreen::OnUpdate() {
    anim->SetBool("isLoadCompleted", Scenes::Progress() >= Scenes::kReadyProgress);
}

}  // namespace morvane
