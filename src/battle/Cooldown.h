#pragma once

#include "platform/base/Ref.h"

namespace morvane {

class Image;

// A countdown shown as a shrinking mask over a button. It runs for as long as the mask shows.
class Cooldown {
public:
    void Start(Image& mask, float seconds);
    bool Running() const;
    // Call it every frame. True in the frame in which it ends.
    bool Tick();

private:
    Ref<Image> mask_;
    float left_ = 0.0f;
    float length_ = 0.0f;
};

}  // namespace morvane
