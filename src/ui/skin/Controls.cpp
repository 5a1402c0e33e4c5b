/*
 * Assembles buttons, tabs, switches, inputs, bars and counters from the pictures, icons and labels
 * of Basics. A button is a picture made pressable, whose children are named "caption" and "icon";
 * Caption and IconOf find them again by those names, so renaming a child breaks the lookup.
 * PrimaryButton and PriceButton start from Button and then adjust its parts. CurrencyBar likewise
 * builds plain counters first and turns them into buttons only when asked.
 */
#include "ui/skin/Controls.h"

#include "platform/audio/Audio.h"
#include "ui/skin/TabBar.h"

namespace morvane::skin {
namespace {

constexpr float kCaptionMargin = 10.0f;
constexpr float kTabHeight = 44.0f;
constexpr float kTabGap = 4.0f;
constexpr float kCounterHeight = 36.0f;

morvane::Button& Plate(SceneObject& parent, std::string name, Sprite face, Vec2 at, Vec2 size) {
    return Pressable(Picture(parent, std::move(name), face, at, size));
}

// Takes 44 per cent of the height, rounded and held between 16 and 40: a height of 52 gives 22.88,
// and so 23.
float CaptionSize(Vec2 buttonSize) {
    return std::clamp(std::round(buttonSize.y * 0.44f), 16.0f, 40.0f);
}

// The button must have a part of this name: one from IconButton has an "icon" but no "caption".
SceneObject& Part(const morvane::Button& button, std::string_view name) {
    return *Ref<SceneObject>(button.Object().Find(name));
}

// Turns a counter of the currency bar into the way to its shop page.
morvane::Button& AddPlus(Text& amount, std::string name) {
    // Relies on the layout Counter makes, with the amount's label directly inside the pill.
    SceneObject& pill = *amount.Object().Parent();
    pill.SetName(std::move(name));
    const float right = pill.Get<Rect>().Bounds().max.x;
    // The plus is 32 wide, so a centre 16 in from the right edge puts it flush with that edge.
    SceneObject& plus = Icon(pill, "plus", "ui/button_green", {right - 16, 0}, 32).Object();
    plus.Get<Image>().keepAspect = false;
    Icon(plus, "glyph", "ui/plus", {}, 20);

    auto& room = amount.Object().Get<Rect>();
    // Narrowing by 24 and moving left by 12 keeps the label's left edge in place. For a counter
    // 166 wide, the label goes from -47 to 73 before, and from -47 to 49 after, clear of the plus
    // that starts at 51.
    room.SetSize(room.Size() - Vec2(24, 0));
    amount.Object().SetLocalPosition(amount.Object().LocalPosition() - Vec2(12, 0));
    return Pressable(pill.Get<Image>());
}

}  // namespace

morvane::Button& PrimaryButton(SceneObject& parent, std::string name, std::string_view caption, Vec2 at,
                               Vec2 size) {
    auto& button = Button(parent, std::move(name), caption, at, size, "ui/button_amber");
    Caption(button).style.outlineColor = Color::Rgb(0x6b2f00);
    return button;
}

morvane::Button& Button(SceneObject& parent, std::string name, std::string_view caption, Vec2 at, Vec2 size,
                        Sprite face) {
    auto& button = Plate(parent, std::move(name), face, at, size);
    Face(button).disabledSprite = "ui/button_grey";
    Label(button.Object(), "caption", caption, {0, 1},
          {.size = CaptionSize(size), .width = size.x - 2 * kCaptionMargin});
    return button;
}

morvane::Button& PriceButton(SceneObject& parent, std::string name, Sprite icon, std::string_view price,
                             Vec2 at, Vec2 size, Sprite face) {
    const float side = std::min(size.y * 0.62f, 40.0f);
    auto& button = Button(parent, std::move(name), price, at, size, face);
    // Puts the icon's left edge one margin inside the button. With a width of 150 and a side of
    // 40, x is 10 + (40 - 150) / 2 = -45, so the icon covers -65 to -25.
    Icon(button.Object(), "icon", icon, {kCaptionMargin + (side - size.x) / 2, 1}, side);
    SceneObject& caption = Caption(button).Object();
    // Moving by half the icon's side and narrowing by the whole of it keeps the caption's right
    // edge still. In the same example it covers -25 to 65, starting where the icon ends.
    caption.SetLocalPosition({side / 2, 1});
    caption.Get<Rect>().SetSize(caption.Get<Rect>().Size() - Vec2(side, 0));
    return button;
}

morvane::Button& IconButton(SceneObject& parent, std::string name, Sprite glyph, Vec2 at, float side,
                            Sprite face) {
    auto& button = Plate(parent, std::move(name), face, at, Vec2(side));
    Icon(button.Object(), "icon", glyph, {}, side * 0.56f);
    return button;
}

morvane::Button& TileButton(SceneObject& parent, std::string name, Sprite icon, std::string_view caption,
                            Vec2 at) {
    auto& button = Plate(parent, std::move(name), "ui/tile", at, Vec2(60));
    Icon(button.Object(), "icon", icon, {0, 2}, 52);
    Label(button.Object(), "caption", caption, {0, -37}, {.size = 15, .width = 80});
    return button;
}

morvane::Button& Pressable(Image& image) {
    // Picture switches this off, and a button has to catch the presses itself.
    image.blocksPointer = true;
    return image.Object().Add<morvane::Button>();
}

Image& Face(const morvane::Button& button) {
    return button.Object().Get<Image>();
}

Text& Caption(const morvane::Button& button) {
    return Part(button, "caption").Get<Text>();
}

Image& IconOf(const morvane::Button& button) {
    return Part(button, "icon").Get<Image>();
}

std::vector<Ref<morvane::Button>> Tabs(SceneObject& parent, std::string name,
                                       std::initializer_list<std::string_view> captions, Vec2 at,
                                       float width) {
    // The name is copied, not moved, because the loop still builds the tabs' names from it.
    auto& bar = Row(parent, name, at, kTabGap).Add<TabBar>();
    // One gap fewer than there are tabs has to fit, hence the gap added before dividing. Three
    // tabs in a width of 296 get 300 / 3 - 4 = 96 each, and 3 * 96 + 2 * 4 is 296 again.
    const Vec2 size{(width + kTabGap) / static_cast<float>(captions.size()) - kTabGap, kTabHeight};
    std::vector<Ref<morvane::Button>> tabs;
    for (const std::string_view caption : captions) {
        const int index = static_cast<int>(tabs.size());
        auto& tab = Button(bar.Object(), name + std::to_string(index), caption, {}, size, "ui/tab_off");
        tab.clicked.Connect(&bar, [&bar, index] { bar.Select(index); });
        tabs.emplace_back(tab);
    }
    // Comes after the loop, when the tabs exist to be selected.
    bar.Select(0);
    return tabs;
}

morvane::Toggle& Toggle(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& object = Group(parent, std::move(name), at, {80, 48});
    auto& toggle = object.Add<morvane::Toggle>();
    toggle.SetLooks(Picture(object, "on", "ui/toggle_on").Object(),
                    Picture(object, "off", "ui/toggle_off").Object());
    toggle.clicked.Connect(&object, [] { Audio::Play("toggle"); });
    return toggle;
}

InputField& Input(SceneObject& parent, std::string name, std::string_view placeholder, Vec2 at, float width) {
    SceneObject& box = Picture(parent, std::move(name), "ui/input", at, {width, 48}).Object();
    LabelStyle style{.size = 22, .align = Align::Left, .width = width - 28};
    // The left-aligned text starts here: in a box 300 wide it is 272 wide and begins at -136,
    // which is 14 inside the box's edge.
    const Vec2 start{-style.width / 2, 0};
    Text& typed = Label(box, "typed", "", start, style);
    typed.style.wrap = false;
    typed.style.tags = false;
    // Changed only after the typed text has taken its own colour, so the placeholder differs in
    // colour but shares its place and size.
    style.color = kMuted.WithAlpha(0.6f);
    auto& field = box.Add<InputField>();
    field.SetParts(typed, Label(box, "placeholder", placeholder, start, style).Object());
    return field;
}

Image& Bar(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Sprite fill) {
    SceneObject& trough = Picture(parent, name + "Trough", "ui/bar", at, size).Object();
    // Being 4 smaller each way, the fill leaves 2 of the trough showing on each side.
    return Picture(trough, std::move(name), fill, {}, size - 4.0f);
}

Text& Badge(SceneObject& parent, std::string name, std::string_view count, Sprite dot) {
    SceneObject& badge = Picture(parent, std::move(name), dot, {-5, -5}, Vec2(24)).Object();
    // From here on the badge's offset counts from the parent's top right corner: 5 to the left and
    // 5 down.
    badge.Get<Rect>().SetAnchor(anchor::kTopRight);
    return badge.Add<Text>(count, TextStyle{.size = 15, .outline = 1, .wrap = false});
}

Text& Counter(SceneObject& parent, std::string name, Sprite icon, Vec2 at, float width) {
    SceneObject& pill = Picture(parent, name + "Pill", "ui/pill", at, {width, kCounterHeight}).Object();
    Icon(pill, "icon", icon, {17 - width / 2, 0}, 34);
    // At the default width of 130 the icon covers -65 to -31 and this label -29 to 55, which
    // leaves 2 between them and 10 at the right end.
    Text& amount = Label(pill, std::move(name), "0", {13, 0}, {.width = width - 46});
    amount.style.wrap = false;
    return amount;
}

CurrencyBarParts CurrencyBar(SceneObject& parent, std::string name, bool withButtons) {
    SceneObject& bar = Picture(parent, std::move(name), "ui/header", {0, 372}, {kScreenSize.x, 56}).Object();
    bar.Get<Image>().blocksPointer = true;
    Text& energy = Counter(bar, "txtEnergy", "ui/energy", {-165, 2}, 134);
    SceneObject& tag = Hidden(Picture(bar, "txtCounter", "ui/bar", {-165, -22}, {56, 20}));
    // The text goes on the tag's own object, so switching that object on shows the plate and the
    // countdown together.
    Text& countdown = tag.Add<Text>("", TextStyle{.size = 15, .wrap = false});
    countdown.color = kGreen;
    CurrencyBarParts parts{bar, energy, countdown, Counter(bar, "txtCoin", "ui/gold", {-5, 2}, 166),
                           Counter(bar, "txtCrystal", "ui/crystal", {160, 2}, 144)};
    if (withButtons) {
        parts.addEnergy = AddPlus(parts.energy, "energyBtn");
        parts.addGold = AddPlus(parts.gold, "coinBtn");
        parts.addCrystals = AddPlus(parts.crystals, "crystalBtn");
    }
    return parts;
}

}  // namespace morvane::skin
