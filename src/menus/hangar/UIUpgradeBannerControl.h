#pragma once

#include "platform/widgets/Button.h"
#include "ui/Showing.h"

namespace morvane {

// A banner that asks whether to open a panel.
class UIUpgradeBannerControl final : public Component {
public:
    Ref<Button> yes, no;
    Ref<SceneObject> showItemPanel;

    void OnCreate() override {
        no->clicked.Connect(this, [this] { Object().SetActive(false); });
        yes->clicked.Connect(this, [this] {
            Object().SetActive(false);
            Show(showItemPanel);
        });
    }
};

}  // namespace morvane
