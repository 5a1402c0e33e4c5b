#pragma once

#include <functional>
#include <map>

#include "platform/base/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "rewards/Goods.h"

namespace morvane {

class Particles;

// Makes an event of a reward: its icons burst out with a chime, then fly to the counter that holds them.
class RewardShower final : public Component {
public:
    static inline Ref<RewardShower> instance;

    std::function<Sprite(const Goods&)> pictureOf;
    // What has no counter on the screen floats up and shrinks away.
    std::map<Good, Ref<SceneObject>> counters;
    Ref<Particles> flash;

    // From where the player has just pressed. Both do nothing in a scene without a shower.
    static void Play(const Goods& goods);
    static void Play(const Goods& goods, Vec2 from);

    void OnCreate() override { instance = this; }

private:
    Task Fly(Goods goods, Vec2 from, float delay);

    RandomStream looks_;
};

// Grants the goods and showers them.
void Award(const Goods& goods);

}  // namespace morvane
