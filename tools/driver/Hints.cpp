#include "driver/Hints.h"

#include <optional>

#include "driver/Driver.h"
#include "platform/widgets/Pointer.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

namespace morvane {
namespace {

constexpr float kReadingSeconds = 1.0f;

std::optional<Vec2> PlaceToPress() {
    // This is asked every frame, and looking through a whole battle for a name is slow.
    if (!TutorialController::FirstRunShowing() && !(TutorialManager::instance && Time::Scale() == 0.0f))
        return std::nullopt;

    if (Driver::CanTap("hintOk")) return Pointer::CentreOf(Driver::Object("hintOk"));
    if (!Driver::IsActive("tapHand")) return std::nullopt;
    const Vec2 fingertip = Driver::Object("tapHand").Position();
    return Pointer::ControlAt(fingertip) ? std::optional(fingertip) : std::nullopt;
}

}  // namespace

bool HintWaits() {
    return PlaceToPress().has_value();
}

bool AnswerHint(Driver& driver) {
    if (!HintWaits()) return false;
    const std::string scene = Driver::Scene();
    driver.Wait(kReadingSeconds);
    // The hint that was answered last stays up while its scene fades out.
    if (const auto place = PlaceToPress(); place && Driver::Scene() == scene) driver.TapAt(*place);
    return true;
}

}  // namespace morvane
