/*
 * Switches off objects that touch an edge, picked by tag. Each handler passes its tags to one
 * helper, which ignores an object with any other tag.
 */
#include "battle/scenery/BoundaryControll.h"

#include <algorithm>
#include <initializer_list>

#include "battle/BattleMode.h"
#include "battle/ListTag.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

void SwitchOffIfTagged(const Collider& collider, std::initializer_list<std::string_view> tags) {
    if (std::ranges::find(tags, collider.Object().Tag()) != tags.end()) collider.Object().SetActive(false);
}

}  // namespace

void BoundaryControll::OnContactBegin(Collider& other) {
    SwitchOffIfTagged(other, {ListTag::TAG_DANTA, ListTag::TAG_DAN5, ListTag::TAG_DANTA2,
                              ListTag::TAG_DANDICH, ListTag::TAG_DANDICH2});
    // In the tutorial, coins stay on when they touch this edge.
    if (!IsTutorialLevel()) SwitchOffIfTagged(other, {ListTag::TAG_ITEMGOLD});
}

void Boundary2Controll::OnContactBegin(Collider& other) {
    // TAG_DAN5 and TAG_DANTA2 are left out, so objects with those tags pass this edge.
    SwitchOffIfTagged(other, {ListTag::TAG_DANTA, ListTag::TAG_DANDICH, ListTag::TAG_DANDICH2,
                              ListTag::TAG_ITEMGOLD, "exp"});
}

}  // namespace morvane
