/*
 * Keeps the sound switch and plays music and effects according to it. OnCreate reads the stored
 * switch, starts the menu music and listens to every button. Music plays by switching on an object
 * of listSound, while effects go through audio sources and stay silent when the switch is off.
 * Shots, hits and clicks each have a limit of their own on how often they sound.
 */
#include "ui/SoundController.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Button.h"

namespace morvane {
namespace {

constexpr std::string_view kSoundKey = "sound";
constexpr float kShotGapSeconds = 0.3f;
constexpr float kShotVolume = 0.05f;
constexpr std::int64_t kHitGapMilliseconds = 200;

void PlayClip(AudioSource& source, const std::string& clip) {
    source.clip = clip;
    source.Play();
}

}  // namespace

void SoundController::OnCreate() {
    // When the claim fails, this copy starts no music and doesn't listen to buttons.
    if (!ClaimPersistent(instance, *this)) return;
    // With nothing stored the sound is on.
    isAudio = Settings::GetInt(kSoundKey, 1) == 1;
    PlaySound(kMenuMusic);
    Button::anyClicked.Connect(this, [this](Button&) { mmmButtonClick(); });
}

void SoundController::OnUpdate() {
    mTimeShot -= Time::UnscaledDelta();
}

void SoundController::PlaySound(int index) {
    Audio::SetPaused(!isAudio);
    // An index outside the list throws, here as in StopSound.
    if (isAudio) listSound.at(index)->SetActive(true);
}

void SoundController::StopSound(int index) {
    listSound.at(index)->SetActive(false);
}

void SoundController::StopAllSound() {
    for (const auto& sound : listSound) sound->SetActive(false);
}

void SoundController::mmmBtnSound() {
    isAudio = !isAudio;
    Settings::SetInt(kSoundKey, isAudio ? 1 : 0);
    Audio::SetPaused(!isAudio);
}

void SoundController::mmmShootFx(int mTag) {
    // The countdown must have fallen below zero. A shot sets it to 0.3, so shots of any tag within
    // that time are dropped, not queued.
    if (!isAudio || mTimeShot >= 0.0f) return;
    mTimeShot = kShotGapSeconds;
    mShoot->volume = kShotVolume;
    PlayClip(*mShoot, arrClipShoot.at(mTag));
}

void SoundController::PlaySoundEff() {
    const std::int64_t now = Clock::NowMilliseconds();
    // The distance either way, so that a clock which was set back doesn't silence hits until it catches up.
    if (!isAudio || std::abs(now - tPlayefft) < kHitGapMilliseconds) return;
    tPlayefft = now;
    soundhit->Play();
}

void SoundController::mmmButtonClick() {
    // The exchange stores this frame and returns that of the last click, so a second call in the
    // same frame finds them equal and stays silent.
    if (isAudio && std::exchange(clickFrame_, Time::Frame()) != Time::Frame())
        PlayClip(*mSourceEff, mClipButtonSound);
}

void SoundController::mmmUpgradeSound() {
    if (isAudio) PlayClip(*mSourceEff, mClipUpgradeSound);
}

}  // namespace morvane
