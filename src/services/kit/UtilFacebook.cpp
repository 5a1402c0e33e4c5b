/*
 * Builds picture paths, picks a friend's record, and draws pictures or text that last one frame.
 * The two drawing helpers share ForOneFrame, which makes a fresh overlay object for each call, so
 * a caller that wants something to stay visible must draw it again every frame.
 */
#include "services/kit/UtilFacebook.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/net/Http.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

namespace morvane::com::zorv::sdkminigame {
namespace {

// An object on top of everything that is gone before the next frame is drawn.
SceneObject& ForOneFrame(float x, float y, Vec2 size) {
    // The y is negated because the caller counts downwards from the top: (10, 20) becomes (10,
    // -20).
    SceneObject& object = Scenes::Root().AddChild("immediate", {x, -y});
    auto& canvas = object.Add<Canvas>(SortingLayer::Overlay);
    object.Add<Rect>(size, anchor::kTopLeft, anchor::kTopLeft);
    object.SetActive(true);
    // The object outlives this call just long enough for the caller to add its widget; the
    // returned reference must not be kept.
    canvas.After(0.0f, [&object] { object.Destroy(); });
    return object;
}

}  // namespace

std::string UtilFacebook::GetPictureURL(std::string_view id, std::optional<int> width,
                                        std::optional<int> height, std::optional<std::string_view> type) {
    std::string url = fmt::format("/{}/picture", Http::Escape(id));
    // The bare g opens the query, so every option can begin with an ampersand. Id 42 with only a
    // width of 100 gives "/42/picture?g&width=100"; with no options it gives "/42/picture".
    if (width || height || type) url += "?g";
    if (width) url += fmt::format("&width={}", *width);
    if (height) url += fmt::format("&height={}", *height);
    if (type) url += fmt::format("&type={}", Http::Escape(*type));
    Log::Debug("{}", url);
    return url;
}

UtilFacebook::Record UtilFacebook::RandomFriend(std::span<const Record> friends) {
    if (friends.empty()) return {};
    // A copy, so dropping fields below leaves the caller's list untouched.
    Record chosen = friends[Random::Index(friends.size() - 1)];
    std::erase_if(chosen,
                  [](const auto& field) { return field.first != "id" && field.first != "first_name"; });
    return chosen;
}

void UtilFacebook::DrawActualSizeTexture(float x, float y, const Picture& picture, float scale) {
    auto& image = ForOneFrame(x, y, picture.Size() * scale).Add<Image>();
    image.picture = picture;
    image.blocksPointer = false;
}

void UtilFacebook::DrawSimpleText(float x, float y, const TextStyle& style, std::string_view text) {
    ForOneFrame(x, y, kScreenSize).Add<Text>(text, style);
}

}  // namespace morvane::com::zorv::sdkminigame
