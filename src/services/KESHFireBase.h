#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Analytics;

// Logs the game's analytics events. Each is named "KESH" and has one parameter.
class KESHFireBase final : public Component {
public:
    static inline Ref<KESHFireBase> mIns;

    // The service, once it has reported that it can work. Events are handed over either way.
    Analytics* app = nullptr;

    // These three raise a stored counter and send its new value.
    static void runAdsRewards();
    static void runAdsIntertitials();
    static void runLevelPass(int level);
    static void runKESHRateStar(int stars);

    void OnCreate() override;

private:
    void OnChecked(const std::string& problem);
};

}  // namespace morvane
