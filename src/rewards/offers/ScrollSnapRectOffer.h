#pragma once

#include "platform/base/Signal.h"
#include "ui/SnapPager.h"

namespace morvane {

// Pages through the running offers, and selects the one that it turns to.
class ScrollSnapRectOffer final : public SnapPager {
public:
    static inline Ref<ScrollSnapRectOffer> instance;

    Signal<> turned;

    void SetPage(int page);
    void NextScreen() override;
    void PreviousScreen() override;

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    void TurnTo(int page);
    void UpdateArrows();
};

}  // namespace morvane
