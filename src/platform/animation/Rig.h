#pragma once

#include <string_view>

#include "platform/animation/RigData.h"
#include "platform/render/Drawable.h"

namespace morvane {

// Draws a cut-out figure from assets/rigs/ and plays its named animations. A missing rig or animation
// is a fault. Switching it on starts its animation over.
class Rig final : public Drawable {
public:
    // Given an animation, it starts out looping that; otherwise it stands in its rest pose.
    explicit Rig(std::string_view rig, std::string_view animation = {});

    float speed = 1.0f;
    bool realTime = false;  // ignores the time scale

    // Once from the start, holding the last pose; or going on to loop `next`.
    void Play(std::string_view animation, std::string_view next = {});
    // Carries on undisturbed if that animation is looping already.
    void Loop(std::string_view animation);

    bool Has(std::string_view animation) const { return data_->Find(animation) != nullptr; }
    std::string_view Animation() const { return animation_->name; }
    bool Looping() const { return looping_; }
    bool Finished() const { return !looping_ && time_ >= animation_->length; }
    const RigData& Data() const { return *data_; }

    void OnEnable() override;
    void OnAnimate() override;

protected:
    void Draw(Painter& painter) const override;

private:
    const RigData::Animation* Require(std::string_view animation) const;
    float TimeIn(const RigData::Track& track) const;

    const RigData* data_;
    const RigData::Animation* animation_;
    const RigData::Animation* next_ = nullptr;
    double time_ = 0.0;
    bool looping_ = false;
};

}  // namespace morvane
