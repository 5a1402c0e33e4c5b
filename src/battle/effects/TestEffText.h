#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class SpriteRenderer;

// A notice picture that pops up and fades: a kill streak, a crystal. Its pool switches it on.
class TestEffText : public Component {
public:
    Ref<SpriteRenderer> spriteRender;

    void SetInfo(Sprite sprite, Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace morvane
