/*
 * Shows an event notice in the scene's one registered dialog. The static show works through
 * Instance, filling the texts, fitting the holder's height and keeping the link.
 */
#include "services/promotion/MyEventControl.h"

#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr std::size_t kLongestTitle = 48;
constexpr std::size_t kLongestContent = 2000;
constexpr float kMessageMargin = 10.0f;

}  // namespace

void MyEventControl::OnCreate() {
    // The first dialog created keeps the role; later ones don't replace it.
    if (!Instance) Instance = this;
}

bool MyEventControl::show(const EventModel& notice) {
    if (!Instance) return false;
    MyEventControl& dialog = *Instance;
    dialog.dia->SetActive(true);
    dialog.txttitle->SetOutsideText(notice.title, kLongestTitle);
    dialog.txtmessage->SetOutsideText(notice.content, kLongestContent);
    Log::Debug("event {}: {}", dialog.txttitle->GetText(), dialog.txtmessage->GetText());

    auto& holder = dialog.txtmessage->Object().Parent()->Get<Rect>();
    // Measured after the text is set, since the height depends on it: a message 200 high gives a
    // holder of 210, with its width unchanged.
    holder.SetSize({holder.Size().x, dialog.txtmessage->Layout().Size().y + kMessageMargin});
    dialog.link = notice.link;
    return true;
}

void MyEventControl::moreDetail() const {
    Outside::Store().OpenPage();
    closeDia();
}

}  // namespace morvane
