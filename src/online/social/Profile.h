#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/render/Picture.h"

namespace morvane {

class Text;

inline constexpr int kLongestName = 20;  // In letters.

// Shows a text that someone else wrote: on one line, cut to length, and with its tags left unread.
void ShowPlain(Text& label, std::string_view text);

// Hands over the picture at an address. A failure is logged, and hands over nothing.
void DownloadPicture(const std::string& url, Callback<const Picture&> show);

enum class PictureSize { Small, Large };

// The same for a player's profile picture. Nothing is asked for unless a picture service is set.
void DownloadProfilePicture(std::string_view userId, PictureSize size, Callback<const Picture&> show);

}  // namespace morvane
