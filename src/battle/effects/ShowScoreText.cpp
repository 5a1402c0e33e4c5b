/*
 * Shows a score at a given place, lets it rise, then switches its object off, which puts it back
 * in the hub's scoreAddedPool.
 */
#include "battle/effects/ShowScoreText.h"

#include "battle/pools/GameManager.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr Vec2 kRise{0.0f, 0.5f};
constexpr float kRiseTime = 1.0f;
constexpr float waitToDie = 0.8f;

}  // namespace

void ShowScoreText::SetInfo(int score, Vec2 position) {
    // Both are stored before the object is switched on, because OnEnable reads them.
    _score = score;
    newPos = position;
    Object().SetActive(true);
}

void ShowScoreText::OnEnable() {
    scoreText->SetNumber(_score);
    Object().SetPosition(newPos);
    tween::MoveTo(Object(), newPos + kRise, {.time = kRiseTime});
    After(waitToDie, [this] {
        // The move lasts 1 second but the text goes off after 0.8, so the move is stopped before
        // the object returns to its pool.
        tween::Stop(Object());
        Object().SetActive(false);
    });
}

void ShowScoreText::OnDisable() {
    if (const Ref<GameManager> hub = GameManager::Instance()) hub->scoreAddedPool.Store(*this);
}

}  // namespace morvane
