#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/StoredProgress.h"
#include "craft/Boundary.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

namespace morvane {

class AudioSource;
class Image;
class PowerUps;
class Text;

// The player's craft: it flies in, follows the pointer, fires by itself, takes damage and dies.
// What it picks up is handed to PowerUps. Its guns are in weapons/CraftWeapon.cpp.
class MyPlaneController : public Component {
public:
    using Points = std::vector<Ref<SceneObject>>;

    static constexpr int kMaxLevel = 8;
    // Below the screen: where it waits, and where it is put back when it dies.
    static constexpr Vec2 startPos{0.0f, -7.0f};

    static inline Ref<MyPlaneController> instance;

    // --- Set by the scene ---

    Ref<PowerUps> powerUps;
    Ref<SceneObject> soundStart;
    std::string getCoin;  // sound names
    std::string getItem;
    Boundary boundary;
    Ref<SceneObject> myCamera;
    Ref<SceneObject> saveMePanel;
    std::array<Ref<SceneObject>, StoredProgress::kPlaneCount> planeSkeleton;  // the looks, entry craft - 1
    // The muzzles of each craft.
    Points fireBullet, fireBullet2, fireBullet3, fireBullet4, fireBullet5, fireBullet6;
    Points fireBullet7, fireBullet8, fireBullet9, fireBullet10, fireBullet11, fireBullet12;
    Ref<SceneObject> fireRocketPos;
    Ref<SceneObject> fireRocketPos2;
    Ref<SceneObject> shield;
    Ref<SceneObject> shieldBar;  // each bar's object carries the Image that is filled
    Ref<SceneObject> heathbBar;
    Ref<SceneObject> laser;  // the power-up's beam
    Points laser9;           // the beams of craft 9
    Ref<Text> textHealth;
    Ref<Text> txtTotalEnergy;
    Ref<SceneObject> effectHPLost;  // these two hide themselves
    Ref<SceneObject> crackView;

    // --- Taken when it starts ---

    Ref<AudioSource> myaudio;
    Ref<Image> healthBarImage;
    Ref<Image> shieldBarImage;
    Ref<Collider> colliderPlayer;

    // --- The battle ---

    int level = 1;  // of the weapon, 1 to 8
    int att = 0;
    int def = 0;
    float speed = 0.0f;   // what its level adds to the bullet speed
    float energy = 0.0f;  // HP
    float totalEnergy = 0.0f;
    float totalShield = 0.0f;
    float indexDmg = 0.0f;     // what later levels add to most hits
    bool onStayDmg = false;    // a tick of lasting damage is running, and no other may start
    bool isFirstMove = false;  // the fly-in is over
    bool isMoveEnd = false;    // once the battle is won, fly off the top

    std::string_view dan = "Dan1";  // the weapon's key
    bool isFire = false;
    float fireRate = 0.12f;     // seconds between shots
    float subFireRate = 0.18f;  // the same for the drones
    float speedAttack = 0.0f;   // bullet speed
    bool fireRocket = false;
    int numberMissile = 0;

    // Raised for each volley of bullets, and each burst of beams.
    Signal<> fired;

    // Shows a change that the caller has already made to `energy`; a gain is a negative `mount`.
    void UpdateEnergy(float mount);
    // Adds HP, up to the maximum, and shows it.
    void Heal(float amount);
    void UpdateShield(float mount);
    // Switches the bubble off and empties its bar.
    void DropShield();
    void OnReduceHP();
    // Pays for the coin that `other` belongs to.
    void SubCoin(Collider& other, int ratio);

    // Returns to the craft's own weapon, at the rates of its level.
    void CheckBullet();
    void AdjustFireRate();
    // The rates alone, whatever weapon is in use.
    void ResetRates();
    // The muzzles of a craft, from 1.
    Points& Muzzles(int craft);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

private:
    void ChooseLook();
    void Drag();
    void FlyIn();
    void Die();

    void Fire();
    void FireBeams();
    void FirePhoenix();
    void FireDarkBuster();
    void FireRocket();

    void TakeHit(SceneObject& other);
    bool StrikeOrBreakShield(float loss);
    void Lose(float loss);
    void ShowHurt();
    bool Invulnerable() const;

    double nextFire = 0.0;
    double nextFireRocket = 0.0;
    float offsetLevel = 0.01f;
    float hp1_2 = 0.0f;
    bool isShowCrack = false;
    Vec2 previousPos{0.0f};
    bool shouldMove = false;
};

// The craft of the battle that is loaded.
inline MyPlaneController& Craft() {
    return *MyPlaneController::instance;
}

// Where the name of a pick-up or an item is announced: over the craft, in mid-screen.
inline Vec2 AnnouncementPosition() {
    return {Craft().Object().Position().x, 1.0f};
}

}  // namespace morvane
