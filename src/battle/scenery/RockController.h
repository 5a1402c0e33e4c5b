#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

// Launches one of its idle rocks at a steady pace.
class RockController : public Component {
public:
    float moveTime = 5.0f;
    std::array<ObjectTemplate, 3> rock;
    int pooledAmount = 10;

    void OnStart() override;

private:
    void RockMove();

    std::vector<Ref<SceneObject>> rocks;
};

}  // namespace morvane
