/*
 * Remembers which kind of question is on the dialog and, on Yes, emits the signal that belongs to
 * it. ShowPopup stores the kind and hands ClickYes to the dialog as its callback. For gold and
 * crystals the signal goes out at once in the menu, and otherwise after the way there.
 */
#include "ui/PopupManager.h"

#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "ui/KESHNotify.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float timeWait = 1.0f;

}  // namespace

void PopupManager::OnCreate() {
    ClaimPersistent(instance, *this);
}

void PopupManager::ShowPopup(std::string_view title, std::string_view content, TYPE_POPUP type) {
    // There is one slot for the kind, so a later question replaces it, and Yes answers the latest.
    typePopup = type;
    if (KESHNotify::mIns)
        KESHNotify::mIns->runNotifyShow(title, content, {this, &PopupManager::ClickYes}, nullptr);
}

void PopupManager::ClickYes() {
    switch (typePopup) {
        case TYPE_POPUP::NOT_ENOUGH_GOLD: AskTheMenu(goldShopWanted); break;
        case TYPE_POPUP::NOT_ENOUGH_CRYSTAL: AskTheMenu(crystalShopWanted); break;
        case TYPE_POPUP::NOT_ENOUGH_ITEM: AskTheMenuAfterLoading(itemShopWanted); break;
        case TYPE_POPUP::WATCH_VIDEO: spinVideoWanted.Emit(); break;
        case TYPE_POPUP::NONE: break;
    }
}

// Only the menu sells gold and crystals, so a question asked elsewhere, on a result screen say, leads there.
void PopupManager::AskTheMenu(Signal<>& wish) {
    if (Scenes::CurrentName() == StringManager::SCENE_MENU) return wish.Emit();
    AskTheMenuAfterLoading(wish);
}

void PopupManager::AskTheMenuAfterLoading(Signal<>& wish) {
    wayToMenu ? wayToMenu() : Scenes::Load(StringManager::SCENE_MENU);
    // Capturing by reference holds after this method returns, because each wish passed in is one
    // of the static signals, not a local.
    After(timeWait, [&wish] { wish.Emit(); });
}

}  // namespace morvane
