#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class ScrollView;

// Turns the ScrollView on its object into pages, one for each child of the content. The arrows and a
// fast swipe turn a page; any other drag glides back to the nearest one.
class SnapPager : public Component {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.0f;
    Ref<Button> prevButton, nextButton;  // Optional.

    int CurrentPage() const { return _currentPage; }

    virtual void NextScreen() = 0;
    virtual void PreviousScreen() = 0;

    void OnUpdate() override;

protected:
    // Places the pages, and the first time also binds the arrows and the drags.
    void SetUpPages();
    int PageCount() const { return static_cast<int>(_pagePositions.size()); }

    // Both keep to the pages that there are.
    void JumpToPage(int page);
    void LerpToPage(int page);

private:
    void Bind();
    Vec2 EnterPage(int page);
    int NearestPage() const;
    SceneObject& Container() const;

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    Ref<ScrollView> _scrollRectComponent;
    std::vector<Vec2> _pagePositions;  // Where the content is when it shows each page.
    bool _horizontal = true;
    int _currentPage = 0;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _lerp = false;
    Vec2 _lerpTo{0.0f};
    bool _dragging = false;
    double _timeStamp = 0.0;
    Vec2 _startPosition{0.0f};
};

}  // namespace morvane
