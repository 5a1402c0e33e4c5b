#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class GoldControl;
class MainOnlineControl;
class RankControl;
class Text;
class WaitControl;

// The lobby's top bar, which switches between its views and holds the back key. The wait room hides it,
// so there is no way back from there.
class TopControl final : public Component {
public:
    static constexpr int kGoldList = 0;

    static inline Ref<TopControl> Instance;

    std::vector<Ref<Text>> txttop;  // The ranking tabs' labels.
    Ref<GoldControl> listgold;
    Ref<MainOnlineControl> mainonline;
    Ref<RankControl> ranks;
    Ref<WaitControl> findPlayer;

    bool isshowtop = false;  // The ranking view is open,
    int idxtop = -1;         // on this tab.

    void onclickBack();
    void onClickTop(int index);
    void showShop(int list) const;
    void showFindPlayer(int participants, int bet);

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace morvane
