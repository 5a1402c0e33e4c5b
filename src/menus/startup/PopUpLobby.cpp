/*
 * Sets the closed size at creation, then runs one task that grows the pop-up, waits, shrinks it
 * and deactivates its object.
 */
#include "menus/startup/PopUpLobby.h"

#include "platform/animation/Tween.h"

namespace morvane {
namespace {

constexpr float kClosedScale = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kStaySeconds = 4.0f;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void PopUpLobby::OnCreate() {
    Object().SetScale(kClosedScale);
}

Task PopUpLobby::ComeAndGo() {
    tween::ScaleTo(Object(), 1.0f, {.time = kGrowSeconds});
    // The wait starts together with the growth, so the full size lasts about 3.8 seconds: 4.0 less
    // 0.2.
    co_await Seconds(kStaySeconds);
    tween::ScaleTo(Object(), kClosedScale, {.time = kShrinkSeconds});
    co_await Seconds(kShrinkSeconds);
    Object().SetActive(false);
}

}  // namespace morvane
