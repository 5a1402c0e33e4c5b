#include "ui/SceneFading.h"

#include "platform/Application.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"

namespace morvane {
namespace {

// The fade only approaches its end, so it stops this close to it.
constexpr float kNearlyOpaque = 0.96f;
constexpr float kNearlyClear = 0.04f;

}  // namespace

void SceneFading::OnCreate() {
    if (!ClaimPersistent(Instance, *this)) return;
    SetEnabled(false);
    Scenes::Loaded().Connect(this, [this](std::string_view name) {
        // Whichever scene came, it must not stay behind a black screen.
        if (!nextLevelName.empty() && (!isFadeToBlack || name == nextLevelName)) {
            isFadeToBlack = false;
            isFadeToClear = true;
        }
    });
}

void SceneFading::FadeOrLoad(std::string_view levelName) {
    Instance ? Instance->LoadLevel(levelName) : Scenes::Load(levelName);
}

void SceneFading::LeaveStandingStill(std::string_view levelName) {
    FadeOrLoad(levelName);
    // Nor does it push aside an advert that the game already stands behind.
    if (Instance && !Application::Front()) Application::StandBehind(*Instance);
}

void SceneFading::LoadLevel(std::string_view levelName) {
    nextLevelName = levelName;
    isFadeToBlack = true;
    isFadeToClear = false;
    blackScene->Object().SetActive(true);
    blackScene->blocksPointer = true;
    SetEnabled(true);
}

void SceneFading::LoadLevelAsync(std::string_view levelName) {
    LoadLevel(levelName);
    isAsync = true;
}

void SceneFading::OnUpdate() {
    const float share = fadingSpeed * Time::Delta();
    if (isFadeToBlack) FadeToBlack(share);
    if (isFadeToClear) FadeToClear(share);
}

void SceneFading::FadeToBlack(float share) {
    blackScene->SetAlpha(Lerp(blackScene->color.a, 1.0f, share));
    if (blackScene->color.a < kNearlyOpaque) return;
    isFadeToBlack = false;
    std::exchange(isAsync, false) ? Scenes::LoadInBackground(nextLevelName) : Scenes::Load(nextLevelName);
    blackScene->SetAlpha(1.0f);
    // The old scene goes at the start of the next frame, before any of it runs again.
    Application::StepAside(*this);
}

void SceneFading::FadeToClear(float share) {
    blackScene->blocksPointer = false;
    blackScene->SetAlpha(Lerp(blackScene->color.a, 0.0f, share));
    if (blackScene->color.a > kNearlyClear) return;
    isFadeToClear = false;
    blackScene->Object().SetActive(false);
    nextLevelName.clear();
    SetEnabled(false);
    blackScene->SetAlpha(0.0f);
}

}  // namespace morvane
