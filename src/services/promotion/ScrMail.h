/*
 * Declares the promotion strip, which starts hidden and is filled through initWithData. updateList
 * then refreshes the existing tiles without laying them out again.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "services/promotion/PromotionRecords.h"

namespace morvane {

class Rect;

// A horizontal strip of promotion tiles.
class ScrMail final : public Component {
public:
    static inline Ref<ScrMail> Instance;

    ObjectTemplate tileTemplate;  // a Rect with an ItemOtherGameControl
    Ref<Rect> container;
    Ref<SceneObject> panel;
    float wItem = 120.0f;

    void initWithData(std::vector<OtherGameModel> list);
    // `position` counts from 1.
    void addItem(OtherGameModel& entry, std::size_t position);
    static void updateItem(const OtherGameModel& entry);
    void updateList() const;

    void OnCreate() override { Instance = this; }
    void OnStart() override { panel->SetActive(false); }

private:
    // The x of the next tile, reset by initWithData and advanced by addItem.
    float posXcurr = 0.0f;
    // Empty until the first addItem measures the window; that width is then kept.
    std::optional<float> wWindow;
    std::vector<OtherGameModel> listOther;
};

}  // namespace morvane
