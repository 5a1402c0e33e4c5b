/*
 * Runs two boxes through one shared instance: a notice that is filled in when shown, and a sign-in
 * choice whose answer goes to a stored callback.
 */
#include "ui/DialogNoticeControl.h"

#include "platform/widgets/Text.h"

namespace morvane {

void DialogNoticeControl::OnCreate() {
    Instance = this;
    dia->SetActive(false);
}

void DialogNoticeControl::show(std::string_view title, std::string_view msg) {
    if (!Instance) return;
    Instance->dia->SetActive(true);
    Instance->txttitle->SetText(title);
    Instance->txtmessage->SetText(msg);
}

void DialogNoticeControl::showChooseLogin(onChooseLogin cb) {
    if (!Instance) return;
    Instance->diachoose->SetActive(true);
    // A new request replaces the callback of an unanswered one, which then never runs.
    Instance->_cb = std::move(cb);
}

void DialogNoticeControl::closeDia(int type) {
    (type == 0 ? dia : diachoose)->SetActive(false);
}

void DialogNoticeControl::onChooselogin(int type) {
    // closeDia hides the choice without coming here, so the callback does not run then.
    _cb(type);
    diachoose->SetActive(false);
}

}  // namespace morvane
