#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// Shows in the message dialog what the layers below have to say: the cloud save's questions and failures,
// and news of a damaged or unwritable save. There is one for the whole run.
class CoreMessages final : public Component {
public:
    static inline Ref<CoreMessages> instance;

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::deque<std::string> saveNotices_;
};

}  // namespace morvane
