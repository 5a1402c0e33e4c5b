#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "battle/ListTag.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "craft/CraftTest.h"
#include "craft/weapons/WeaponRates.h"
#include "platform/animation/Rig.h"
#include "platform/render/Beam.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/Templates.h"

namespace morvane {
namespace {

using ShotColours = CraftTest;

// Degrees of hue, as docs/assets.md gives them: what the player fires is green to blue, what can hurt the
// craft is pink to orange, and violet between them is no projectile's.
constexpr float kCoolFrom = 80.0f;
constexpr float kCoolTo = 240.0f;
constexpr float kWarmFrom = 300.0f;
constexpr float kWarmTo = 40.0f;
// What the craft picks up is gold to blue; only the crystal wears the currency's violet, on a token.
constexpr float kCatchFrom = kWarmTo;
constexpr float kCatchTo = kCoolTo;
// Below this share of coloured pixels a picture reads as white light, which is nobody's.
constexpr float kLeastColour = 0.05f;

constexpr std::string_view kPlayerFire[] = {ListTag::TAG_DANTA,  ListTag::TAG_DANTA2, ListTag::TAG_DANTA26,
                                            ListTag::TAG_DAN3,   ListTag::TAG_DAN5,   ListTag::TAG_DAN6,
                                            ListTag::TAG_BULLET9};
constexpr std::string_view kEnemyFire[] = {ListTag::TAG_DANDICH, ListTag::TAG_DANDICH2, ListTag::TAG_DANDICH3,
                                           ListTag::TAG_LASER};

const Picture& PageOf(const Region& region) {
    static std::map<std::string, Picture> pages;
    auto [page, added] = pages.try_emplace(region.page->file);
    if (added) page->second = Picture::Load(region.page->file);
    return page->second;
}

// The hue that a picture reads as, in degrees: the mean of its pixels' hues, each weighted by how coloured
// and how opaque it is, so that white-hot middles and faint halos count for little. None for white light.
std::optional<float> HueOf(const Sprite& sprite, Color tint) {
    const Region& region = sprite.Sheet()->Frame(0);
    const Picture& page = PageOf(region);
    const Vec2 size = page.Size();
    Vec2 sum{0.0f};
    float weight = 0.0f;
    int pixels = 0;
    for (int y = std::lround(region.uv.max.y * size.y); y < std::lround(region.uv.min.y * size.y); ++y) {
        for (int x = std::lround(region.uv.min.x * size.x); x < std::lround(region.uv.max.x * size.x); ++x) {
            const Color pixel = page.Pixel(x, y) * tint;
            ++pixels;
            if (pixel.a <= 0.0f) continue;
            const float r = pixel.r / pixel.a;
            const float g = pixel.g / pixel.a;
            const float b = pixel.b / pixel.a;
            const float high = std::max({r, g, b});
            const float chroma = high - std::min({r, g, b});
            if (chroma <= 0.0f) continue;
            const float sector = high == r   ? std::fmod((g - b) / chroma + 6.0f, 6.0f)
                                 : high == g ? (b - r) / chroma + 2.0f
                                             : (r - g) / chroma + 4.0f;
            const float angle = sector * std::numbers::pi_v<float> / 3.0f;
            const float share = pixel.a * chroma;
            sum += share * Vec2(std::cos(angle), std::sin(angle));
            weight += share;
        }
    }
    if (weight < kLeastColour * static_cast<float>(pixels)) return std::nullopt;
    const float degrees = std::atan2(sum.y, sum.x) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Every picture drawn by the objects that carry one of these tags, idle pooled copies included.
void AddHues(std::span<const std::string_view> tags, std::map<std::string, float>& hues) {
    const auto add = [&hues](const Sprite& sprite, Color tint = {}) {
        const std::string name(sprite.Name());
        const bool plain = tint == Color{};
        if (const auto hue = HueOf(sprite, tint))
            hues.emplace(
                plain ? name : fmt::format("{} tinted {:.2f} {:.2f} {:.2f}", name, tint.r, tint.g, tint.b),
                *hue);
    };
    const auto visit = [&](const SceneObject& object, bool tagged, auto& self) -> void {
        tagged = tagged || std::ranges::find(tags, object.Tag()) != std::ranges::end(tags);
        if (tagged) {
            if (const auto* picture = object.TryGet<SpriteRenderer>()) add(picture->sprite);
            if (const auto* beam = object.TryGet<Beam>()) add(beam->sprite);
            if (const auto* rig = object.TryGet<Rig>()) {
                for (const RigData::Part& part : rig->Data().parts) add(part.sprite, part.color);
            }
        }
        for (const auto& child : object.Children()) self(*child, tagged, self);
    };
    visit(Scenes::Root(), false, visit);
}

bool Cool(float hue) {
    return hue >= kCoolFrom && hue <= kCoolTo;
}

bool Warm(float hue) {
    return hue >= kWarmFrom || hue <= kWarmTo;
}

bool ToCatch(float hue) {
    return hue >= kCatchFrom && hue <= kCatchTo;
}

TEST_F(ShotColours, EveryCraftFiresInCoolColoursAndEveryEnemyInWarmOnes) {
    std::map<std::string, float> player;
    std::map<std::string, float> enemy;
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        Enter({.craft = craft, .weaponLevel = MyPlaneController::kMaxLevel, .rank = Constants::kMaxRank});
        AddHues(kPlayerFire, player);
        AddHues(kEnemyFire, enemy);
    }
    // The power-up's shot is made anew for each shot, so it lies in no pool.
    InstantiateOff(Templates::Named(kWaveWeapon), Scenes::Root());
    AddHues(kPlayerFire, player);
    for (const auto& [sprite, hue] : player) EXPECT_PRED1(Cool, hue) << sprite;
    for (const auto& [sprite, hue] : enemy) EXPECT_PRED1(Warm, hue) << sprite;
}

// Levels take turns between the laser and the spread, so an even and an odd one show every kind.
TEST_F(ShotColours, EveryPickUpIsGoldToBlueButTheCrystalAndNoneIsWarm) {
    std::map<std::string, float> pickUps;
    for (const int level : {2, 3}) {
        Enter({.level = level});
        for (const ItemType& kind : GameManager::Instance()->listItemType) {
            if (const auto hue = HueOf(kind.sprite, {})) pickUps.emplace(kind.tag, *hue);
        }
    }
    ASSERT_EQ(pickUps.size(), 8u);
    for (const auto& [tag, hue] : pickUps) {
        if (tag == ListTag::TAG_ITEMCRYSTAL) {
            EXPECT_FALSE(Warm(hue)) << tag << " " << hue;
        } else {
            EXPECT_PRED1(ToCatch, hue) << tag;
        }
    }
}

}  // namespace
}  // namespace morvane
