#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Text;
struct DailyMissionInfo;

// One row of the panel.
struct DailyMissionItem {
    Ref<SceneObject> row, Complete;
    Ref<Text> name, progress;

    void SetInfo(const DailyMissionInfo& mission) const;
};

// Shows the prize for all of today's missions.
class DailyMissionReward final : public Component {
public:
    Ref<Text> goldText, crystalText;

    void OnStart() override;
};

// The panel of the table-driven daily missions, which pays once when all are done. It hides when it starts.
class DailyMission final : public Component {
public:
    static inline Ref<DailyMission> instance;

    std::vector<DailyMissionItem> missionItemList;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> missionReward;  // Shown after the claim.

    void ShowMissionToPanel();
    void ClaimReward();
    void ClosePanelAfterReceived();

    void OnCreate() override { instance = this; }
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace morvane
