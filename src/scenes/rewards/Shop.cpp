// The shop: its pages of offers, the window that leads to them, and the way in from the energy refill.

#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "rewards/UIItemControl.h"
#include "rewards/UIListItem.h"
#include "rewards/shop/RecommendControl.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"
#include "scenes/tutorial/Translated.h"
#include "ui/Showing.h"
#include "ui/skin/TabBar.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kCardSize{222, 250};
constexpr Vec2 kBuySize{170, 50};
// With a card 250 high and a button 50 high, the button covers y from -111 to -61 and leaves 14
// below it.
constexpr Vec2 kBuyAt{0, -86};
// Lowers a page's grid to clear the tabs at y 254: the upper cards then end at 130 - 40 + 125 =
// 215.
constexpr float kGridY = -40;

using Handler = void (UIListItem::*)(int);

// Lights the tab of whichever page is open, and shows the combo offers while none is.
class ShopTabs final : public Component {
public:
    // In the order of the tabs, since a page's index here is used as the index of its tab. The
    // combo page stays out of the list.
    std::vector<Ref<SceneObject>> pages;
    Ref<SceneObject> combo;

    // Looks at which page is shown instead of listening to clicks, because both the window and the
    // menu hold these pages and either can switch them.
    void OnAnimate() override {
        const auto open = std::ranges::find_if(pages, IsShown);
        // When no page is shown the search stops at the end, and that index is the combo tab's:
        // with four pages, 4. Adding a page without a tab in the same place would shift this.
        Object().Get<TabBar>().Select(static_cast<int>(open - pages.begin()));
        SetShown(combo, open == pages.end());
    }
};

// One of two by two.
Vec2 GridPlace(int place) {
    // Places 0 to 3 run left to right, upper row first: place 1 is (116, 130), place 2 is (-116,
    // -130). Cards of 222 by 250 are left with gaps of 10 both ways. A place of 4 or more would
    // land on the lower row again, over another card.
    return {place % 2 == 0 ? -116 : 116, place < 2 ? 130 : -130};
}

// Lays out what the pack and video cards have in common and leaves the note and the button to the
// caller. The glow goes in before the picture, to lie behind it.
SceneObject& AddCard(SceneObject& grid, Vec2 at, std::string_view title, Sprite picture, Color glow,
                     Sprite plate = "ui/panel") {
    SceneObject& card = skin::Panel(grid, "card", at, kCardSize, plate);
    AddGlow(card, {0, 26}, 190, glow);
    skin::Icon(card, "picture", picture, {0, 26}, 104);
    skin::Label(card, "title", title, {0, 98}, {.size = 22, .width = 196});
    return card;
}

// Sits between the picture, which ends at y -26, and the button, which begins at -61. The text is
// returned so that a caller can keep it and change it later.
Text& AddNote(SceneObject& card, std::string name, std::string_view note) {
    return skin::Label(card, std::move(name), note, {0, -42},
                       {.size = 17, .color = skin::kMuted, .width = 196});
}

// The handler is a pointer to a member, so one function wires energy, gold, items and crafts
// alike. It and the id are copied into the callback, while the list is held by reference and must
// live as long as the button can be pressed.
void Sells(Button& button, UIListItem& lists, Handler handler, int id) {
    button.clicked.Connect(&lists, [&lists, handler, id] { (lists.*handler)(id); });
}

// The button starts with no caption. Its pack, face and caption go into packButtons, through which
// the list can set price and look. The pack's address is stored, so pass the catalogue's own entry
// and not a local copy, which would leave a dangling pointer.
void AddBuyButton(SceneObject& card, std::string name, UIListItem& lists, const catalogue::Pack& pack,
                  Handler handler, int id) {
    Button& button = skin::PriceButton(card, std::move(name), "ui/crystal", "", kBuyAt, kBuySize);
    lists.packButtons.push_back({&pack, skin::Face(button), skin::Caption(button)});
    Sells(button, lists, handler, id);
}

// Title and amount are joined here: 5 of "ENERGY" reads "5 ENERGY". The button has a fixed caption
// and is not put into packButtons, so it takes no part in what is done to the priced ones.
void AddVideoCard(SceneObject& grid, Vec2 at, std::string_view goods, Sprite picture, UIListItem& lists,
                  const catalogue::Video& video, Handler handler) {
    SceneObject& card = AddCard(grid, at, fmt::format("{} {}", video.goods.amount, goods), picture,
                                skin::kGold, "ui/panel_gold");
    AddNote(card, "note", "Watch a video");
    Sells(skin::PriceButton(card, "buyVideo", "ui/video", "FREE", kBuyAt, kBuySize, "ui/button_blue"), lists,
          handler, video.id);
}

// Pictures, button names and stock fields are matched to the catalogue's items by position alone.
// Reordering kItems means reordering these arrays, and a fifth item would read past the end of two
// of them.
void AddBoosters(SceneObject& grid, UIListItem& lists) {
    constexpr std::array kPictures{"icons/missiles", "icons/crews", "icons/shields", "icons/double_gold"};
    constexpr std::array kButtons{"buyRocket", "buySupport", "buyShield", "buyX2Gold"};
    const std::array stocks{&lists.totalRocket, &lists.totalSupport, &lists.totalShield};
    for (int place = 0; const catalogue::Pack& pack : catalogue::kItems) {
        SceneObject& card = AddCard(grid, GridPlace(place), pack.receipt, kPictures[place], skin::kBlue);
        Text& note = AddNote(card, "note", "Battles pay double gold");
        // The first three notes are handed to the list as its stock texts. The item at place 3 has
        // no stock field and keeps the sentence about double gold.
        if (place < std::ssize(stocks)) *stocks[place] = note;
        // Places count from 0 but ids from 1, so the item at place 0 is bought with id 1.
        AddBuyButton(card, kButtons[place], lists, pack, &UIListItem::BuyItemClick, place + 1);
        ++place;
    }
}

// Runs twice, for the item page and for the energy page, so each energy pack has two buttons and
// two entries in packButtons.
void AddEnergyPacks(SceneObject& grid, UIListItem& lists) {
    AddVideoCard(grid, GridPlace(0), "ENERGY", "icons/energy_2", lists, catalogue::kEnergyVideo,
                 &UIListItem::BuyEnergyClicks);
    // The video holds place 0, which lets one number serve as place, picture and id: pack 1 stands
    // at the upper right with icons/energy_1 and buyEnergy1. The grid has room for three packs
    // after the video.
    for (int id = 1; const catalogue::Pack& pack : catalogue::kEnergy) {
        SceneObject& card =
            AddCard(grid, GridPlace(id), pack.receipt, fmt::format("icons/energy_{}", id), skin::kGreen);
        AddBuyButton(card, fmt::format("buyEnergy{}", id), lists, pack, &UIListItem::BuyEnergyClicks, id);
        ++id;
    }
}

void AddGoldPacks(SceneObject& grid, UIListItem& lists) {
    AddVideoCard(grid, GridPlace(0), "GOLD", "icons/gold_1", lists, catalogue::kGoldVideo,
                 &UIListItem::BuyGoldClick);
    for (int id = 1; const catalogue::Pack& pack : catalogue::kGold) {
        SceneObject& card =
            AddCard(grid, GridPlace(id), pack.receipt, fmt::format("icons/gold_{}", id), skin::kAmber);
        // Named by price and not by id: a fullPrice of 100 would give "buy100". The id passed to
        // the handler still counts from 1.
        AddBuyButton(card, fmt::format("buy{}", pack.fullPrice), lists, pack, &UIListItem::BuyGoldClick, id);
        ++id;
    }
}

// Crystals are not sold here, so the page has one video card and adds nothing to packButtons.
void AddCrystals(SceneObject& page, UIListItem& lists) {
    skin::Halo(page, {0, 60}, 460, skin::kCyan);
    SceneObject& large = skin::Group(page, "offer", {0, 40});
    // Enlarges the card to about 289 by 325. Around y 40 it ends near -122, which leaves room for
    // the hint at -210.
    large.SetScale(1.3f);
    AddVideoCard(large, {}, "CRYSTALS", "icons/crystal_3", lists, catalogue::kCrystalVideo,
                 &UIListItem::BuyCrystalClick);
    skin::Label(page, "hint", "Crystals also come from battles, missions,\nawards and the lucky wheel.",
                {0, -210}, {.color = skin::kMuted, .width = 420, .lines = 2});
}

// Unlike the packs, these are priced in gold and the price is written at once. The index says
// which craft it is, for picture, name and ownership; the id is what the handler gets.
void AddCraftOffers(SceneObject& page, UIListItem& lists) {
    for (float y = 90; const catalogue::Craft& offer : catalogue::kCraft) {
        SceneObject& card = skin::Panel(page, "card", {0, y}, {454, 250}, "ui/panel_gold");
        skin::Halo(card, {-112, 0}, 230);
        skin::Icon(card, "picture", PictureOf({Good::Craft, 1, offer.index}), {-112, 0}, 170);
        skin::Label(card, "name", CraftName(offer.index), {108, 70},
                    {.size = 32, .color = skin::kGold, .width = 200});
        skin::Label(card, "note", "Unlock it at once,\nwith no cards", {108, 10}, {.width = 200, .lines = 2});
        Button& buy = skin::PriceButton(card, fmt::format("buyOffer{}", offer.id), "ui/gold",
                                        std::to_string(offer.price), {108, -70}, {184, 54});
        Sells(buy, lists, &UIListItem::BuyOfferClick, offer.id);
        // The button and the OWNED mark occupy the same spot. Both are handed over with the
        // craft's index, so that the list can show one in place of the other.
        lists.craftButtons.push_back(
            {offer.index, buy.Object(), AddDoneMark(card, "owned", "OWNED", {108, -70})});
        // A card is 250 high, so a step of 260 leaves a gap of 10: the first stands at y 90, the
        // second at -170.
        y -= 260;
    }
}

Button& AddWayBack(SceneObject& page, std::string name) {
    return skin::IconButton(page, std::move(name), "ui/back", {-206, 314});
}

// Returns the item page's list.
ScrollView& AddPages(MenuStage& stage, UIItemControl& window) {
    MenuEventListener& menu = stage.menu;
    auto shop = skin::Page(stage.pages, "bgShop", "SHOP", skin::Close::None);
    // Window and menu each keep a reference to the same page, here and for the pages below, so a
    // change made through one is seen by the other.
    window.bgShop = menu.bgShop = shop.object;
    auto& lists = shop.object.Add<UIListItem>();
    lists.enableBtn = "ui/button_green";
    lists.disableBtn = "ui/button_grey";
    // Pages begin hidden. They lie over one another in the same body, and would all be drawn
    // together otherwise.
    const auto page = [&](std::string name) -> SceneObject& {
        return skin::Hidden(skin::Group(shop.body, std::move(name)));
    };

    window.listItem = menu.listItem = page("listItem");
    window.ClosePopup1 = AddWayBack(*menu.listItem, "ClosePopup1");
    ScrollView& items = skin::ScrollList(*menu.listItem, "slideItemContent", {0, -88}, {480, 624}, 10);
    Translated(skin::Label(*items.content, "blurb", "The perfect power-up, just when you need it!", {},
                           {.size = 18, .color = skin::kCyan, .width = 440, .lines = 2}),
               TextId::PowerUp);
    // The group's height tells the scrolling list how much room to give: two rows of 250 and the
    // gap of 10 make 510.
    AddBoosters(skin::Group(*items.content, "boosters", {}, {480, 510}), lists);
    AddEnergyPacks(skin::Group(*items.content, "energy", {}, {480, 520}), lists);

    window.listEnergy = menu.listEnergy = page("listEnergy");
    menu.btnCloseEnergy = AddWayBack(*menu.listEnergy, "btnCloseEnergy");
    AddEnergyPacks(skin::Group(*menu.listEnergy, "packs", {0, kGridY}), lists);

    window.listGold = menu.listGold = page("listGold");
    window.ClosePopup2 = menu.btnCloseGold = AddWayBack(*menu.listGold, "btnCloseGold");
    AddGoldPacks(skin::Group(*menu.listGold, "packs", {0, kGridY}), lists);

    window.listCrystal = menu.listCrystal = page("listCrystal");
    window.ClosePopup3 = menu.btnCloseCrytal = AddWayBack(*menu.listCrystal, "btnCloseCrytal");
    AddCrystals(*menu.listCrystal, lists);

    SceneObject& combo = page("listCombo");
    // The combo page is stored in neither the window nor the menu, so its way back is connected on
    // the spot. The other back buttons are handed over as fields.
    AddWayBack(combo, "closeCombo").clicked.Connect(&window, &UIItemControl::CloseCombo);
    AddCraftOffers(combo, lists);

    const auto tabs =
        skin::Tabs(shop.body, "shopTab", {"ITEMS", "ENERGY", "GOLD", "CRYSTAL", "COMBO"}, {0, 254}, 464);
    tabs[0]->clicked.Connect(&window, &UIItemControl::ItemClick);
    // Energy alone goes through the menu; the other four tabs call the window.
    tabs[1]->clicked.Connect(&menu, &MenuEventListener::EnergyClick);
    tabs[2]->clicked.Connect(&window, &UIItemControl::GoldClick);
    tabs[3]->clicked.Connect(&window, &UIItemControl::CrystalClick);
    tabs[4]->clicked.Connect(&window, &UIItemControl::ComboClick);
    // Must be added to the tabs' parent, because ShopTabs looks for the TabBar on its own object.
    auto& follower = tabs[0]->Object().Parent()->Add<ShopTabs>();
    follower.pages = {menu.listItem, menu.listEnergy, menu.listGold, menu.listCrystal};
    follower.combo = combo;
    return items;
}

Animator& AddWindowTab(SceneObject& body, std::string name, int place, std::string_view title, Sprite picture,
                       Callback<> open) {
    // Squeezes the grid for tabs 198 high: the rows move from 130 and -130 to 114 and -94, which
    // are 208 apart and keep the gap of 10.
    const Vec2 at = GridPlace(place) * Vec2(1, 0.8f) + Vec2(0, 10);
    Button& tab = skin::Pressable(skin::Picture(body, std::move(name), "ui/panel", at, {222, 198}));
    AddGlow(tab.Object(), {0, 20}, 190, skin::kBlue);
    skin::Icon(tab.Object(), "picture", picture, {0, 20}, 112);
    skin::Label(tab.Object(), "caption", title, {0, -66}, {.size = 26});
    tab.clicked.Connect(std::move(open));
    return tab.Object()
        .Add<Animator>()
        .AddState("ShopTabIdie", [](SceneObject& object) { tween::ScaleTo(object, 1.0f, {.time = 0.2f}); })
        .AddState("ShopTabMove", [](SceneObject& object) { tween::ScaleTo(object, 1.04f, {.time = 0.2f}); });
}

UIItemControl& AddWindow(MenuStage& stage) {
    auto page = skin::Page(stage.pages, "itemCanvas", "SHOP", skin::Close::Wired);
    page.object.SetActive(true);
    page.back->clicked.Connect(&stage.menu, &MenuEventListener::Back2Click);
    stage.menu.itemCanvas = page.object;
    auto& window = page.object.Add<UIItemControl>();
    window.surface = page.object.Add<Control>();
    window.textShop = page.title.Object();

    SceneObject& body = page.body;
    window.totalRocket = skin::Counter(body, "totalRocket", "ui/missile", {-154, 252}, 144);
    window.totalSupport = skin::Counter(body, "totalSupport", "ui/crew", {0, 252}, 144);
    window.totalShield = skin::Counter(body, "totalShield", "ui/shield", {154, 252}, 144);
    window.animItemBtn =
        AddWindowTab(body, "itemBtn", 0, "ITEMS", "icons/missiles", {&window, &UIItemControl::ItemClick});
    window.animGoldBtn =
        AddWindowTab(body, "goldBtn", 1, "GOLD", "icons/gold_3", {&window, &UIItemControl::GoldClick});
    window.animCrystalBtn = AddWindowTab(body, "crystalsBtn", 2, "CRYSTAL", "icons/crystal_3",
                                         {&window, &UIItemControl::CrystalClick});
    window.animComboBtn =
        AddWindowTab(body, "comboBtn", 3, "COMBO", "icons/offer", {&window, &UIItemControl::ComboClick});

    SceneObject& free = skin::Panel(body, "free", {0, -256}, {454, 100}, "ui/panel_gold");
    skin::Icon(free, "picture", "icons/crystal_1", {-176, 0}, 72);
    Translated(skin::Label(free, "offer", "Watch an advert to get 2 crystals", {-132, 0},
                           {.align = Align::Left, .width = 190, .lines = 2}),
               TextId::AdvertCrystals);
    skin::PriceButton(free, "freeBtn", "ui/video", "FREE", {138, 0}, {140, 52}, "ui/button_blue")
        .clicked.Connect(&window, &UIItemControl::FreeClick);
    return window;
}

}  // namespace

void AddShop(MenuStage& stage) {
    // The window is built first, as the argument of AddPages, which needs it for its fields and
    // handlers. The item page's list comes back for the recommendation popup below.
    ScrollView& items = AddPages(stage, AddWindow(stage));

    // The popup and its buttons come ready made in the stage; only the control and its connections
    // are added here.
    auto& recommend = stage.menu.popupRecommend->Add<RecommendControl>();
    recommend.popup = stage.menu.popupRecommend;
    recommend.btnClose = stage.recommendClose;
    recommend.slideItemContent = items;
    recommend.newTag = stage.recommendNew;
    recommend.greyOvelay = stage.recommendCover;
    stage.recommendShop->clicked.Connect(&recommend, &RecommendControl::OpenShop);
    stage.recommendVideo->clicked.Connect(&recommend, &RecommendControl::OpenVideo);
}

}  // namespace morvane::scenes
