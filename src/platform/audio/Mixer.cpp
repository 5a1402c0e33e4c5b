/*
 * Turns play requests into SDL_mixer calls. Effects go to a free channel, and the channel
 * remembers the voice that asked; music goes onto a stack whose last track is the one streamed.
 * Clips, tracks and the pause flags are kept whether or not the device is open, and `started` is
 * emitted either way.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kFramesBetweenRepeats = 4;
constexpr int kForever = -1;

bool IsMusic(std::string_view clip) {
    return clip.starts_with("music/");
}

int Level(float volume) {
    // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer& Mixer::Current() {
    static auto& mixer = PerRun<Mixer>();
    return mixer;
}

void Mixer::Open() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!open_) return Log::Info("playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
}

void Mixer::Close() {
    if (!std::exchange(open_, false)) return;
    // The stream and samples must go before the mixer closes, because their deleters call into it.
    stream_.reset();
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const Request& request) {
    if (ClipNamed(request.clip).file.empty()) return;
    if (!IsMusic(request.clip)) return PlayEffect(request);
    tracks_.push_back({request.voice, std::string(request.clip), request.volume});
    PlayLatestTrack();
}

void Mixer::Stop(const void* voice) {
    for (int channel = 0; open_ && channel < kChannels; ++channel) {
        // A channel keeps its last voice after the sound has ended; halting a silent channel does
        // nothing.
        if (channelVoices_[static_cast<std::size_t>(channel)] == voice) Mix_HaltChannel(channel);
    }
    // Has to be read before the erase. Removing a track lower in the stack leaves the music that
    // is heard untouched.
    const bool wasHeard = !tracks_.empty() && tracks_.back().voice == voice;
    std::erase_if(tracks_, [voice](const Track& track) { return track.voice == voice; });
    if (wasHeard) PlayLatestTrack();
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    ApplyPause();
}

void Mixer::Suspend(bool suspended) {
    suspended_ = suspended;
    ApplyPause();
}

Mixer::Clip& Mixer::ClipNamed(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;

    // A missing clip gets an entry too, so its fault is logged once and not at each play.
    Clip& clip = clips_[std::string(name)];
    const auto file = Resources::Root() /
                      (IsMusic(name) ? fmt::format("{}.ogg", name) : fmt::format("sounds/{}.wav", name));
    if (std::filesystem::exists(file)) {
        clip.file = file;
    } else {
        Log::Fault("no sound \"{}\"", name);
    }
    return clip;
}

void Mixer::PlayEffect(const Request& request) {
    Clip& clip = ClipNamed(request.clip);
    // An effect without a voice played in frame 10 is dropped up to frame 13 and heard again from
    // 14.
    const bool tooSoon =
        !request.voice && clip.lastPlayed && Time::Frame() - *clip.lastPlayed < kFramesBetweenRepeats;
    if (paused_ || suspended_ || tooSoon) return;
    clip.lastPlayed = Time::Frame();
    started.Emit(request.clip);
    if (!open_) return;

    if (!clip.samples) clip.samples.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    // Gives -1 when all channels are busy, and the effect then goes unheard.
    const int channel = Mix_GroupAvailable(-1);
    if (!clip.samples || channel < 0) return;
    channelVoices_[static_cast<std::size_t>(channel)] = request.voice;
    Mix_Volume(channel, Level(request.volume));
    Mix_PlayChannel(channel, clip.samples.get(), request.loop ? kForever : 0);
}

void Mixer::PlayLatestTrack() {
    // Freeing the old music also ends it, so an empty stack means silence.
    stream_.reset();
    if (tracks_.empty()) return;
    const Track& track = tracks_.back();
    started.Emit(track.clip);
    if (!open_) return;

    Mix_Music* music = Mix_LoadMUS(ClipNamed(track.clip).file.c_str());
    if (!music) return Log::Error("can't play {}: {}", track.clip, Mix_GetError());
    stream_.reset(music, Mix_FreeMusic);
    Mix_VolumeMusic(Level(track.volume));
    Mix_PlayMusic(music, kForever);
    // New music starts out running, so a pause already in force must be put on it.
    ApplyPause();
}

void Mixer::ApplyPause() const {
    if (!open_) return;
    // Either flag is enough for silence: ending a suspension while the game is paused resumes
    // nothing.
    if (paused_ || suspended_) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace morvane
