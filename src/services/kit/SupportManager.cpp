/*
 * Captures the screen as a PNG through a chosen camera, then passes the bytes to the SDKManager,
 * if present, and the decoded picture to the listener.
 */
#include "services/kit/SupportManager.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "services/kit/SDKManager.h"

namespace morvane::com::zorv::sdkminigame {

void SupportManager::ScreenshotByYourCamera(Camera& camera) {
    Log::Debug("{}", camera.Object().Name());
    Run(Capture(camera));
}

Task SupportManager::Capture(Ref<Camera> camera) {
    co_await EndOfFrame();
    // No co_await separates this swap from the restore, so no frame passes with the substitute
    // camera as main.
    const Ref<Camera> usual = std::exchange(Camera::main, camera);
    std::string png;
    Guarded("screenshot", [&png] { png = Renderer::CapturePng(); });
    Camera::main = usual;

    if (SDKManager::instance) SDKManager::instance->binaryImageNearest = png;
    shareScreenshot_Texture(Picture::Decode(png));
}

}  // namespace morvane::com::zorv::sdkminigame
