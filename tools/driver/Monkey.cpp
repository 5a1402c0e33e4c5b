/*
 * Drives the game with random input through a Driver and counts what comes of it. Constructing a
 * Monkey wraps the driver's per-frame callback, so frames run by the driver also pass through
 * AfterFrame, which advances the frame count that the time limits here are measured in, records
 * scenes and wins, and checks the balances. Play draws weighted acts until enough frames have gone
 * by; FindWayHome searches for the menu. Both run inside Explaining, which adds the frame, the
 * scene and the latest acts to a StepFailure.
 */
#include "driver/Monkey.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/Duration.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Hints.h"
#include "driver/Pilot.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Pointer.h"
#include "tutorial/TutorialController.h"
#include "ui/Modal.h"

namespace morvane {
namespace {

constexpr std::size_t kActsRemembered = 16;
// An online match can't be left, so the way home may be to sit one out.
constexpr float kLongestWayHome = 600.0f;
// Until this many seconds have gone by, GoHome presses only buttons whose names match
// kWordsOfLeaving, and takes a quit for one that was already under way; later it presses others
// too, and a quit is a failure.
constexpr float kSecondsOnObviousWays = 20.0f;
constexpr float kBetweenTries = 0.7f;

// Matched as case-sensitive parts of a button's name, which is why both "Skip" and "skip" are
// listed.
constexpr auto kWordsOfLeaving =
    std::to_array<std::string_view>({"Home", "quit", "yes", "Close", "Back", "Skip", "skip", "noSave", "Ok"});
// Contains "yes", so it would pass for a way of leaving; TryToLeave excludes it by its full name,
// even once other buttons are allowed.
constexpr std::string_view kQuitTheGame = "yesQuit";

constexpr auto kTypings = std::to_array<std::string_view>(
    {"a", "Ann 42", " ", "Việt 飛行機 🚀", "<color=#f00>x", "</color>", "{}%s%n", "\"';&=|,\\/..", "\xff\xc3",
     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"});

constexpr double kHour = kSecondsPerHour;
constexpr double kDay = kSecondsPerDay;
// The last is a clock that was set back.
constexpr std::array kAbsences{0.0, 5.0, 400.0, 3 * kHour, kDay, kDay, 9 * kDay, 400 * kDay, -2 * kDay};

struct Balance {
    std::string name;
    std::function<int()> read;
};

// Built once and in a fixed order. Balances stores bare numbers and pairs them with these entries
// by position, so the order must not change during a run.
const std::vector<Balance>& KeptBalances() {
    static const std::vector<Balance> balances = [] {
        std::vector<Balance> all{{"gold", Constants::GetCoin},      {"crystals", Constants::GetCrystal},
                                 {"energy", Constants::GetEnergy},  {"missiles", Constants::GetRocket},
                                 {"crew", Constants::GetSupport},   {"shields", Constants::GetShield},
                                 {"spins", Constants::GetCountSpin}};
        for (int index = 0; index < Constants::kPlaneCount; ++index) {
            all.push_back({fmt::format("cards of craft {}", index + 1),
                           [index] { return Constants::GetCardCollectPlane(index); }});
        }
        return all;
    }();
    return balances;
}

// The scene alone is not enough: an open modal, a stopped clock or a button that can't be tapped
// means the menu is not yet usable.
bool AtHome() {
    return Driver::Scene() == "Menu" && !Modal::Topmost() && Time::Scale() > 0.0f &&
           Driver::CanTap("fight") && Driver::CanTap("btnSetting");
}

bool SoundsLikeLeaving(std::string_view name) {
    return std::ranges::any_of(kWordsOfLeaving, [name](auto word) { return name.find(word) != name.npos; });
}

}  // namespace

Balances::Balances() {
    for (const Balance& balance : KeptBalances()) values_.push_back(balance.read());
}

// Fails only when a balance is below zero and also lower than at the last check. From 5 to 3
// passes, from 2 to -1 fails; one that was already at -3 may stay there or rise, but -4 fails. The
// stored value is replaced on each check, so the comparison is with the frame before, not with the
// start.
void Balances::Check() {
    for (auto last = values_.begin(); const Balance& balance : KeptBalances()) {
        const int now = balance.read();
        if (now < std::min(std::exchange(*last++, now), 0))
            throw StepFailure(fmt::format("{} fell to {}", balance.name, now));
    }
}

// The callback holds this object's address, so the Monkey must stay where it is until its
// destructor puts the former callback back. The former callback runs first, so that AfterFrame
// sees the state the frame has left.
Monkey::Monkey(Driver& driver, std::uint64_t seed, Balances before)
    : driver_(driver), runFrame_(driver.runFrame), random_(seed), balances_(std::move(before)) {
    driver_.runFrame = [this](Engine& engine) {
        runFrame_(engine);
        AfterFrame();
    };
}

Monkey::~Monkey() {
    driver_.runFrame = runFrame_;
}

void Monkey::MakeUpProgress() {
    // The first launch's migration would overwrite what is stored before it.
    driver_.Until("SplashScreen");
    Settings::SetInt(TutorialController::kFirstRunKey, 1);
    const int completed = random_.Range(1, Constants::kLevelCount + 1);
    Constants::SetLevelCompleted(completed);
    for (int index = 0; index < completed; ++index)
        Constants::SetLevelStar(index, random_.Range(1, Constants::kMaxStars + 1));
    // Every craft gets cards, but only the first is sure to get a lock value, level and rank;
    // about half of the others are skipped and keep what they had.
    for (int index = 0; index < Constants::kPlaneCount; ++index) {
        Constants::SetCardCollectPlane(index, random_.Range(0, 120));
        if (index > 0 && Chance(0.5f)) continue;
        Constants::SetLockPlane(index, 1);
        Constants::SetLevelPlane(index, random_.Range(1, MyPlaneController::kMaxLevel + 1));
        Constants::SetLevelRankPlane(index, random_.Range(0, Constants::kMaxRank + 1));
    }
    // A ceiling is drawn first and then an amount below it, so that small purses come up far more
    // often than a single draw up to the highest ceiling would give them.
    Constants::SetCoin(random_.Range(0, AnyOf(std::array{3'000, 50'000, 1'000'000})));
    Constants::SetCrystal(random_.Range(0, AnyOf(std::array{30, 500, 20'000})));
    Constants::SetTotalHighScore(random_.Range(0, 5'000 * completed));
}

// The end is fixed before the first act. An act is not cut short when it is reached, so a play can
// run past the frames asked for.
void Monkey::Play(std::int64_t frames) {
    Explaining([this, end = frames_ + frames] {
        while (frames_ < end) Act();
    });
}

void Monkey::FindWayHome() {
    Explaining([this] { GoHome(); });
}

// The number of buttons is that of distinct names pressed, not of presses.
std::string Monkey::Report() const {
    return fmt::format(R"({{"frames":{},"buttons":{},"wins":{},"ways_home":{},"scenes":["{}"]}})", frames_,
                       presses_.size(), wins_, waysHome_, fmt::join(scenes_, R"(",")"));
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr auto kHabits = std::to_array<Habit>({
        {520, &Monkey::PressButton},
        {40, &Monkey::Hammer},
        {80, &Monkey::TapAnywhere},
        {60, &Monkey::Drag},
        {30, &Monkey::Scroll},
        {30, &Monkey::Type},
        {50, &Monkey::Back},
        {100, &Monkey::Idle},
        {60, &Monkey::Fly},
        {15, &Monkey::LoseFocus},
        {5, &Monkey::Relaunch},
        {10, &Monkey::GoHome},
    });
    // After a quit no other act makes sense, so the game is started again before anything is
    // drawn.
    if (Driver::HasQuit()) return Relaunch();

    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    const auto* habit = kHabits.begin();
    // Walks the table, taking off each weight the draw is not below. The weights add up to 1000: a
    // draw of 570 leaves 50 after PressButton and 10 after Hammer, which is below 80, so
    // TapAnywhere is chosen. The draw must stay below the total, or the walk would leave the
    // table.
    for (int draw = random_.Range(0, total); draw >= habit->weight; ++habit) draw -= habit->weight;
    // With looksForWayHome off, this draw passes without an act or a frame.
    if (habit->act == &Monkey::GoHome && !looksForWayHome) return;
    std::invoke(habit->act, this);

    // Often nothing, so that presses also land in the middle of fades and animations.
    if (Chance(0.6f)) driver_.Wait(random_.Range(0.0f, 0.6f));
    // Lays the screen out as drawing would.
    if (Chance(0.2f)) Renderer::Measure();
}

// Of two at random, the one it has pressed less: that takes it into the corners.
void Monkey::PressButton() {
    const std::vector<Button*> buttons = Pointer::PressableButtons();
    if (buttons.empty()) return TapAnywhere();
    // Looks names up without inserting them, since an entry for a button that was merely
    // considered would raise the count in Report.
    const auto pressed = [this](const Button* button) {
        const auto found = presses_.find(button->Object().Name());
        return found == presses_.end() ? 0 : found->second;
    };
    Button* first = AnyOf(buttons);
    Button* second = AnyOf(buttons);
    Press(pressed(second) < pressed(first) ? *second : *first);
}

void Monkey::Hammer() {
    const std::vector<Button*> buttons = Pointer::PressableButtons();
    if (buttons.empty()) return;
    const SceneObject& object = AnyOf(buttons)->Object();
    // The spot is taken once, so later taps land there even if the first one moves or removes the
    // button.
    const Vec2 centre = Pointer::CentreOf(object);
    Note("hammer " + object.Name());
    for (int taps = random_.Range(2, 12); taps > 0; --taps) driver_.TapAt(centre);
}

void Monkey::TapAnywhere() {
    Note("tap");
    driver_.TapAt(Anywhere());
}

void Monkey::Drag() {
    Note("drag");
    const Vec2 from = Anywhere();
    // A held pointer may leave the window.
    const Vec2 to = 1.3f * Anywhere();
    driver_.Drag(from, to, random_.Range(0.0f, 0.6f));
}

void Monkey::Scroll() {
    Note("scroll");
    Input::FeedMove(Anywhere());
    Input::FeedWheel(random_.Range(-12.0f, 12.0f));
    driver_.Frame();
}

void Monkey::Type() {
    Note("type");
    driver_.Type(AnyOf(kTypings));
    Input::FeedKey(AnyOf(std::array{Key::Backspace, Key::Enter, Key::Space}));
    driver_.Frame();
}

void Monkey::Back() {
    Note("back");
    // Sometimes in the very frame in which a button is let go.
    const std::vector<Button*> buttons = Pointer::PressableButtons();
    if (!buttons.empty() && Chance(0.2f)) {
        const SceneObject& object = AnyOf(buttons)->Object();
        const Vec2 centre = Pointer::CentreOf(object);
        Note("with " + object.Name());
        Input::FeedPress(centre);
        driver_.Frame();
        Input::FeedRelease(centre);
    }
    driver_.Back();
}

// Now and then for long enough to see an advert through.
void Monkey::Idle() {
    Note("wait");
    driver_.Wait(Chance(0.2f) ? 6.0f : random_.Range(0.2f, 2.0f));
}

void Monkey::Fly() {
    // A hint that could be answered uses up the act, and no flight is begun.
    if (AnswerHint(driver_) || Driver::Scene() != "GamePlay") return;
    Note("fly");
    const auto flying = [] {
        return Driver::Scene() == "GamePlay" && Time::Scale() > 0.0f && !Constants::won && !Constants::lose &&
               !Constants::isSaveMe && !Driver::HasQuit();
    };
    Pilot pilot(Skill::Between(random_.Range(0.0f, 1.0f)), random_.Bits());
    // A limit of 2 to 149 seconds, counted in frames; the flight ends sooner if it is won, lost,
    // paused or left. LetGo follows in each of these cases.
    const std::int64_t end = frames_ + Time::kFramesPerSecond * random_.Range(2, 150);
    while (frames_ < end && flying()) pilot.Step(driver_);
    pilot.LetGo(driver_);
}

void Monkey::LoseFocus() {
    Note("lose focus");
    driver_.Background(random_.Range(0.0f, 3.0f));
}

void Monkey::Relaunch() {
    const double away = AnyOf(kAbsences);
    Note(fmt::format("relaunch after {} s", away));
    driver_.Relaunch(away);
}

// Tries one way out after another until AtHome holds, with a wait after each. The tallies in tried
// belong to this search alone, so earlier ones don't bias it.
void Monkey::GoHome() {
    if (Driver::HasQuit()) Relaunch();
    Note("go home");
    std::map<std::string, int> tried;
    for (const std::int64_t began = frames_; !AtHome(); driver_.Wait(kBetweenTries)) {
        // Seconds of game frames, not of the wall clock.
        const float seconds = static_cast<float>(frames_ - began) * Time::kStep;
        // A quit that was under way before the search began.
        if (Driver::HasQuit() && seconds < kSecondsOnObviousWays) return GoHome();
        if (Driver::HasQuit() || seconds > kLongestWayHome)
            throw StepFailure(
                fmt::format("no way out; the buttons are [{}]", fmt::join(Driver::Buttons(), " ")));
        if (!AnswerHint(driver_)) TryToLeave(tried, seconds > kSecondsOnObviousWays);
    }
    ++waysHome_;
}

// Takes whichever of the buttons and the back key it has tried least.
void Monkey::TryToLeave(std::map<std::string, int>& tried, bool anyButton) {
    const Button* choice = nullptr;
    // The back key is tallied under the scene's name and buttons under their own. The pointer
    // stays valid while tried grows, because inserting into a std::map doesn't move its entries.
    int* fewest = &tried[Driver::Scene()];
    for (const Button* button : Pointer::PressableButtons()) {
        const std::string& name = button->Object().Name();
        if (name == kQuitTheGame || !(anyButton || SoundsLikeLeaving(name))) continue;
        // On a tie a button wins over the back key, and a later button over an earlier one. With
        // only "Close" on show and both at 0, Close is pressed first, then back, then Close again.
        // A button that newly appears starts at 0 and so gets its turn soon.
        if (int& count = tried[name]; count <= *fewest) {
            choice = button;
            fewest = &count;
        }
    }
    ++*fewest;
    if (choice) return Press(*choice);
    Note("back");
    driver_.Back();
}

// Counted and noted before the tap, so that a failure during the tap's frames already names this
// button.
void Monkey::Press(const Button& button) {
    ++presses_[button.Object().Name()];
    Note(button.Object().Name());
    driver_.TapAt(Pointer::CentreOf(button.Object()));
}

// Positions are measured from the middle of the screen, half its size each way; Drag's factor of
// 1.3 thus reaches up to 0.15 of the size beyond an edge.
Vec2 Monkey::Anywhere() {
    return kScreenSize * Vec2{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
}

void Monkey::AfterFrame() {
    ++frames_;
    scenes_.insert(Driver::Scene());
    // Counts the change from not won to won, so a win that stays set over many frames is counted
    // once.
    if (!std::exchange(won_, Constants::won) && won_) ++wins_;
    // Comes last because it may throw; the frame and scene are recorded by then.
    balances_.Check();
}

void Monkey::Note(std::string_view act) {
    if (lastActs_.size() == kActsRemembered) lastActs_.pop_front();
    lastActs_.emplace_back(act);
}

// Acts call GoHome directly rather than FindWayHome, so the details are added to a failure only
// once. Other exceptions pass through unchanged.
void Monkey::Explaining(const std::function<void()>& play) {
    try {
        play();
    } catch (const StepFailure& failure) {
        throw StepFailure(fmt::format("{} (frame {}, in {}, after: {})", failure.what(), frames_,
                                      Driver::Scene(), fmt::join(lastActs_, ", ")));
    }
}

}  // namespace morvane
