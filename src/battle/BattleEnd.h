#pragma once

#include "battle/results/Booking.h"
#include "platform/base/PerRun.h"
#include "platform/base/Ref.h"
#include "platform/base/Signal.h"
#include "platform/tasks/Waits.h"

namespace morvane {

// The end of a battle has this one owner. The two flags in Constants hold the outcome, and only this
// raises them; the camera, the spawners, the craft, the panels and the result screens ask here whether
// the battle goes on, so that no path can reopen a battle that has ended.
class BattleEnd {
public:
    enum class Outcome { GoingOn, Won, Lost };

    static Outcome Current();
    static bool Over() { return Current() != Outcome::GoingOn; }

    // A fallen craft may still be revived: the battle is neither lost nor may it be won meanwhile.
    static bool AwaitingRevive();

    // Each is refused, and false, once the battle is over; a win is also held back while a revive is
    // on offer, so the spawners wait for the revive panel to close before they try again. The outcome
    // is stored at once, with all that it records; an online match settles its own.
    static bool Win();
    static bool Lose();
    // What the outcome stored; the result screens show it.
    static const Booking& Booked() { return booking_; }
    // The outcome has been stored, with the counters of missions and achievements.
    static inline Signal<>& booked = PerRun<Signal<>>();

    // The battle is decided once its outcome is stored, and already in the frame that reaches the moment
    // of its win: what the player presses in that frame is handled before the step that stores the win
    // runs in it, and must find the battle as that frame leaves it.
    static bool Decided();

    // Once the battle is decided, nothing pauses it. Once its outcome is fixed, the item and skill buttons
    // do nothing; they are put away before the win's frame.
    static bool MayPause() { return !Decided(); }
    static bool MayUseItems() { return !Over(); }

    // The last moments before a win, which the step that then calls Win awaits. They are over when their
    // time is up and no revive is on offer; from then on the battle counts as decided.
    class LastMoments;

    // Endless play and online matches borrow a level's number, and leave its records alone.
    static bool KeepsLevelRecord();
    // Another try costs what entering cost: the level's energy in the campaign, nothing in endless play.
    static bool RetryIsFree();
    // A match is won only from first place, which is how its settlement books it.
    static bool WonMatch();

private:
    static inline Booking& booking_ = PerRun<Booking>();
    static inline Ref<LastMoments> winDue_;
};

class BattleEnd::LastMoments final : public Wait, public Tracked {
public:
    explicit LastMoments(float seconds) : seconds_(seconds) { winDue_ = this; }
    bool Over() override { return seconds_.Over() && !AwaitingRevive(); }

private:
    Seconds seconds_;
};

}  // namespace morvane
