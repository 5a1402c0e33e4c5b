/*
 * Builds the background of the battle and the unseen zones around it. AddScenery makes a hidden
 * object for each theme and hands it to MapControll, along with two hidden kinds of rain, so that
 * a level can show what it needs. In a theme, ParallaxLayer is given the ground and QuadControl
 * the clouds. AddBoundaries doesn't depend on any of this and surrounds the centre with large
 * colliders.
 */
#include "scenes/gameplay/world/Playfield.h"

#include <fmt/core.h>
#include <string>

#include "battle/BattleLayers.h"
#include "battle/GamePlayEventListener.h"
#include "battle/MapControll.h"
#include "battle/scenery/BoundaryControll.h"
#include "battle/scenery/MapController.h"
#include "battle/scenery/ParallaxLayer.h"
#include "battle/scenery/QuadControl.h"
#include "battle/scenery/Rock.h"
#include "battle/scenery/RockController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/ScrollingTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/skin/Basics.h"

namespace morvane::scenes {
namespace {

constexpr float kIsleDepth = 1.35f;
constexpr float kCloudDrift = 150.0f;  // logical pixels a second
// Wider than the screen, so that a shaken camera sees no edge.
constexpr float kOverscan = 1.06f;
constexpr float kEdgeSide = 30.0f;

ScrollingTexture& Tiled(SceneObject& theme, std::string_view art, std::string name, int drawOrder) {
    // The path, such as meadow/ground, has to be put together before std::move gives `name` away.
    const Sprite tile = fmt::format("{}/{}", art, name);
    SceneObject& layer = theme.AddChild(std::move(name));
    layer.SetScale(kOverscan);
    return layer.Add<ScrollingTexture>(tile, drawOrder);
}

SceneObject& Theme(SceneObject& scenery, std::string name, std::string_view art) {
    SceneObject& theme = scenery.AddChild(std::move(name));
    // From back to front come the ground, the isles at kScenery and the clouds one step above
    // them.
    ScrollingTexture& ground = Tiled(theme, art, "ground", order::kGround);
    ground.Object().Add<ParallaxLayer>().texture = ground;
    // The clouds drift on their own, and go on drifting while the ground stands still under a fallen craft.
    ScrollingTexture& clouds = Tiled(theme, art, "near", order::kScenery + 1);
    auto& drift = clouds.Object().Add<QuadControl>();
    drift.texture = clouds;
    // The speed is in tile heights a second. Dividing by the height keeps the drift at 150 pixels
    // for each theme, whatever the size of its art: a tile 1000 high gets 0.15.
    drift.speed = kCloudDrift / clouds.sprite.Size().y;
    return skin::Hidden(theme);
}

SceneObject& Isle(SceneObject& theme, std::string name, Sprite picture, float x, float period) {
    // An isle starts half a period above the centre, at 7 for a period of 14.
    SceneObject& isle = theme.AddChild(std::move(name), {x, period / 2.0f});
    isle.Add<SpriteRenderer>(picture, order::kScenery);
    auto& parallax = isle.Add<ParallaxLayer>();
    parallax.period = period;
    parallax.depthFactor = kIsleDepth;
    return isle;
}

ObjectTemplate DriftingRock(Sprite picture) {
    return [picture](SceneObject& parent) -> SceneObject& {
        SceneObject& rock = parent.AddChild("rock");
        // Small and shaded, so that nobody takes it for a meteor.
        rock.SetScale(0.55f);
        rock.Add<SpriteRenderer>(picture, order::kScenery).color = Color::Rgb(0x9098b0, 0.7f);
        rock.Add<Rock>();
        return rock;
    };
}

// A zone that begins `distance` from the centre, in the direction `outwards`.
SceneObject& Edge(SceneObject& parent, std::string name, Vec2 outwards, float distance) {
    // The box is centred half its side further out, so its inner face lies at `distance`: the top
    // edge at 5 has its centre at 20 and covers 5 to 35. This needs `outwards` to have a length of
    // 1.
    SceneObject& edge = parent.AddChild(std::move(name), outwards * (distance + kEdgeSide / 2.0f));
    // At 30 units deep, a zone is hard to jump over in a single step. It is also 30 long, so the
    // sides overlap the top and bottom and leave no gap at the corners.
    edge.Add<BoxCollider>(layer::kBoundary, Vec2(kEdgeSide));
    return edge;
}

}  // namespace

void AddScenery(BattleStage& stage) {
    SceneObject& scenery = stage.root->AddChild("scenery");
    scenery.AddChild("background").Add<MapController>();

    MapControll& setup = *stage.setup;
    setup.meadow = Theme(scenery, "meadow", "meadow");
    setup.volcano = Theme(scenery, "volcano", "volcano");
    setup.jungle = Theme(scenery, "jungle", "jungle");
    setup.darkSky = Theme(scenery, "darkSky", "dark_sky");
    setup.machine = Theme(scenery, "machine", "machine");
    setup.desert = Theme(scenery, "desert", "desert");
    setup.zentorak = Theme(scenery, "zentorak", "blue_planet");
    setup.sea = Theme(scenery, "sea", "sea");
    // The isles are children of the meadow, so they show and hide with it, and setup.meadow has to
    // be set first. Periods of 14 and 23 share no factor, which keeps the two from returning in
    // the same arrangement until 322.
    setup.meadowSup1 = Isle(*setup.meadow, "meadowSup1", "meadow/extra_1", -1.9f, 14.0f);
    setup.meadowSup2 = Isle(*setup.meadow, "meadowSup2", "meadow/extra_2", 1.9f, 23.0f);

    setup.rainEffect = skin::Hidden(scenery.AddChild("rainEffect").Add<Particles>("rain", order::kWeather));
    setup.rainEffect2 =
        skin::Hidden(scenery.AddChild("rainEffect2").Add<Particles>("ember_rain", order::kWeather));

    // Speed lines and rocks share this parent, so the controller can switch both through bgLevel.
    SceneObject& decoration = scenery.AddChild("bgLevel");
    decoration.Add<Particles>("speed_lines", order::kWeather);
    decoration.AddChild("rocks", {0.0f, 4.6f}).Add<RockController>().rock = {
        DriftingRock("fx/rock_0"), DriftingRock("fx/rock_1"), DriftingRock("fx/rock_2")};
    stage.controller->bgLevel = decoration;
}

void AddBoundaries(BattleStage& stage) {
    SceneObject& edges = stage.root->AddChild("boundaries");
    Edge(edges, "top", {0, 1}, 5.0f).Add<BoundaryControll>();
    Edge(edges, "left", {-1, 0}, 3.7f).Add<BoundaryControll>();
    Edge(edges, "right", {1, 0}, 3.7f).Add<BoundaryControll>();
    // The rank skill's rockets start below the screen, so only a deeper edge takes missiles.
    // The sides leave them room for their swerve at launch.
    Edge(edges, "bottom", {0, -1}, 4.6f).Add<Boundary2Controll>();
    // This begins 5.9 below the bottom edge, so a missile that starts between the two has room to
    // rise into view.
    Edge(edges, "depths", {0, -1}, 10.5f).Add<BoundaryControll>();
}

}  // namespace morvane::scenes
