#pragma once

#include <vector>

#include "platform/widgets/Text.h"

namespace morvane {

// Lights one label of a choice; an index outside the list lights none.
inline void ColorChoice(const std::vector<Ref<Text>>& labels, int selected) {
    constexpr Color kSelected = Color::Rgb(0xf4b400);
    constexpr Color kNotSelected = Color::Rgb(0xabfcff);
    for (int index = 0; const auto& label : labels)
        label->color = index++ == selected ? kSelected : kNotSelected;
}

}  // namespace morvane
