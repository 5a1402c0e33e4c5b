#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/render/text/TextStyle.h"

namespace morvane::com::zorv::sdkminigame {

// Helpers for a social network's pictures and friend lists.
class UtilFacebook {
public:
    using Record = std::map<std::string, std::string>;

    static std::string GetPictureURL(std::string_view id, std::optional<int> width = {},
                                     std::optional<int> height = {},
                                     std::optional<std::string_view> type = {});
    // The "id" and "first_name" of any friend but the last of several; empty when there are none.
    static Record RandomFriend(std::span<const Record> friends);

    // Both draw over everything for one frame, with (x, y) in pixels from the screen's top left.
    static void DrawActualSizeTexture(float x, float y, const Picture& picture, float scale = 1.0f);
    static void DrawSimpleText(float x, float y, const TextStyle& style, std::string_view text);
};

}  // namespace morvane::com::zorv::sdkminigame
