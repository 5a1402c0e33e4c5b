#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/offers/LevelOffer.h"

namespace morvane {

enum class OFFER_STATE { NOT_ACTIVE, DOING, ACTIVED };

// Starts the craft offers, each at most once, and keeps their countdowns in the settings. There is one
// for the whole run.
class PopupOfferController final : public Component {
public:
    static inline Ref<PopupOfferController> instance;

    std::map<int, std::unique_ptr<LevelOffer>> levelOffer;  // By id.

    // The running offers' ids, and the seconds that each had left at the last check. They stay in step.
    std::vector<int> listIndex;
    std::vector<float> listTime;
    // The offer on show, if any: its place in those lists and its seconds left.
    LevelOffer* levelOfferPackage = nullptr;
    int indexSelected = 0;
    float restTime = -1.0f;

    // In the menu, finds the running offers; elsewhere, starts one if the current level calls for it.
    void ShowOffer();
    void CheckShowOffer(int level);
    // Only the menu lists the running offers.
    void CheckListIndex();
    // Finishes and drops the offers whose time is up.
    void CheckTimeOffer();
    // Refreshes the running offers' prices.
    void SetInfoPackOffer();
    void SelectItem();
    // Stores the offer's countdown as running from now.
    static void Rebase(int id, float secondsLeft);

    void BuyPackage();
    static void BuySuccessLevelOffer();

    static OFFER_STATE GetOfferActived(int id);
    static void SetOfferActived(int id, OFFER_STATE state);

    void OnCreate() override;

private:
    void ShowContent();
};

}  // namespace morvane
