#pragma once

#include <list>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/tables/LoadJson.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"

namespace morvane {

// The real battle scene, playing waves and an enemy table of the test's own. The craft can't die, and
// waits out of the way with its guns quiet until it is sent hunting.
class Arena : public testing::Test {
protected:
    struct OldWave {
        int path;
        int code;
        int quantity;
    };

    // Every row of the enemy table has these, but for its health.
    static constexpr int kScore = 7;
    static constexpr int kDefence = 10;
    static constexpr int HealthOfRow(int row) { return 1000 + 100 * row; }
    static constexpr int kCraftAttack = 210;

    // A last wave that keeps the level from ending.
    static constexpr float kNever = 9999.0f;

    Arena();

    // Each returns in the frame of the first wave.
    void PlayNew(std::vector<WaveNew> waves, int level = 6);
    void PlayOld(const std::vector<OldWave>& waves, int level = 18);
    void PlayEndless(const std::vector<OldWave>& waves);
    // One enemy, standing still in the middle of the screen, in a level that doesn't end.
    template <class T>
    T& Meet(int code, int level = 6, int itemDrop = 0) {
        PlayNew({Grid({{code, 14, 3, itemDrop}}, 0.0f, kNever), {}}, level);
        game.Frame();
        return *Live<T>().at(0);
    }

    static WaveNew Grid(std::vector<EnemyWave> enemies, float speed, float waveDelay = 1.0f) {
        return {.waveDelay = waveDelay, .enemySpeed = speed, .enemyList = std::move(enemies)};
    }

    void Provide(std::string path, std::string text) {
        files_.emplace_back(std::move(path), std::move(text));
    }
    void ProvideOld(std::string_view name, const std::vector<OldWave>& waves);
    void EnterBattle(int level);

    // A projectile of the player's that stays where it is put.
    static SceneObject& Projectile(std::string_view tag, Vec2 at);
    // Touches the target with one for a single step; tells whether the target used it up.
    bool Strike(const Component& target, std::string_view tag);
    // Keeps the craft firing from beneath the nearest target.
    void HuntUntil(const std::function<bool()>& done, float mostSeconds);
    // Waits with the guns quiet, although a boss may hand them back.
    void Await(const std::function<bool()>& done, std::string_view what, float mostSeconds = 30.0f);
    void Wait(float seconds);

    static std::vector<int> RunningSlots();

    // In the order of the scene's tree.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> found;
        ForEachActive(Scenes::Root(), [&](SceneObject& object) {
            if (T* component = object.TryGet<T>()) found.push_back(component);
        });
        return found;
    }
    static void ForEachActive(SceneObject& object, const std::function<void(SceneObject&)>& visit);

    Driver game;

private:
    std::list<Resources::Override> files_;
};

}  // namespace morvane
