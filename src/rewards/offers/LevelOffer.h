#pragma once

#include <string>

namespace morvane {

// The offers' ids, which their stored keys end in.
enum PACK_ID : int { PHOENIX1 = 3, DARK1 = 4 };

// A craft that is offered for gold, for a time, once the player has played a certain level.
class LevelOffer {
public:
    virtual ~LevelOffer() = default;

    const int id;
    const int level;
    const int craft;  // Its index.
    const int cost;

    std::string namePackage, infoPackage, pricePackage;
    float time = 0.0f;  // How long it runs, in seconds.

    void GetPricePackage() { pricePackage = std::to_string(cost); }
    void BuyPackageId() const;
    // Hands the craft over.
    void ResultDailyOffer() const;

protected:
    LevelOffer(int packId, int atLevel, int craftIndex, int gold)
        : id(packId), level(atLevel), craft(craftIndex), cost(gold) {}

    virtual void ReportGoldShort() const = 0;
};

class PackPhoenix1 final : public LevelOffer {
public:
    static constexpr PACK_ID kId = PHOENIX1;

    PackPhoenix1();

private:
    void ReportGoldShort() const override;
};

class PackDark1 final : public LevelOffer {
public:
    static constexpr PACK_ID kId = DARK1;

    PackDark1();

private:
    void ReportGoldShort() const override;
};

}  // namespace morvane
