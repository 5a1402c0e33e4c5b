/*
 * Checks the typed code with FIRhelper and, if it is accepted, pays out, tells the player and
 * closes the panel.
 */
#include "rewards/GiftCodeControl.h"

#include <fmt/core.h>

#include "platform/widgets/InputField.h"
#include "rewards/RewardShower.h"
#include "services/FIRhelper.h"
#include "ui/DialogNoticeControl.h"
#include "ui/Feedback.h"

namespace morvane {

void GiftCodeControl::sendGift() {
    const std::string& code = inputgift->GetText();
    if (code.empty()) return ShowRefusal("You must enter your gift code");
    // Without a helper the code is refused just like a wrong one. Either refusal leaves the typed
    // text and the panel in place for another try.
    const auto gift = FIRhelper::Instance ? FIRhelper::Instance->checkGiftCode(code) : std::nullopt;
    if (!gift) return ShowRefusal("Gift code Fail");

    inputgift->SetText("");
    Award({Good::Gold, gift->coin});
    Award({Good::Energy, gift->energy});
    Award({Good::Crystals, gift->crystal});
    DialogNoticeControl::show("Gift Code", fmt::format("You receive {} energy, {} coins, {} crystals",
                                                       gift->energy, gift->coin, gift->crystal));
    close();
}

}  // namespace morvane
