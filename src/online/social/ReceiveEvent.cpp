/*
 * Offers the online gifts in turn and pays them. OnUpdate compares ParaSocial's count with the
 * current gift's wait and marks the gift as due; btRcveiveGift notes the claim and shows an
 * advert, whose callback, mmmGetAdsFull, pays. Payment needs due_, the gift on offer, to equal
 * claimed_, the one asked for.
 */
#include "online/social/ReceiveEvent.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "online/ParaSocial.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "rewards/DailyMissionController.h"
#include "rewards/UIListItem.h"
#include "services/adverts/KESHAppLovin.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// One gift index looks up both tables, so they must be equally long.
static_assert(std::size(ReceiveEvent::kGifts) == ParaSocial::TIME_GIFT.size());

// How long a finished cycle keeps its marks.
constexpr float kFullCycleSeconds = 2.0f;

void Pay(const OnlineGift& gift) {
    if (gift.gold > 0) Constants::AddCoin(gift.gold);
    Constants::AddCrystal(gift.crystals);
    Constants::AddEnergy(gift.energy);
    ShowMessage("MESSAGE", gift.message);

    MenuEventListener* menu = MenuEventListener::instance.Get();
    // The gift is already paid here, so without a menu only the refresh of its counters is
    // skipped.
    if (!menu) return;
    if (gift.energy > 0) menu->UpdateTxtCounter(0);
    if (UIListItem::instance && menu->itemCanvas->Active()) UIListItem::instance->CheckEnableButton();
    menu->UpdateText();
}

}  // namespace

void ReceiveEvent::OnStart() {
    mIns = this;
    ParaSocial::processCountTime = true;
    gift->clicked.Connect(this, &ReceiveEvent::OpenGiftClick);
    btnClose->clicked.Connect(this, &ReceiveEvent::ClosePopup);
    ShowFirst(bgReceived, ParaSocial::giftNumberOfTime);
}

void ReceiveEvent::OnUpdate() {
    const int index = ParaSocial::giftNumberOfTime;
    if (ParaSocial::timeCountNow >= static_cast<float>(ParaSocial::TIME_GIFT.at(index))) {
        // Setting the count back keeps this branch from running again in the next frame.
        ParaSocial::timeCountNow = 0.0f;
        ParaSocial::sendGift = true;
        ParaSocial::processCountTime = false;
        due_ = index;
        ShowDue(index, true);
    }
    // Said anew each frame, since an animator forgets it while another view hides the button.
    gift->Object().Get<Animator>().SetBool("isGift", due_.has_value());
}

void ReceiveEvent::OpenGiftClick() {
    PlayClick();
    panelOnlineGift->SetActive(true);
}

void ReceiveEvent::ClosePopup() {
    PlayClick();
    panelOnlineGift->SetActive(false);
}

void ReceiveEvent::btRcveiveGift(int idGift) {
    PlayClick();
    // The advert's callback carries no argument, so the claim has to be stored before the advert
    // starts.
    claimed_ = idGift;
    // Without the advert service the gift is paid at once.
    if (!KESHAppLovin::mIns) return mmmGetAdsFull();
    KESHAppLovin::mIns->mmmIntertitialShow({this, &ReceiveEvent::mmmGetAdsFull});
}

void ReceiveEvent::mmmGetAdsFull() {
    // Stops a claim on a gift that isn't due, and a second call for one already paid, since due_
    // is emptied before the payment.
    if (due_ != claimed_) return;
    due_.reset();
    ParaSocial::hasReceiveGift = true;
    Pay(kGifts[claimed_]);

    ShowDue(claimed_, false);
    // Indexes count from 0, so claiming gift 2 leaves three marks.
    ShowFirst(bgReceived, claimed_ + 1);
    // After the last gift the full row of marks stays for a moment, then all are cleared.
    if (claimed_ == ParaSocial::NUMBER_GIFT) After(kFullCycleSeconds, [this] { ShowFirst(bgReceived, 0); });

    ++Constants::onlineGiftOpenedToday;
    RefreshDailyMissions();
}

void ReceiveEvent::ShowDue(int index, bool due) {
    btGift.at(index)->Object().SetActive(due);
    itemGift.at(index)->sprite = due ? bgReceive : bgUnreceive;
}

}  // namespace morvane
