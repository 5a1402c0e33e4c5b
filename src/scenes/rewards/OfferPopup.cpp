/*
 * Sets up the limited offers in two halves. DescribeOffers fills the offer controller with packs
 * and their texts, and AddOfferPopup builds the dialog for them, with two pages, arrows to turn
 * them, a countdown and a buy button. Page texts and price start empty, and the popup's controller
 * holds the widgets.
 */
#include "scenes/rewards/OfferPopup.h"

#include "core/Duration.h"
#include "rewards/offers/PopupOfferController.h"
#include "rewards/offers/ScrollSnapRectOffer.h"
#include "rewards/offers/UIPopupOfferController.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/shared/FleetPictures.h"

namespace morvane::scenes {
namespace {

// Has to agree with the number of packs that DescribeOffers adds.
constexpr int kPages = 2;
constexpr float kOfferSeconds = 12.0f * kSecondsPerHour;

template <class Pack>
void Describe(PopupOfferController& offers, std::string_view name, std::string_view info) {
    // The pack is owned by the slot of its own id. Storing a new pack there frees the old one, so
    // a reference to a pack doesn't outlast a second call.
    LevelOffer& offer = *(offers.levelOffer[Pack::kId] = std::make_unique<Pack>());
    offer.namePackage = name;
    offer.infoPackage = info;
    offer.time = kOfferSeconds;
}

ItemLevelOffer AddPage(SceneObject& content) {
    SceneObject& page = skin::Group(content, "page");
    skin::Halo(page, {0, 20}, 300);
    skin::Ambience(page, "twinkle", {0, 20});
    return {.txtName =
                skin::Label(page, "txtName", "", {0, 152}, {.size = 38, .color = skin::kGold, .width = 360}),
            .txtInfo = skin::Label(page, "txtInfo", "", {0, -134}, {.width = 360, .lines = 2}),
            .picture = skin::Icon(page, "picture", "fleet/craft11", {0, 16}, 192)};
}

}  // namespace

void DescribeOffers(PopupOfferController& offers) {
    Describe<PackPhoenix1>(offers, "PHOENIX",
                           "The fleet's firebird, yours at once.\nNo cards and no crystals needed.");
    Describe<PackDark1>(offers, "DARK BUSTER",
                        "Built for the last battles of the war.\nNo cards and no crystals needed.");
}

UIPopupOfferController& AddOfferPopup(SceneObject& layer) {
    // The controller has an object of its own beside the dialog, so it stays active while the
    // dialog is hidden.
    auto& popup = layer.AddChild("offerController").Add<UIPopupOfferController>();
    auto dialog =
        skin::Dialog(layer, "popupOffer", "LIMITED OFFER", {.size = {430, 550}, .close = skin::Close::Wired});
    popup.other = dialog.object;
    popup.craftPictures = CraftPictures();
    dialog.close->clicked.Connect(&popup, &UIPopupOfferController::CloseOffer);

    auto& view = skin::Group(dialog.body, "offerPages", {0, 30}, {390, 366}).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = skin::Group(view.Object(), "content");
    for (int page = 0; page < kPages; ++page) popup.pages.push_back(AddPage(*view.content));
    popup.scroller = view.Object().Add<ScrollSnapRectOffer>();
    // The arrows belong to the dialog's body, so they stay put while the pages scroll. Their
    // height of 46 is the view's 30 plus the picture's 16, level with the craft.
    popup.scroller->prevButton =
        skin::Pressable(skin::Icon(dialog.body, "prevOffer", "ui/arrow_left", {-172, 46}, 64));
    popup.scroller->nextButton =
        skin::Pressable(skin::Icon(dialog.body, "nextOffer", "ui/arrow_right", {172, 46}, 64));

    popup.txtTime = skin::Counter(dialog.body, "txtTime", "ui/clock", {0, -180}, 160);
    popup.btnBuy =
        skin::PriceButton(dialog.footer, "buyPack", "ui/gold", "", {}, {220, 58}, "ui/button_amber");
    popup.btnBuy->clicked.Connect(&popup, &UIPopupOfferController::BuyPack);
    popup.txtPrice = skin::Caption(*popup.btnBuy);
    popup.ownedMark = AddDoneMark(dialog.footer, "owned", "OWNED");
    return popup;
}

}  // namespace morvane::scenes
