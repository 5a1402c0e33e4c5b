/*
 * Routes the core layer's signals to the message dialog and holds back save notices until the
 * player can read them. Signals are passed on at once, while notices are collected in a queue each
 * frame and shown oldest first. A shown notice keeps the dialog open, which blocks the next one
 * until it is closed.
 */
#include "ui/CoreMessages.h"

#include "core/CoreSignals.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/SaveFile.h"
#include "ui/Feedback.h"
#include "ui/KESHNotify.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

void AskQuestion(std::string_view title, std::string_view text, Callback<> yes) {
    // Without a dialog the question is dropped and yes is not called.
    if (KESHNotify::mIns) KESHNotify::mIns->runNotifyShow(title, text, std::move(yes), nullptr);
}

// The start-up's screens would sweep a notice away unread, and in a battle it would cost lives.
bool PlayerCanRead() {
    const std::string& scene = Scenes::CurrentName();
    const bool atRest = scene == StringManager::SCENE_MENU || scene == StringManager::SCENE_SELECTLEVEL;
    // The dialog has to exist, because ShowMessage does nothing without one and the notice would
    // be lost. IsShowing alone can't tell, as it is false in that case too.
    return atRest && !Scenes::Loading() && KESHNotify::mIns && !KESHNotify::IsShowing();
}

}  // namespace

void CoreMessages::OnCreate() {
    // An instance that fails to get the claim must not connect, or it would handle each signal
    // again.
    if (!ClaimPersistent(instance, *this)) return;
    CoreSignals::questionAsked.Connect(this, AskQuestion);
    CoreSignals::messageRaised.Connect(this, ShowMessage);
}

void CoreMessages::OnUpdate() {
    for (std::string& notice : SaveFile::TakeNotices()) saveNotices_.push_back(std::move(notice));
    if (saveNotices_.empty() || !PlayerCanRead()) return;
    ShowMessage("Message", saveNotices_.front());
    // Removed last, because ShowMessage is given a view of the queued string.
    saveNotices_.pop_front();
}

}  // namespace morvane
