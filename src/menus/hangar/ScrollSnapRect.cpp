#include "menus/hangar/ScrollSnapRect.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/ShowPlaneAnim.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::string_view kPageKey = "pu";
constexpr int kFirstRunPage = 1;
constexpr float kResumeDelay = 1.5f;

}  // namespace

void ScrollSnapRect::OnStart() {
    SetUpPages();
    for (const auto& page : Object().Get<ScrollView>().content->Children()) {
        planeIndexList.push_back(page->Get<ShowPlaneAnim>().id);
    }
    startingPage = PageOf(Constants::currentPlane);
    JumpToPage(startingPage);
    ShowArrows();
    resume_ = After(kResumeDelay, &ScrollSnapRect::mmmCallStart);
}

void ScrollSnapRect::mmmCallStart() {
    Select(Settings::GetInt(kPageKey, kFirstRunPage));
}

void ScrollSnapRect::GotoPlane(int craft) {
    KeepThisCraft();
    Select(PageOf(craft));
}

void ScrollSnapRect::TurnTo(int page) {
    Select(page);
    Settings::SetInt(kPageKey, CurrentPage());
    Settings::Save();
}

void ScrollSnapRect::Select(int page) {
    LerpToPage(page);
    Constants::currentPlane = planeIndexList.at(CurrentPage());
    MenuEventListener::instance->CheckActive();
    ShowArrows();
}

void ScrollSnapRect::ShowArrows() {
    SetShown(prevButton, CurrentPage() > 0);
    SetShown(nextButton, CurrentPage() < PageCount() - 1);
}

int ScrollSnapRect::PageOf(int craft) const {
    const auto page = std::ranges::find(planeIndexList, craft);
    return page == planeIndexList.end() ? CurrentPage() : static_cast<int>(page - planeIndexList.begin());
}

}  // namespace morvane
