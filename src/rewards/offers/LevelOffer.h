#pragma once

#include <string>

namespace morvane {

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

protected:
    LevelOffer(int packId, int atLevel, int craftIndex, int gold)
        : id(packId), level(atLevel), craft(craftIndex), cost(gold) {}

    virtual void ReportGoldShort() const = 0;
};

class PackPhoenix1 final : public LevelOffer {
public:
    static constexpr int PACK_ID = 3;

    PackPhoenix1();

private:
    void ReportGoldShort() const override;
};

class PackDark1 final : public LevelOffer {
public:
    static constexpr int PACK_ID = 4;

    PackDark1();

private:
    void ReportGoldShort() const override;
};

}  // namespace morvane
