/*
 * Starts the game with an enemy table of known values, supplies the waves as resource files and
 * loads the battle scene, then steps it while keeping the craft alive. The Play functions write
 * their file first and then call EnterBattle, which returns once a spawner has released a wave.
 * Waiting goes through the driver with a condition that also places the craft and refills its
 * energy: Await parks it, HuntUntil puts it under a target.
 */
#include "Arena.h"

#include <fmt/format.h>

#include "battle/BattleLayers.h"
#include "battle/GamePlayEventListener.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/damage/Hostile.h"
#include "enemies/waves/WaveControl.h"
#include "enemies/waves/WaveEndless.h"
#include "enemies/waves/WaveManager.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Json.h"

namespace morvane {
namespace {

constexpr int kTableRows = 31;
constexpr Vec2 kOutOfTheWay{-2.3f, -3.8f};
constexpr float kHuntingHeight = -3.0f;

// Asks the three spawners in turn and believes the first that exists. Zero also stands for no
// spawner yet, so EnterBattle simply keeps waiting.
int WavesReleased() {
    if (WaveManager::instance) return WaveManager::instance->numberWave;
    if (WaveControl::instance) return WaveControl::instance->wave;
    return WaveEndless::instance ? WaveEndless::instance->wave : 0;
}

}  // namespace

Arena::Arena() {
    LoadJson::EnemyDetail table;
    for (int row = 0; row < kTableRows; ++row) {
        // Health and the fourth value differ from row to row (row 3 has 1300 and 43), so a test
        // can tell when the wrong row was read.
        table.enemy.push_back({"", HealthOfRow(row), kScore, 40 + row, kDefence, 2.0f});
    }
    Provide("Json/EnemyDetail", Json::Write(table));
    game.Until("Menu");
}

void Arena::PlayNew(std::vector<WaveNew> waves, int level) {
    // The level is part of the file's name, so the same number has to go to EnterBattle.
    Provide(fmt::format("Json/LevelNew/Level{}", level), Json::Write(LevelNew{.wave = std::move(waves)}));
    EnterBattle(level);
}

void Arena::PlayOld(const std::vector<OldWave>& waves, int level) {
    ProvideOld(fmt::format("LevelData{}", level), waves);
    EnterBattle(level);
}

void Arena::PlayEndless(const std::vector<OldWave>& waves) {
    ProvideOld("endless", waves);
    // Set before the scene loads, as the mode has to be known when the battle starts.
    Constants::isEnless = 1;
    EnterBattle(9);
}

void Arena::ProvideOld(std::string_view name, const std::vector<OldWave>& waves) {
    LoadJson::Level level;
    // The row wants the code before the path, the reverse of OldWave: {0, 23, 1} becomes 0, 23, 0,
    // 1.
    for (const OldWave& wave : waves) level.wave.push_back({0, wave.code, wave.path, wave.quantity});
    Provide(fmt::format("Json/Level/{}", name), Json::Write(level));
}

void Arena::EnterBattle(int level) {
    Constants::currentLevel = level;
    Constants::attackPlane = kCraftAttack;
    Constants::energyPlane = 10'000'000;
    Constants::defendPlane = 100;
    Scenes::Load("GamePlay");
    game.Frame();
    // The tutorial's hints would halt level 1.
    if (const auto script = GamePlayEventListener::instance->tutorialManager) script->SetActive(false);
    Await([] { return WavesReleased() > 0; }, "the first wave");
}

SceneObject& Arena::Projectile(std::string_view tag, Vec2 at) {
    SceneObject& projectile = Scenes::Root().AddChild("testProjectile", at);
    projectile.SetTag(tag);
    projectile.Add<CircleCollider>(layer::kPlayerShot, 0.01f);
    projectile.SetActive(true);
    return projectile;
}

bool Arena::Strike(const Component& target, std::string_view tag) {
    SceneObject& projectile = Projectile(tag, target.Object().Position());
    // One step begins the contact, and in the next it lasts.
    Wait(2 * Time::kStep);
    // Read before Destroy, while the projectile still shows whether the target switched it off.
    const bool usedUp = !projectile.Active();
    projectile.Destroy();
    return usedUp;
}

void Arena::HuntUntil(const std::function<bool()>& done, float mostSeconds) {
    // While a boss is still making its entry the guns stay quiet.
    Craft().isFire = Constants::countBoss == 0 || Constants::isFire;
    const auto hunt = [&] {
        // The lowest hostile on the screen wins: of two at heights 3.0 and 1.2 the second is
        // chosen. With none in range the craft waits at the centre.
        Vec2 prey{0.0f, 4.0f};
        for (const Hostile* hostile : Live<Hostile>()) {
            const Vec2 at = hostile->Object().Position();
            if (std::abs(at.x) < 2.4f && at.y > kHuntingHeight && at.y < prey.y) prey = at;
        }
        Craft().Object().SetPosition({prey.x, kHuntingHeight});
        Craft().energy = Craft().totalEnergy;
        return done();
    };
    game.WaitUntil(hunt, "the end of the hunt", mostSeconds);
}

void Arena::Await(const std::function<bool()>& done, std::string_view what, float mostSeconds) {
    const auto hide = [&] {
        // Asked before anything is overwritten, so a condition or a test sees the flags as the
        // game left them in that frame.
        if (done()) return true;
        Craft().isFirstMove = true;
        Craft().isFire = false;
        Craft().Object().SetPosition(kOutOfTheWay);
        Craft().energy = Craft().totalEnergy;
        return false;
    };
    game.WaitUntil(hide, what, mostSeconds);
}

void Arena::Wait(float seconds) {
    // Counted in whole frames, so that repeated waits don't drift. The extra second below keeps
    // the time limit from ending the wait first.
    const auto end = Time::Frame() + std::lround(seconds * Time::kFramesPerSecond);
    Await([&] { return Time::Frame() >= end; }, "the time to pass", seconds + 1.0f);
}

std::vector<int> Arena::RunningSlots() {
    std::vector<int> slots;
    // Slots come out in ascending order, which exact list comparisons rely on.
    for (int slot = 0; slot < std::ssize(UbhShowcaseCtrl::instance->_GoShotCtrlList); ++slot) {
        if (UbhShowcaseCtrl::instance->Running(slot)) slots.push_back(slot);
    }
    return slots;
}

void Arena::ForEachActive(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    // An inactive object hides its whole subtree, even children that are switched on themselves.
    // The visitor mustn't add or remove children, since their list is being walked.
    if (!object.Active()) return;
    visit(object);
    for (const auto& child : object.Children()) ForEachActive(*child, visit);
}

}  // namespace morvane
