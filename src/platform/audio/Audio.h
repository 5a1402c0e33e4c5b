#pragma once

#include <string_view>

#include "platform/base/Signal.h"

namespace morvane {

// The sound output. Without a device, or before Open, everything works and nothing is heard.
// A clip is an effect's name ("coin") or a track's ("music/8"); naming a missing one is a fault.
class Audio {
public:
    // Plays an effect to its end, over whatever else sounds. The same effect asked for again within a
    // few frames is dropped, so that twenty coins are no louder than one.
    static void Play(std::string_view clip, float volume = 1.0f);

    // While paused, music stands still and effects are dropped.
    static void SetPaused(bool paused);
    static bool Paused();

    // Every clip as it starts to sound, device or not.
    static Signal<std::string_view>& Started();

    // The engine's side. A suspended output is silent whatever the game has set.
    static void Open();
    static void Close();
    static void Suspend(bool suspended);
};

}  // namespace morvane
