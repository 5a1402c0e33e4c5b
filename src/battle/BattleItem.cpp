/*
 * Keeps an item's stock, its stored copy, its count of uses and its button's label in step.
 * BooksOf picks them by kind, as references into Constants and the header, so that Add and Spend
 * are written once for all the items.
 */
#include "battle/BattleItem.h"

#include "battle/UITextControl.h"
#include "core/Constants.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

struct Books {
    std::string_view name;
    SecuredInt& stock;
    void (*store)(int);
    SecuredInt& uses;
    Text& label;
};

// The battle's header must exist by now. A kind other than missile or crew gets the shield's
// books.
Books BooksOf(BattleItem::Kind kind) {
    using C = Constants;
    const UITextControl& header = *UITextControl::instance;
    switch (kind) {
        case BattleItem::kMissile:
            return {"MISSILE", C::totalRocketClick, C::SetRocket, C::useRocket, *header.rocketTxt};
        case BattleItem::kCrew:
            return {"GALACTIC CREW", C::totalSupportClick, C::SetSupport, C::useSupport, *header.supportTxt};
        default: return {"SHIELD", C::totalShieldClick, C::SetShield, C::useShield, *header.shieldTxt};
    }
}

}  // namespace

std::string_view BattleItem::Name() const {
    return BooksOf(kind_).name;
}

void BattleItem::Add(int amount) const {
    const Books books = BooksOf(kind_);
    books.stock += amount;
    books.store(books.stock);
    books.label.SetNumber(books.stock);
}

bool BattleItem::Spend(bool inUse) const {
    const Books books = BooksOf(kind_);
    // The empty stock is checked before use or pause, so the offer to buy appears even while the
    // last one is still at work.
    if (books.stock <= 0) {
        Constants::buyMoreItem = kind_;
        UITextControl::instance->popupEnoughItem->SetActive(true);
        return false;
    }
    if (inUse || Constants::isGamePaused) return false;
    Add(-1);
    ++books.uses;
    return true;
}

}  // namespace morvane
