#pragma once

#include "platform/scene/Component.h"
#include "tutorial/TutorialTexts.h"

namespace morvane {

// Replaces its object's English text, if the device's language has a translation of it.
class MultiLanguageTutorial : public Component {
public:
    explicit MultiLanguageTutorial(TextId id) : idClass(id) {}

    TextId idClass;

    void OnStart() override;
};

}  // namespace morvane
