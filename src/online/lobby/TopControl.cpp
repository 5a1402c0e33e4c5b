/*
 * Switches the lobby between its main panel, the rankings and the wait room. isshowtop decides
 * what the back key and a ranking tab do: with the rankings open, back returns to the main panel
 * and a tab only changes the type; otherwise back leaves for the menu and a tab opens the
 * rankings.
 */
#include "online/lobby/TopControl.h"

#include "online/lobby/GoldControl.h"
#include "online/lobby/LobbyColors.h"
#include "online/lobby/MainOnlineControl.h"
#include "online/lobby/RankControl.h"
#include "online/lobby/WaitControl.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "ui/Modal.h"
#include "ui/Showing.h"
#include "ui/StringManager.h"

namespace morvane {

void TopControl::OnCreate() {
    Instance = this;
    ColorChoice(txttop, idxtop);
}

void TopControl::OnUpdate() {
    if (Input::BackPressed() && !Modal::CloseTopmost()) onclickBack();
}

void TopControl::onclickBack() {
    if (!isshowtop) {
        Log::Debug("admanager: admode onclickBack online");
        return Scenes::Load(StringManager::SCENE_MENU);
    }
    isshowtop = false;
    ranks->hide();
    Show(mainonline);
    ColorChoice(txttop, -1);
}

void TopControl::onClickTop(int index) {
    idxtop = index;
    // The exchange yields the old flag while setting it, so the opening animation plays only when
    // the view was closed.
    if (std::exchange(isshowtop, true)) {
        ranks->showTop(index);
    } else {
        Show(ranks);
        ranks->show(index);
    }
    ColorChoice(txttop, idxtop);
    Hide(mainonline);
}

void TopControl::showShop(int list) const {
    if (list == kGoldList) listgold->open();
}

void TopControl::showFindPlayer(int participants, int bet) {
    Object().SetActive(false);
    Hide(mainonline);
    findPlayer->show(participants, bet);
}

}  // namespace morvane
