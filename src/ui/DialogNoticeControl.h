#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// A plain notice box that its own button closes, and a box for choosing how to sign in.
class DialogNoticeControl final : public Component {
public:
    using onChooseLogin = Callback<int>;

    static inline Ref<DialogNoticeControl> Instance;

    Ref<Text> txttitle, txtmessage;
    Ref<SceneObject> dia, diachoose;

    // Both do nothing when there is no notice dialog.
    static void show(std::string_view title, std::string_view msg);
    static void showChooseLogin(onChooseLogin cb);

    // 0 closes the notice; anything else, the choice.
    void closeDia(int type);
    void onChooselogin(int type);

    void OnCreate() override;

private:
    onChooseLogin _cb;
};

}  // namespace morvane
