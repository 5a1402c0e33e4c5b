/*
 * Drives the carousel's growth animations by comparing each page's id with Constants::currentPlane
 * at every update.
 */
#include "menus/hangar/ShowPlaneAnim.h"

#include "core/Constants.h"

namespace morvane {
namespace {

constexpr float kGrowDelay = 3.0f;

}  // namespace

void ShowPlaneAnim::OnUpdate() {
    // The id is tested first, so a page that is not current leaves the flag set for the one that
    // is.
    if (id != Constants::currentPlane || !std::exchange(Constants::isShowAnim, false)) return;
    if (!skeletons.GetBool("isUpgrade")) After(kGrowDelay, [this] { skeletons.SetBool("isUpgrade", true); });
}

void ShowPlane4Anim::OnEnable() {
    skeletons.SetBool("isReturn", false);
    timer = 0.0f;
    currentUpgrade = 0;
}

void ShowPlane4Anim::OnUpdate() {
    timer += Time::Delta();
    // With the defaults this lets through three triggers, at least 3 seconds apart, and then none
    // until the next enabling.
    if (id != Constants::currentPlane || currentUpgrade >= upgradeMaxTime || timer <= changeAnimTime) return;
    skeletons.SetTrigger("upgrade");
    timer = 0.0f;
    ++currentUpgrade;
}

}  // namespace morvane
