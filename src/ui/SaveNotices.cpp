/*
 * Collects the notices of the save file each frame and shows them one at a time. They wait in a
 * queue, first come first shown, until a hub screen is at rest with no other dialog open.
 */
#include "ui/SaveNotices.h"

#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/SaveFile.h"
#include "ui/Feedback.h"
#include "ui/KESHNotify.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

// Only on the hub screens: in a battle a dialog would cost lives.
bool PlayerCanRead() {
    const std::string& scene = Scenes::CurrentName();
    const bool atRest = scene == StringManager::SCENE_MENU || scene == StringManager::SCENE_SELECTLEVEL;
    return atRest && !Scenes::Loading() && KESHNotify::mIns && !KESHNotify::IsShowing();
}

}  // namespace

void SaveNotices::OnCreate() {
    ClaimPersistent(instance, *this);
}

void SaveNotices::OnUpdate() {
    // Taken even while nothing can be shown, so notices from a battle are kept for the next hub
    // screen.
    for (std::string& notice : SaveFile::TakeNotices()) waiting_.push_back(std::move(notice));
    if (waiting_.empty() || !PlayerCanRead()) return;
    ShowMessage("Message", waiting_.front());
    waiting_.pop_front();
}

}  // namespace morvane
