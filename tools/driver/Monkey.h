#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace morvane {

class Button;
class Driver;
class Engine;

// What no play may take below zero: the currencies, energy, stocks, spins and each craft's cards. A save that
// was tampered with may begin below zero; the game mustn't take it further.
class Balances {
public:
    // As they stand.
    Balances();
    // Throws StepFailure if one has fallen below zero and below where it stood; from then on they stand as
    // they are now.
    void Check();

private:
    std::vector<int> values_;
};

// Does at random all that a player can do. It throws StepFailure, with its last acts, when the game logs
// a fault, a balance falls below zero, or no way leads back to the menu. The same seed does the same.
class Monkey {
public:
    // The balances start from `before`: as they stood before some input came in, say, so that what that
    // input did to them counts as well.
    Monkey(Driver& driver, std::uint64_t seed, Balances before = {});
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    bool looksForWayHome = true;  // now and then, while it plays

    // Fills a fresh save as if it had been played for some time.
    void MakeUpProgress();
    // For at least that many frames.
    void Play(std::int64_t frames);
    // Leaves whatever is open, without relaunching, until the menu takes presses and its time runs.
    void FindWayHome();

    // Where it has been, as JSON.
    std::string Report() const;

private:
    void Act();
    void PressButton();
    void Hammer();
    void TapAnywhere();
    void Drag();
    void Scroll();
    void Type();
    void Back();
    void Idle();
    void Fly();
    void LoseFocus();
    void Relaunch();
    void GoHome();

    void TryToLeave(std::map<std::string, int>& tried, bool anyButton);
    void Press(const Button& button);
    Vec2 Anywhere();
    bool Chance(float share) { return random_.Range(0.0f, 1.0f) < share; }
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(std::size(list))))];
    }

    void AfterFrame();
    void Note(std::string_view act);
    void Explaining(const std::function<void()>& play);

    Driver& driver_;
    std::function<void(Engine&)> runFrame_;  // the driver's own
    RandomStream random_;
    std::int64_t frames_ = 0;
    Balances balances_;
    std::deque<std::string> lastActs_;
    std::map<std::string, int> presses_;
    std::set<std::string> scenes_;
    bool won_ = false;
    int wins_ = 0;
    int waysHome_ = 0;
};

}  // namespace morvane
