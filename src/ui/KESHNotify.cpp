/*
 * Shows one message or question at a time and runs the callback of the button that is pressed.
 * Both forms of runNotifyShow store their callbacks and hand over to Present, which sets the texts
 * and picks the buttons; a button then goes through Answer. The callbacks of a question that is
 * replaced or hidden are dropped without being called.
 */
#include "ui/KESHNotify.h"

#include "core/CoreSignals.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/Feedback.h"

namespace morvane {

void KESHNotify::OnCreate() {
    mIns = this;
    Object().SetActive(false);
    // A question that outlived its screen would have nobody left to hear the answer.
    Scenes::Loaded().Connect(this, [this](std::string_view) {
        // Present turns the Yes button on only for a question, so a message with OK stays up
        // through a scene change.
        if (mBtnYes->Object().Active()) mmmHide();
    });
    CoreSignals::messageRaised.Connect(this, ShowMessage);
    CoreSignals::questionAsked.Connect(this,
                                       [this](std::string_view title, std::string_view text, Callback<> yes) {
                                           runNotifyShow(title, text, std::move(yes), nullptr);
                                       });
}

void KESHNotify::runNotifyShow(std::string_view title, std::string_view message, Callback<> yes,
                               Callback<> no) {
    mUA_Yes = std::move(yes);
    mUA_No = std::move(no);
    Present(title, message, true);
}

void KESHNotify::runNotifyShow(std::string_view title, std::string_view message, Callback<> ok) {
    mUA_Ok = std::move(ok);
    Present(title, message, false);
}

void KESHNotify::mmmHide() {
    // Only the question's callbacks are cleared; mUA_Ok stays until the next OK message sets it.
    mUA_Yes = nullptr;
    mUA_No = nullptr;
    Object().SetActive(false);
}

void KESHNotify::Present(std::string_view title, std::string_view message, bool isQuestion) {
    mTextTitle->SetText(title);
    mTextDes->SetText(message);
    mBtnYes->Object().SetActive(isQuestion);
    mBtnNo->Object().SetActive(isQuestion);
    mBtnOk->Object().SetActive(!isQuestion);
    // Switched on last, when the texts and buttons are already those of the new message.
    Object().SetActive(true);
}

// Hides first, so that a message which the callback shows stays up.
void KESHNotify::Answer(Callback<> callback) {
    // callback is taken by value, so it survives mmmHide emptying mUA_Yes and mUA_No.
    mmmHide();
    callback();
}

}  // namespace morvane
