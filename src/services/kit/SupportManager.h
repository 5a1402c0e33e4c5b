#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Picture.h"

namespace morvane::com::zorv::sdkminigame {

// Takes screenshots at the end of the frame, for the SDKManager and the listener.
class SupportManager final : public Component {
public:
    using OnSupportReturnTextureListener = Callback<const Picture&>;

    OnSupportReturnTextureListener shareScreenshot_Texture;

    void Screenshot() { Run(Capture(Camera::main)); }
    void ScreenshotByYourCamera(Camera& camera);

private:
    Task Capture(Ref<Camera> camera);
};

}  // namespace morvane::com::zorv::sdkminigame
