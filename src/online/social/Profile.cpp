/*
 * Shows names and pictures that come from outside the game. A profile picture's address is built
 * from the configured origin, then fetched and decoded by the general download, which hands over
 * only a picture that decoded.
 */
#include "online/social/Profile.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/outside/Outside.h"
#include "platform/widgets/Text.h"

namespace morvane {

void ShowPlain(Text& label, std::string_view text) {
    std::string line(text);
    // Turning off wrapping doesn't remove line breaks within the text, so they become spaces.
    std::ranges::replace(line, '\n', ' ');
    label.style.wrap = false;
    label.SetOutsideText(line, kLongestName);
}

void DownloadPicture(const std::string& url, Callback<const Picture&> show) {
    Http::Get(url, Http::Reply::Unowned([url, show](const HttpResponse& response) {
                  if (!response.Ok()) return Log::Warning("No picture from {}: {}", url, response.error);
                  // With no callback to take the picture, decoding it would be wasted work.
                  if (!show) return;
                  const Picture picture = Picture::Decode(response.body);
                  if (!picture) return Log::Warning("No picture from {}: it can't be decoded", url);
                  show(picture);
              }));
}

void DownloadProfilePicture(std::string_view userId, PictureSize size, Callback<const Picture&> show) {
    const std::string& origin = Outside::Config().pictureUrl;
    if (origin.empty()) return;
    const std::string_view type = size == PictureSize::Small ? "small" : "large";
    // Escaping keeps a slash or question mark in the id from changing the address.
    DownloadPicture(fmt::format("{}/{}/picture?type={}", origin, Http::Escape(userId), type),
                    std::move(show));
}

}  // namespace morvane
