#pragma once

#include <vector>

#include "ui/SnapPager.h"

namespace morvane {

// The craft carousel. Turning a page makes its craft the current one, and the page is remembered
// across runs.
class ScrollSnapRect final : public SnapPager {
public:
    static inline Ref<ScrollSnapRect> instance;

    void NextScreen() override { TurnTo(CurrentPage() + 1); }
    void PreviousScreen() override { TurnTo(CurrentPage() - 1); }
    // Glides to a craft without remembering its page.
    void GotoPlane(int craft);
    // Calls off the glide that a first run makes shortly after the start.
    void KeepThisCraft() const { resume_.Stop(); }

    void OnCreate() override;
    void OnStart() override;

private:
    void mmmCallStart();
    void TurnTo(int page);
    void Select(int page);
    void ShowArrows();
    int PageOf(int craft) const;

    std::vector<int> planeIndexList;  // The craft of each page.
    TaskHandle resume_;
};

}  // namespace morvane
