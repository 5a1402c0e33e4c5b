#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The sound service, the message and notice dialogs, the toast, the popup dispatcher and the scene fader.
// They last for the run, so a second call adds nothing.
void AddInterfaceServices(SceneObject& root);

}  // namespace morvane::scenes
