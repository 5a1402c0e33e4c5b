#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class TrapElement;

// A pair, a chain of three, a ring of four.
enum TypeTrap { TYPE1 = 1, TYPE2, TYPE3 };

// A falling formation of nodes joined by laser beams. Beam i runs from node i to the next.
class TrapController : public Component {
public:
    int type = 0;  // The formation, 1 to 7.
    std::vector<Ref<TrapElement>> listTrap;
    std::vector<Ref<SceneObject>> listLaser;
    TypeTrap typeTrap = TYPE1;
    float speed = 0.0f;
    int score = 0;
    int hp = 0;
    int attack = 0;
    float posDie = 0.0f;

    // Hands the formation's stats to its nodes and switches it on.
    void SetInfoElement();
    // Switches off the beams of dead nodes.
    void CheckTrap();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace morvane
