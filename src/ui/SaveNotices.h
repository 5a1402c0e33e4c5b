#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// Tells the player, in the message dialog, of a damaged or unwritable save. There is one for the whole run.
class SaveNotices final : public Component {
public:
    static inline Ref<SaveNotices> instance;

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::deque<std::string> waiting_;
};

}  // namespace morvane
