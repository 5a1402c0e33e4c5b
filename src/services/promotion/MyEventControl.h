#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/promotion/PromotionRecords.h"

namespace morvane {

class Text;

// The dialog that shows the notice of an event.
class MyEventControl final : public Component {
public:
    static inline Ref<MyEventControl> Instance;

    Ref<Text> txttitle;
    Ref<Text> txtmessage;  // its parent's Rect grows to hold it
    Ref<SceneObject> dia;
    std::string link;

    // False when the scene has no such dialog.
    static bool show(const EventModel& notice);
    void closeDia() const { dia->SetActive(false); }
    // Opens the game's own store page, whatever the notice's link.
    void moreDetail() const;

    void OnCreate() override;
};

// The panel that lists more games.
class MoreGame final : public Component {
public:
    void CloseMore() const { Object().SetActive(false); }
};

}  // namespace morvane
