/*
 * Plays the game frame by frame through simulated touches. Each step answers a tutorial hint if
 * the finger is up; otherwise, while the craft can fly, it records what is on screen, may press an
 * item button, picks a destination and drags the finger towards it. Decisions rest on the oldest
 * sight kept, which trails the screen by the reaction time, with positions carried forward by
 * guessed velocities. While finger_ is set, a press is still held down, so whatever clears it must
 * feed a release too.
 */
#include "driver/Pilot.h"

#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Course.h"
#include "driver/Driver.h"
#include "driver/Hints.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Pointer.h"

namespace morvane {
namespace {

constexpr int kFramesBetweenLooks = 3;
constexpr int kFramesOfAGlance = 40;
constexpr int kFramesBetweenButtons = 60;
constexpr float kHealthToRaiseShield = 0.45f;
constexpr int kCrowd = 10;
constexpr float kHeadingErrorShare = 0.35f;  // people judge a heading better than a speed

// The middle of the screen, clear of the header and the buttons.
constexpr Vec2 kGripArea{110.0f, 220.0f};

bool CanFly() {
    const Ref<MyPlaneController> craft = MyPlaneController::instance;
    return craft && craft->Live() && craft->isFirstMove && Time::Scale() > 0.0f && !Application::Front() &&
           !Constants::isGamePaused && !Constants::won && !Constants::lose;
}

bool CoolingDown(const Ref<Image>& mask) {
    return mask->Object().ActiveInScene();
}

}  // namespace

// Mixes each field linearly from casual to expert, then holds it at a floor, since shares outside
// 0 to 1 are allowed. At 0.5 the reaction is 0.175 s and the attention 15; at -2 the attention
// would be -30 and becomes 2. The casts drop fractions, so 7.5 frames to decide become 7.
Skill Skill::Between(float share) {
    const auto mix = [share](auto Skill::*field, float least) {
        const auto casual = static_cast<float>(Casual().*field);
        return std::max(std::lerp(casual, static_cast<float>(Expert().*field), share), least);
    };
    return {true,
            mix(&Skill::reaction, 0.05f),
            mix(&Skill::handSpeed, 2.0f),
            static_cast<int>(mix(&Skill::attention, 2.0f)),
            mix(&Skill::misjudging, 0.0f),
            static_cast<int>(mix(&Skill::framesToDecide, 1.0f)),
            mix(&Skill::distraction, 0.0f),
            mix(&Skill::tremor, 0.0f)};
}

std::optional<Skill> Skill::Named(std::string_view name) {
    if (name == "idle") return Idle();
    if (name == "casual") return Casual();
    if (name == "expert") return Expert();
    return std::nullopt;
}

void Pilot::Fly(Driver& driver, float seconds) {
    const std::string scene = Driver::Scene();
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end && Driver::Scene() == scene && !Driver::HasQuit()) Step(driver);
    LetGo(driver);
}

void Pilot::Step(Driver& driver) {
    if (!finger_ && AnswerHint(driver)) return;
    if (!skill_.flies || !CanFly()) {
        // Whatever was seen or planned before a pause or a scene change is stale. The zeroed times
        // make the first frame of the next flight decide at once, which Steer needs because it
        // reads destination_ unchecked.
        sights_.clear();
        destination_.reset();
        nextDecision_ = nextButtonCheck_ = nextGlance_ = 0;
        // Either way time moves on, as LetGo runs a frame itself when the finger is down.
        return finger_ ? LetGo(driver) : driver.Frame();
    }

    Look();
    if (usesItems && Time::Frame() >= nextButtonCheck_) {
        nextButtonCheck_ = Time::Frame() + kFramesBetweenButtons;
        if (const auto button = ButtonToPress()) {
            // Letting go runs a frame, after which the button may no longer take a tap, so that is
            // asked only afterwards. A later step puts the finger down again.
            LetGo(driver);
            if (Driver::CanTap(*button)) driver.Tap(*button);
            return driver.Wait(skill_.reaction);
        }
    }

    const Vec2 craft = MyPlaneController::instance->Object().Position();
    if (Time::Frame() >= nextDecision_) Decide(craft);
    Steer(craft);
    driver.Frame();
}

void Pilot::LetGo(Driver& driver) {
    if (!finger_) return;
    Input::FeedRelease(*std::exchange(finger_, std::nullopt));
    driver.Frame();
}

void Pilot::Look() {
    if (sights_.empty() || Time::Frame() - sights_.back().frame >= kFramesBetweenLooks) {
        sights_.push_back(sights_.empty() ? Sight::Take({}) : Sight::Take(sights_.back()));
    }
    // Drops the oldest sight only while the next one is old enough too, so the front is the newest
    // that the reaction time allows. With a delay of 15 frames and ages of 18, 15 and 12, the
    // first goes and 15 is acted on. One sight always stays, so early in a flight the front may be
    // younger than the delay.
    const auto delay = std::lround(skill_.reaction * Time::kFramesPerSecond);
    while (sights_.size() > 1 && Time::Frame() - sights_[1].frame >= delay) sights_.pop_front();
}

// Where the pilot believes things are by now.
std::vector<Sight::Thing> Pilot::Anticipate() {
    const float age = static_cast<float>(Time::Frame() - sights_.front().frame) * Time::kStep;
    std::vector<Sight::Thing> things = sights_.front().things;
    for (Sight::Thing& thing : things) {
        // The error is drawn anew for each thing at each decision. At a misjudging of 0.3, a thing
        // moving at 4 units a second is misread by up to 1.2 along its path but only 0.42 across
        // it.
        const Vec2 error = Error(skill_.misjudging);
        const Vec2 sideways{-thing.velocity.y, thing.velocity.x};
        thing.velocity += error.x * thing.velocity + kHeadingErrorShare * error.y * sideways;
        thing.shape.centre += thing.velocity * age;
    }
    return things;
}

void Pilot::Decide(Vec2 craft) {
    nextDecision_ = Time::Frame() + skill_.framesToDecide;
    // Distraction is drawn once a glance and then kept, so that it lasts over several decisions
    // instead of flickering with each.
    if (Time::Frame() >= nextGlance_) {
        nextGlance_ = Time::Frame() + kFramesOfAGlance;
        distracted_ = random_.Range(0.0f, 1.0f) < skill_.distraction;
    }
    destination_ = ChooseCourse(craft, Anticipate(), skill_, distracted_) + Error(skill_.tremor);
}

Vec2 Pilot::Error(float most) {
    return most * Vec2{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
}

// The shield comes first, below 45% health. Support, rocket and skill, in that order, wait for a
// big enemy, or for ten enemies or more while hurt. It needs a sight to read, so Look must have
// run.
std::optional<std::string_view> Pilot::ButtonToPress() const {
    const GamePlayEventListener& battle = *GamePlayEventListener::instance;
    const MyPlaneController& craft = Craft();
    const auto& things = sights_.front().things;
    const bool bigEnemy = std::ranges::count(things, Sight::Kind::BigEnemy, &Sight::Thing::kind) > 0;
    const bool crowded = std::ranges::count_if(things, &Sight::Thing::IsEnemy) >= kCrowd;
    const bool hurt = craft.energy < craft.totalEnergy * kHealthToRaiseShield;

    if (hurt && Constants::totalShieldClick > 0 && !CoolingDown(battle.mask2)) return "shield";
    if (!bigEnemy && !(crowded && hurt)) return std::nullopt;
    if (Constants::totalSupportClick > 0 && !CoolingDown(battle.mask1)) return "support";
    if (Constants::totalRocketClick > 0 && !CoolingDown(battle.mask3)) return "rocket";
    const auto buttons = Driver::Buttons();
    if (std::ranges::count(buttons, "skillButton") > 0) return "skillButton";
    return std::nullopt;
}

// The craft follows the finger's movement, not its place, so the finger may come down anywhere free.
void Pilot::Steer(Vec2 craft) {
    if (!finger_) {
        // A craft at (180, -300) on the screen is gripped at (110, -220). If a control lies there,
        // nothing is pressed in this frame and the next step tries again.
        const Vec2 grip = glm::clamp(Camera::WorldToScreen(craft), -kGripArea, kGripArea);
        if (Pointer::ControlAt(grip)) return;
        finger_ = grip;
        return Input::FeedPress(grip);
    }
    // The finger moves by as much as the craft should, at most one frame of hand speed, and
    // MoveTowards stops at the destination. If that would take it off the screen, it lifts instead
    // and the next step grips afresh near the craft.
    const Vec2 step = MoveTowards(craft, *destination_, skill_.handSpeed * Time::kStep) - craft;
    const Vec2 next = *finger_ + step * kPixelsPerUnit;
    if (!Box::Screen().Contains(next)) return Input::FeedRelease(*std::exchange(finger_, std::nullopt));
    finger_ = next;
    Input::FeedMove(next);
}

}  // namespace morvane
