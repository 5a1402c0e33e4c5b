/*
 * Plays a chest's opening as one timed task, from rattle to burst to turning card. Play stops the
 * component's tasks first, so a new reveal replaces one under way.
 */
#include "rewards/cards/ChestReveal.h"

#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr float kShakeSeconds = 0.8f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kTurnSeconds = 0.35f;
constexpr Vec2 kEdgeOn{0.05f, 1.0f};

}  // namespace

void ChestReveal::OnCreate() {
    // Taken once at creation, because each reveal moves the card.
    cardHome_ = card->LocalPosition();
}

void ChestReveal::Play(int typeBox) {
    StopTasks();
    Run(Reveal(typeBox));
}

Task ChestReveal::Reveal(int typeBox) {
    ShowOnly(chests, typeBox);
    Rig& chest = chests[typeBox]->Get<Rig>();
    // A tween left from an earlier reveal would go on moving the card.
    tween::Stop(*card);
    Hide(card, captions, burst);
    chest.Play("shake");
    Audio::Play("chest_shake");
    co_await Seconds(kShakeSeconds);

    chest.Play("open", "opened");
    Audio::Play("chest_open");
    Show(burst, card);
    // Both positions are local, so they match only under parents that share a frame.
    card->SetLocalPosition(chest.Object().LocalPosition());
    card->SetScale(0.3f);
    tween::MoveLocalTo(*card, cardHome_, {.time = kRiseSeconds, .ease = Ease::OutCubic});
    // Narrowing to 5% of its width and then widening again passes for a turn.
    tween::ScaleTo(*card, kEdgeOn, {.time = kRiseSeconds, .ease = Ease::InQuad});
    co_await Seconds(kRiseSeconds);

    Audio::Play("card_flip");
    tween::ScaleTo(*card, 1.0f, {.time = kTurnSeconds, .ease = Ease::OutBack});
    Show(captions);
}

}  // namespace morvane
