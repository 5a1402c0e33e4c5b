#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The sound service, the message and notice dialogs, the toast, the popup dispatcher and the scene fader.
void AddInterfaceServices(SceneObject& root);

}  // namespace morvane::scenes
