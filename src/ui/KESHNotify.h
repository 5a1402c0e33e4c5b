#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The modal message dialog: a title and a text, with Yes and No or a single OK. Its object is on
// while it shows. There is one for the whole run; a scene change dismisses a question.
class KESHNotify final : public Component {
public:
    static inline Ref<KESHNotify> mIns;

    Ref<Text> mTextTitle, mTextDes;
    Ref<Button> mBtnYes, mBtnNo, mBtnOk;

    // Any callback may be empty. A call while it shows replaces the message.
    void runNotifyShow(std::string_view title, std::string_view message, Callback<> yes, Callback<> no);
    void runNotifyShow(std::string_view title, std::string_view message, Callback<> ok);

    void runBtnYes() { Answer(mUA_Yes); }
    void runBtnMo() { Answer(mUA_No); }
    void runBtnOk() { Answer(mUA_Ok); }
    // Hides it without an answer.
    void mmmHide();

    static bool IsShowing() { return mIns && mIns->Object().Active(); }

    void OnCreate() override;

private:
    void Present(std::string_view title, std::string_view message, bool isQuestion);
    void Answer(Callback<> callback);

    Callback<> mUA_Yes, mUA_No, mUA_Ok;
};

}  // namespace morvane
