/*
 * Builds the plain parts of a screen: the builders add a named child to a parent, put components
 * on it and return the part or its object. The bigger ones rest on the smaller: Row and Column on
 * Group, Icon on Picture, Halo on Icon, and Burst on Ambience. Pictures and icons let presses
 * through, and Controls.cpp turns that round for those it makes into buttons.
 */
#include "ui/skin/Basics.h"

#include "platform/widgets/Canvas.h"
#include "ui/effects/RotateObj.h"
#include "ui/skin/Stack.h"

namespace morvane::skin {
namespace {

// Leaves a single line room for stacked Vietnamese accents.
constexpr float kLinePadding = 0.25f;
// A full turn takes 1200 frames.
constexpr float kHaloDegreesPerFrame = 0.3f;
constexpr float kHaloAlpha = 0.45f;

Vec2 PivotFor(Align align) {
    if (align == Align::Centre) return anchor::kCentre;
    return align == Align::Left ? anchor::kLeft : anchor::kRight;
}

}  // namespace

SceneObject& Canvas(SceneObject& parent, std::string name, SortingLayer layer, int order) {
    // The class needs its full name here, because inside this namespace the plain name means the
    // function.
    return parent.AddChild(std::move(name)).Add<morvane::Canvas>(layer, order).Object();
}

SceneObject& Group(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name), at).Add<Rect>(size).Object();
}

SceneObject& Row(SceneObject& parent, std::string name, Vec2 at, float gap) {
    return Group(parent, std::move(name), at).Add<Stack>(Stack::Axis::LeftToRight, gap).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, Vec2 at, float gap) {
    return Group(parent, std::move(name), at).Add<Stack>(Stack::Axis::TopToBottom, gap).Object();
}

Text& Label(SceneObject& parent, std::string name, std::string_view text, Vec2 at, const LabelStyle& style) {
    // The outline grows with the text: size 20 gives about 1.43, size 15 is held at 1.2, and from
    // size 49 up it stays at 3.5.
    const TextStyle textStyle{
        .size = style.size, .align = style.align, .outline = std::clamp(style.size / 14.0f, 1.2f, 3.5f)};
    SceneObject& object = parent.AddChild(std::move(name), at);
    // The padding is added once, however many lines there are; at size 20 it comes to 5.
    const float height = style.size * (textStyle.lineHeight * static_cast<float>(style.lines) + kLinePadding);
    // Code that later resizes a label through its Rect relies on a width having been given, as
    // without one no Rect is added here.
    if (style.width > 0.0f)
        object.Add<Rect>(Vec2(style.width, height), anchor::kCentre, PivotFor(style.align));
    Text& label = object.Add<Text>(text, textStyle);
    label.color = style.color;
    return label;
}

Image& Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size) {
    // With neither a size nor a sprite, the size stays zero.
    if (size == Vec2(0.0f) && sprite) size = sprite.Size();
    Image& image = Group(parent, std::move(name), at, size).Add<Image>(sprite);
    image.blocksPointer = false;
    return image;
}

Image& Icon(SceneObject& parent, std::string name, Sprite sprite, Vec2 at, float side) {
    Image& image = Picture(parent, std::move(name), sprite, at, Vec2(side));
    image.keepAspect = true;
    return image;
}

Image& Backdrop(SceneObject& parent, Sprite sprite) {
    return Group(parent, "backdrop", {}, kScreenSize).Add<Image>(sprite);
}

Image& Halo(SceneObject& parent, Vec2 at, float side, Color color) {
    Image& rays = Icon(parent, "halo", "ui/rays", at, side);
    rays.color = color.WithAlpha(kHaloAlpha);
    rays.additive = true;
    rays.Object().Add<RotateObj>().speed = kHaloDegreesPerFrame;
    return rays;
}

Particles& Ambience(SceneObject& parent, std::string_view effect, Vec2 at) {
    Particles& particles = parent.AddChild(std::string(effect), at).Add<Particles>(effect);
    particles.realTime = true;
    return particles;
}

SceneObject& Burst(SceneObject& parent, std::string name, std::string_view effect, Vec2 at) {
    Particles& particles = Ambience(parent, effect, at);
    // Ambience has named the object after its effect, so the caller's name has to be set
    // afterwards.
    particles.Object().SetName(std::move(name));
    particles.switchOffWhenDone = true;
    return Hidden(particles);
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

SceneObject& Hidden(Component& part) {
    return Hidden(part.Object());
}

}  // namespace morvane::skin
