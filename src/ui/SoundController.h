#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class AudioSource;

// The game's sound for the whole run: the player's switch, the music, and the throttled effects.
class SoundController final : public Component {
public:
    static inline Ref<SoundController> instance;

    static constexpr int kMenuMusic = 8;
    static constexpr int kBossMusic = 9;

    // The tags of mmmShootFx.
    enum Shot { kShotLight, kShotHeavy, kShotPlasma, kShotWave, kShotLaser, kShotDrone };

    std::vector<Ref<SceneObject>> listSound;  // Each plays its music while it is on.
    Ref<AudioSource> soundhit, mShoot, mSourceEff;
    std::vector<std::string> arrClipShoot;
    std::string mClipButtonSound, mClipUpgradeSound;

    bool isAudio = true;

    void PlaySound(int index);
    void StopSound(int index);
    void StopAllSound();

    // Flips the sound switch and stores it.
    void mmmBtnSound();

    void mmmShootFx(int mTag);
    // The sound of a hit on an enemy.
    void PlaySoundEff();
    // Every button makes this sound by itself. It plays once a frame however often it is asked for, so
    // a handler that the back key also reaches may ask again.
    void mmmButtonClick();
    void mmmUpgradeSound();

    void OnCreate() override;
    void OnUpdate() override;

private:
    float mTimeShot = 0.0f;
    std::int64_t tPlayefft = 0;
    std::int64_t clickFrame_ = -1;
};

}  // namespace morvane
