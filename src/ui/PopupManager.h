#pragma once

#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/PerRun.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

namespace morvane {

enum class TYPE_POPUP {
    NONE = 0,
    NOT_ENOUGH_GOLD = 1,
    NOT_ENOUGH_CRYSTAL = 2,
    NOT_ENOUGH_ITEM = 3,
    WATCH_VIDEO = 5
};

// Asks a yes/no question on the message dialog. What Yes does depends on the kind of question.
class PopupManager final : public Component {
public:
    static inline Ref<PopupManager> instance;

    // What Yes asks of the screens above. The menu answers the first three, the spin wheel the last. The
    // menu is loaded first for the item shop, and for the gold and crystal shops when another scene asked.
    static inline Signal<>& goldShopWanted = PerRun<Signal<>>();
    static inline Signal<>& crystalShopWanted = PerRun<Signal<>>();
    static inline Signal<>& itemShopWanted = PerRun<Signal<>>();  // A second after "Menu" was loaded for it.
    static inline Signal<>& spinVideoWanted = PerRun<Signal<>>();

    // How the scene on show is left for the menu. A scene with a way out of its own, the battle, sets it
    // for as long as it lasts; any other is simply replaced.
    static inline Callback<>& wayToMenu = PerRun<Callback<>>();

    TYPE_POPUP typePopup = TYPE_POPUP::NONE;

    void ShowPopup(std::string_view title, std::string_view content, TYPE_POPUP type);
    void ClickYes();

    void OnCreate() override;

private:
    void AskTheMenu(Signal<>& wish);
    void AskTheMenuAfterLoading(Signal<>& wish);
};

}  // namespace morvane
