#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace morvane {

class Animator;
class GoldControl;
class MainOnlineControl;
class RankControl;
class WaitControl;

}  // namespace morvane

namespace morvane::scenes {

MainOnlineControl& AddMatchChoice(SceneObject& canvas);
RankControl& AddRankingView(SceneObject& canvas);
WaitControl& AddWaitRoom(SceneObject& canvas);
GoldControl& AddGoldList(SceneObject& canvas);

// An animator on the view's parent, whose two states switch the view off and on. It starts in the first.
Animator& AddShutter(SceneObject& view, std::string closed = "hide", std::string open = "show");

}  // namespace morvane::scenes
