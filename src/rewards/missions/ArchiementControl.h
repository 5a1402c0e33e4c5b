#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The panel of the table-driven achievements, each worth crystals once. Nothing advances them: the
// achievements that the player sees are KESHAchievementWrapper's. It hides when it starts.
class ArchiementControl final : public Component {
public:
    static inline Ref<ArchiementControl> instance;

    // By row of the table.
    std::vector<Ref<Text>> txtContent, txtProgress, txtReward;
    std::vector<Ref<SceneObject>> complete, claim;

    Ref<Button> btnClose;
    Ref<Text> txtCrystal;  // Optional.
    Ref<SceneObject> fxCrystal;

    // `id` is the row's number, from 1.
    void ClickClaim(int id);
    void ClosePopup() { Object().SetActive(false); }

    void OnCreate() override { instance = this; }
    void OnEnable() override { ShowRows(); }
    void OnStart() override;

private:
    void ShowRows();
};

}  // namespace morvane
