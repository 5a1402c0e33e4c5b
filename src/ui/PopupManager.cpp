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
    typePopup = type;
    if (KESHNotify::mIns)
        KESHNotify::mIns->runNotifyShow(title, content, {this, &PopupManager::ClickYes}, nullptr);
}

void PopupManager::ClickYes() {
    switch (typePopup) {
        case TYPE_POPUP::NOT_ENOUGH_GOLD: goldShopWanted.Emit(); break;
        case TYPE_POPUP::NOT_ENOUGH_CRYSTAL: crystalShopWanted.Emit(); break;
        case TYPE_POPUP::NOT_ENOUGH_ITEM:
            Scenes::Load(StringManager::SCENE_MENU);
            After(timeWait, [] { itemShopWanted.Emit(); });
            break;
        case TYPE_POPUP::WATCH_VIDEO: spinVideoWanted.Emit(); break;
        case TYPE_POPUP::NONE: break;
    }
}

}  // namespace morvane
