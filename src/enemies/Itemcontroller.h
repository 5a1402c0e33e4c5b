#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class SpriteRenderer;

// A dropped pick-up. It drifts off, and is gone after a while unless the craft collects it.
class Itemcontroller : public Component {
public:
    Ref<SpriteRenderer> spriteRender;

    // `index` is a row of GameManager's listItemType.
    void SetInfo(int index, Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace morvane
