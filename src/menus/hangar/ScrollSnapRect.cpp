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

void ScrollSnapRect::OnCreate() {
    instance = this;
    for (const auto& page : Object().Get<ScrollView>().content->Children()) {
        planeIndexList.push_back(page->Get<ShowPlaneAnim>().id);
    }
    // The craft of the page chosen last is the current one before the menu shows or flies any.
    if (Settings::HasKey(kPageKey)) {
        const int page =
            std::clamp(Settings::GetInt(kPageKey), 0, static_cast<int>(planeIndexList.size()) - 1);
        Constants::currentPlane = planeIndexList.at(page);
    }
}

void ScrollSnapRect::OnStart() {
    SetUpPages();
    startingPage = PageOf(Constants::currentPlane);
    JumpToPage(startingPage);
    ShowArrows();
    // Until the player has chosen a page, the carousel moves on to the first run's a moment later.
    if (!Settings::HasKey(kPageKey)) resume_ = After(kResumeDelay, &ScrollSnapRect::mmmCallStart);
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
