/*
 * Sets up what the battle's pools draw on. A template here is a function that builds one object
 * under the parent it is given, so AddPooledEffects creates only the empty groups and stores
 * recipes for later. PlacePooledObjects then makes a first stock, switched off. It must run after
 * AddPooledEffects and after enemyPrefab, stonePrefab and itemPrefab have been set, which happens
 * in neither function. Coins and cores share Loot, while scores and banners share FloatingText.
 */
#include "scenes/gameplay/world/Playfield.h"

#include <fmt/core.h>
#include <string_view>

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "battle/effects/CoinEffControl.h"
#include "battle/effects/CoreController.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/effects/ItemCollisEffect.h"
#include "battle/effects/KeepOnScreen.h"
#include "battle/effects/ShowScoreText.h"
#include "battle/effects/SoundCue.h"
#include "battle/effects/TestEffText.h"
#include "battle/pools/GameManager.h"
#include "enemies/EnemyControl.h"
#include "enemies/hazards/StoneController.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Text.h"
#include "ui/effects/SkeletonTextEff.h"
#include "ui/skin/Palette.h"

namespace morvane::scenes {
namespace {

// These count what PlacePooledObjects makes in advance. Coins, cores, explosions, scores and
// banners get no stock there.
constexpr int kEnemies = 40;
constexpr int kMeteors = 15;
constexpr int kPickUps = 3;
constexpr int kNotices = 2;
constexpr float kBannerWidth = 220.0f;

// How fast the strongest push throws loot, in units a second.
constexpr float kThrowSpeed = 2.0f;

// Loot is thrown clear of the wreck, then sinks at an even pace.
SceneObject& Loot(SceneObject& parent, std::string name, std::string_view tag, Sprite picture) {
    SceneObject& loot = parent.AddChild(std::move(name));
    loot.SetTag(tag);
    loot.Add<SpriteRenderer>(picture, order::kPickUp);
    loot.Add<CircleCollider>(layer::kPickUp, 0.3f);
    auto& body = loot.Add<Body>();
    // A force F held for one step adds F * kStep / mass to the speed, which this mass turns into F
    // * kThrowSpeed. A push of 1 thus gives 2 units a second, however long the step is.
    body.mass = Time::kStep / kThrowSpeed;
    // Drag grows with speed, so the throw dies away and the fall settles where drag balances the
    // weakened gravity.
    body.gravityScale = 0.3f;
    body.drag = 1.6f;
    return loot;
}

SceneObject& Coin(SceneObject& parent) {
    // Loot has already added the coin to the parent, so the count below includes it. With 8
    // frames, the first coin of an empty parent starts at frame 1 and the eighth at frame 0.
    SceneObject& coin = Loot(parent, "coin", ListTag::TAG_ITEMGOLD, "fx/coin");
    // A heap of coins shouldn't spin in step.
    coin.Get<SpriteRenderer>().frame =
        static_cast<int>(parent.Children().size()) % Sprite("fx/coin").Frames();
    coin.Add<CoinEffControl>();
    return coin;
}

// The returned function keeps its own copy of `kind`, which picks both the picture and typeCore,
// so a new kind needs a fx/core_ picture with its number.
ObjectTemplate Core(int kind) {
    return [kind](SceneObject& parent) -> SceneObject& {
        SceneObject& core = Loot(parent, "core", ListTag::TAG_CORE, fmt::format("fx/core_{}", kind));
        core.Add<CoreController>().typeCore = kind;
        return core;
    };
}

ObjectTemplate Explosion(std::string_view particles, std::string_view sound) {
    // A string_view is captured without its text, so callers must pass strings that last as long
    // as the template, as literals do. The same goes for Banner. An empty sound leaves out the
    // SoundCue.
    return [particles, sound](SceneObject& parent) -> SceneObject& {
        SceneObject& explosion = parent.AddChild("explosion");
        explosion.Add<Particles>(particles, order::kExplosion);
        if (!sound.empty()) explosion.Add<SoundCue>(sound);
        explosion.Add<ExplosionControl>();
        return explosion;
    };
}

SceneObject& PickUpFlash(SceneObject& parent) {
    SceneObject& flash = parent.AddChild("pickUpFlash");
    flash.Add<Particles>("pickup_flash", order::kExplosion);
    flash.Add<ItemCollisEffect>();
    return flash;
}

Text& FloatingText(SceneObject& object, std::string_view words, float size, Color color) {
    Text& text = object.Add<Text>(words, TextStyle{.size = size, .outline = 1.5f});
    text.color = color;
    // One above the plates and pictures at kFloatingText, or a banner's words could end up behind
    // its plate.
    text.order = order::kFloatingText + 1;
    return text;
}

SceneObject& ScoreText(SceneObject& parent) {
    SceneObject& points = parent.AddChild("points");
    // The right side of an assignment is evaluated first, so the Text is in place before
    // ShowScoreText is added. It stays blank until a score is written to it.
    points.Add<ShowScoreText>().scoreText = FloatingText(points, "", 18, skin::kGold);
    return points;
}

SceneObject& Notice(SceneObject& parent) {
    SceneObject& notice = parent.AddChild("notice");
    // The renderer starts without a picture; NotiTextList holds the five that a notice can show.
    notice.Add<TestEffText>().spriteRender = notice.Add<SpriteRenderer>(Sprite(), order::kFloatingText);
    notice.Add<SoundCue>("streak");
    return notice;
}

// Each kind has a height of its own, since several may be raised at one spot.
ObjectTemplate Banner(std::string_view words, Color color, std::string_view sound, float height) {
    return [words, color, sound, height](SceneObject& parent) -> SceneObject& {
        SceneObject& banner = parent.AddChild("noticeBanner");
        // The height is given to the sign, not to the banner, so the banner itself can be put
        // exactly where it is raised. KeepOnScreen likewise sits on the sign.
        SceneObject& sign = banner.AddChild("sign", {0.0f, height});
        sign.Add<KeepOnScreen>(kBannerWidth);
        auto& plate = sign.Add<Rig>("banner_notice");
        plate.order = order::kFloatingText;
        plate.Play("enter");
        FloatingText(sign, words, 20, color);
        banner.Add<SoundCue>(sound);
        banner.Add<SkeletonTextEff>();
        return banner;
    };
}

}  // namespace

void AddPooledEffects(BattleStage& stage) {
    GameManager& pools = *stage.pools;
    SceneObject& hub = pools.Object();
    // The groups are children of the pools' own object and keep each sort of thing under one
    // parent.
    pools.enemyGroup = hub.AddChild("enemyGroup");
    pools.stoneGroup = hub.AddChild("stoneGroup");
    pools.trapGroup = hub.AddChild("trapGroup");
    pools.captianGroup = hub.AddChild("captianGroup");
    pools.itemGroup = hub.AddChild("itemGroup");
    pools.goldGroup = hub.AddChild("goldGroup");
    pools.explosionGroup = hub.AddChild("explosionGroup");
    pools.scoreGroup = hub.AddChild("scoreGroup");
    pools.notiGroup = hub.AddChild("notiGroup");

    pools.goldPrefab = Coin;
    pools.corePrefab1 = Core(1);
    pools.corePrefab2 = Core(2);
    pools.corePrefab3 = Core(3);

    // Whoever is hit makes the sound of the hit.
    pools.explosionE01Prefab = Explosion("hit_spark", {});
    pools.explosionFix1Prefab = Explosion("explosion_small", "explosion_small");
    // Particles and sounds are named separately and needn't match: this one sounds like a medium
    // explosion, and explosion_screen uses the large sound.
    pools.explosionFix2Prefab = Explosion("explosion_large", "explosion_medium");
    pools.explosionBossPrefab = Explosion("explosion_boss", "explosion_boss");
    pools.explosion_AllPrefab = Explosion("explosion_screen", "explosion_large");
    pools.itemCollisonPrefab = PickUpFlash;

    pools.scrorePrefab = ScoreText;
    pools.notiPrefab = Notice;
    pools.NotiTextList = {"fx/streak_0", "fx/streak_1", "fx/streak_2", "fx/streak_3", "fx/streak_4"};
    // The four heights are 0.45 apart, so banners raised at one spot stack from the top as HP,
    // crew, shield and speed.
    pools.txtSupportPrefab = Banner("GALACTIC CREW", skin::kCyan, "crew_call", 0.45f);
    pools.txtHPPrefab = Banner("HP RESTORED", skin::kGreen, "heal", 0.9f);
    pools.txtShieldPrefab = Banner("SHIELD", skin::kCyan, "shield_up", 0.0f);
    pools.txtSpeedPrefab = Banner("SPEED UP", skin::kGold, "power_up", -0.45f);
}

void PlacePooledObjects(BattleStage& stage) {
    GameManager& pools = *stage.pools;
    for (int i = 0; i < kEnemies; ++i) {
        // The list keeps the component, so the template must build an object that carries an
        // EnemyControl. Entries are appended, so a second call would add another 40. Meteors work
        // the same way with StoneController.
        pools.listEnemy.emplace_back(
            InstantiateOff(pools.enemyPrefab, *pools.enemyGroup).Get<EnemyControl>());
    }
    for (int i = 0; i < kMeteors; ++i) {
        pools.listStone.emplace_back(
            InstantiateOff(pools.stonePrefab, *pools.stoneGroup).Get<StoneController>());
    }
    // Pick-ups and notices go under their group without an entry in a list.
    for (int i = 0; i < kPickUps; ++i) InstantiateOff(pools.itemPrefab, *pools.itemGroup);
    for (int i = 0; i < kNotices; ++i) InstantiateOff(pools.notiPrefab, *pools.notiGroup);
}

}  // namespace morvane::scenes
