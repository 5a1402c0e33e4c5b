#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"
#include "rewards/GiftCodeModel.h"
#include "services/promotion/PromotionRecords.h"

namespace morvane {

struct DataPlayModel;

// The values that a remote source could supply, each read from the settings with a default; the day's
// free gift views; and the gift codes.
class FIRhelper final : public Component {
public:
    static inline Ref<FIRhelper> Instance;

    int levelShowAds = 3;
    int isShowadsGift = 1;
    int countShowGiftRcvCrystal = 10;  // free gift views a day
    int isShowGiftCode = 0;
    int stateShowEvent = 0;
    int dtshowads = 60000;
    int delLevelshowads = 1;
    std::string memlinkdataplay;  // where recorded plays are downloaded from; empty for nowhere
    std::vector<OtherGameModel> listOtherGame;
    std::vector<GiftCodeModel> listGiftCode;  // the valid codes; nothing supplies any
    std::vector<GiftCodeModel> listGiftCodeReceive;
    std::vector<EventModel> listEvent;

    static std::int64_t systemCurrentMiliseconds() { return Clock::NowMilliseconds(); }

    // The free gift views left today.
    int checkCountShowGiftRcvCrystal() const;
    void subCountShowGiftRcvCrystal() const;

    // The gift of a valid code that wasn't received before; it counts as received from then on.
    std::optional<GiftCodeModel> checkGiftCode(std::string_view code);
    void addListGiftRcv(const GiftCodeModel& gift);
    void getDataGiftCode();

    void splitlistothergame(std::string_view text);
    // The leading ints of a comma-separated list.
    static std::vector<int> initStepSHowAds(std::string_view text);

    // Where a finished match would be handed to a remote source. There is none, so nothing is sent.
    void postData(const DataPlayModel& /*play*/) const {}
    void downloadDataplay();

    void OnCreate() override;
};

}  // namespace morvane
