#pragma once

#include <string>
#include <string_view>

#include "platform/base/Ref.h"

namespace morvane {

class ItemOtherGameControl;

// Another game to promote.
struct OtherGameModel {
    std::string name;
    std::string avatar;  // the address of its picture
    std::string link;
    Ref<ItemOtherGameControl> uiItem;
};

// A notice of an event.
struct EventModel {
    std::string title;
    std::string content;
    std::string link;
    int type = 0;
};

// A priced item. Its text form is "ds,cp,price,sale".
struct Cpv {
    std::string ds;
    std::string cp;
    int price = 0;
    int sale = 0;

    // False unless there are four parts; throws std::invalid_argument when a number isn't one.
    bool fromString(std::string_view text);
    std::string ToString() const;
};

}  // namespace morvane
