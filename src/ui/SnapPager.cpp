/*
 * Lays the children of a scroll view's content out in a row or a column and moves the content so
 * that one page is in view. SetUpPages must run first: it binds the view and fills _pagePositions,
 * which the paging methods read. A drag ends in OnEndDrag, which either asks the subclass to turn
 * the page or glides to the nearest one. Gliding only sets a target, and OnUpdate moves the
 * content towards it.
 */
#include "ui/SnapPager.h"

#include "platform/base/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/ScrollView.h"

namespace morvane {
namespace {

constexpr int kHorizontalPageGap = 1000;
constexpr float kSnapDistance = 0.5f;

}  // namespace

void SnapPager::SetUpPages() {
    if (!_scrollRectComponent) Bind();
    const ScrollView& view = *_scrollRectComponent;
    if (view.horizontal == view.vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // Both directions set, or neither, gives horizontal; only vertical alone gives a column.
    _horizontal = view.horizontal || !view.vertical;
    _lerp = false;

    const Vec2 viewSize = Object().Get<Rect>().Size();
    const int spacing =
        _horizontal ? static_cast<int>(viewSize.x) + kHorizontalPageGap : static_cast<int>(viewSize.y);
    const int length = spacing * static_cast<int>(Container().Children().size());
    // Later pages lie to the right in a row, but downwards, at a smaller y, in a column.
    const Vec2 forward = _horizontal ? Vec2(1, 0) : Vec2(0, -1);
    _fastSwipeThresholdMaxLimit = spacing;
    Container().Get<Rect>().SetSize(glm::abs(forward) * static_cast<float>(length));

    _pagePositions.clear();
    // The row is centred on the content's origin. Three pages with a spacing of 2000 make a length
    // of 6000, so the offsets are -2000, 0 and 2000, and the content must stand at 2000, 0 and
    // -2000 to show them.
    for (int offset = spacing / 2 - length / 2; const auto& page : Container().Children()) {
        page->SetLocalPosition(forward * static_cast<float>(offset));
        _pagePositions.push_back(-page->LocalPosition());
        offset += spacing;
    }
}

void SnapPager::Bind() {
    // Setting this keeps SetUpPages from binding again, so the handlers are connected once however
    // often the pages are laid out.
    _scrollRectComponent = Object().Get<ScrollView>();
    ScrollView& view = *_scrollRectComponent;
    view.bounded = false;
    view.inertia = false;
    view.wheelStep = 0.0f;
    view.dragBegan.Connect(this, &SnapPager::OnBeginDrag);
    view.dragged.Connect(this, &SnapPager::OnDrag);
    view.dragEnded.Connect(this, &SnapPager::OnEndDrag);
    view.wheeled.Connect(this, [this](float notches) { notches > 0 ? PreviousScreen() : NextScreen(); });
    if (nextButton) nextButton->clicked.Connect(this, &SnapPager::NextScreen);
    if (prevButton) prevButton->clicked.Connect(this, &SnapPager::PreviousScreen);
}

void SnapPager::JumpToPage(int page) {
    Container().SetLocalPosition(EnterPage(page));
}

void SnapPager::LerpToPage(int page) {
    _lerpTo = EnterPage(page);
    _lerp = true;
}

Vec2 SnapPager::EnterPage(int page) {
    // Without pages the upper bound below would be -1, which std::clamp doesn't allow. Staying in
    // place makes a jump or a glide do nothing.
    if (_pagePositions.empty()) return Container().LocalPosition();
    _currentPage = std::clamp(page, 0, PageCount() - 1);
    // Switches on the page and its neighbours, so that a drag either way has something to show. Of
    // three pages, page 0 switches on 0 and 1. No page is switched off here.
    for (int near = std::max(_currentPage - 1, 0); near <= std::min(_currentPage + 1, PageCount() - 1);
         ++near) {
        Container().Children()[near]->SetActive(true);
    }
    return _pagePositions[_currentPage];
}

void SnapPager::OnUpdate() {
    if (!_lerp) return;
    const Vec2 position = Lerp(Container().LocalPosition(), _lerpTo, decelerationRate * Time::Delta());
    _lerp = glm::distance(position, _lerpTo) >= kSnapDistance;
    // Easing alone would only approach the target, so within half a unit the content lands exactly
    // on it and the glide ends.
    Container().SetLocalPosition(_lerp ? position : _lerpTo);
}

int SnapPager::NearestPage() const {
    const auto distance = [this](Vec2 page) { return glm::distance(page, Container().LocalPosition()); };
    // With no pages this gives 0, which EnterPage then handles.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

SceneObject& SnapPager::Container() const {
    return *_scrollRectComponent->content;
}

void SnapPager::OnBeginDrag() {
    _dragging = false;
    // Stops a running glide, which would otherwise pull the content against the drag.
    _lerp = false;
}

void SnapPager::OnDrag() {
    // Only the first movement of a drag records the time and place from which a swipe is measured.
    if (std::exchange(_dragging, true)) return;
    _timeStamp = Time::UnscaledNow();
    _startPosition = Container().LocalPosition();
}

void SnapPager::OnEndDrag() {
    const Vec2 moved = Container().LocalPosition() - _startPosition;
    // Positive means towards the next page: content dragged from x 0 to -300 gives 300.
    const float forward = _horizontal ? -moved.x : moved.y;
    const bool fastSwipe = std::exchange(_dragging, false) &&
                           Time::UnscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                           std::abs(forward) > static_cast<float>(fastSwipeThresholdDistance) &&
                           std::abs(forward) < static_cast<float>(_fastSwipeThresholdMaxLimit);
    if (!fastSwipe) return LerpToPage(NearestPage());
    forward > 0 ? NextScreen() : PreviousScreen();
}

}  // namespace morvane
