#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"

struct Mix_Chunk;

namespace morvane {

// The state behind Audio and AudioSource, and the only part that talks to the device.
class Mixer {
public:
    struct Request {
        const void* voice;  // who may stop it; null for an effect that plays to its end
        std::string_view clip;
        float volume;
        bool loop;
    };

    static Mixer& Current();

    void Open();
    void Close();

    void Play(const Request& request);
    void Stop(const void* voice);

    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void Suspend(bool suspended);

    Signal<std::string_view> started;

private:
    static constexpr int kChannels = 24;

    struct Clip {
        std::filesystem::path file;  // empty when it is missing
        std::shared_ptr<Mix_Chunk> samples;
        std::optional<std::int64_t> lastPlayed;
    };
    struct Track {
        const void* voice;
        std::string clip;
        float volume;
    };

    Clip& ClipNamed(std::string_view name);
    void PlayEffect(const Request& request);
    void PlayLatestTrack();
    void ApplyPause() const;

    std::map<std::string, Clip, std::less<>> clips_;
    std::array<const void*, kChannels> channelVoices_{};
    std::vector<Track> tracks_;
    std::shared_ptr<void> stream_;  // of the track being heard
    bool open_ = false;
    bool paused_ = false;
    bool suspended_ = false;
};

}  // namespace morvane
