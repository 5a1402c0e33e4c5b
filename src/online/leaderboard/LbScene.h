#pragma once

#include <string_view>
#include <vector>

#include "online/leaderboard/Flags.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

class Image;
class InputField;
class LbSceneItems;
class Text;

// One choice of the avatar picker. Its object is a Button.
class KESH_LB_Avatar_Btn final : public Component {
public:
    Ref<Image> mImgIcon;
    Ref<Image> mImgLB;  // The frame, whose colour marks the chosen one.

    void mmmInit(Sprite picture, Color frame);
};

// A notice that hides itself a moment after each showing.
class LbTimeDisplay final : public Component {
public:
    float mTimeDisplay = 1.5f;

    void OnEnable() override {
        After(mTimeDisplay, [this] { Object().SetActive(false); });
    }
};

// The leaderboard screen: the lists that KESHServerVandrel has fetched, the player's own line with its
// pickers, the countdown and the rank reward. It sends nothing itself.
class LbScene final : public Component {
public:
    static inline Ref<LbScene> mIns;

    // The own line.
    Ref<Image> mImgAvatar, mImgFlag;
    Ref<Text> mTextRank, mTextScore, mTextName;
    Ref<InputField> mInputName;

    // The pickers: each a panel, the template of a choice, and the parent of the choices. A flag's choice is
    // a Button whose child "flag" shows it.
    Ref<SceneObject> mPanelAvatar, mParentAvatar, mPanelFlag, mRT;
    ObjectTemplate mImgAvatarGO, mObjFlag;
    std::vector<Ref<KESH_LB_Avatar_Btn>> arrBtnAvatar;
    Flags arrFlagSprite;

    // The list.
    std::vector<Ref<Image>> arrTabImage;
    std::vector<Ref<Text>> arrTabText;
    std::vector<Ref<LbSceneItems>> arrLbsi;
    std::vector<Sprite> arrRankSprite;
    Ref<SceneObject> emptyNotice;
    Ref<Text> mTextLBEnd;

    // The reward box.
    Sprite iconGift;
    Ref<SceneObject> mGO_Gift;
    Ref<Image> mIconGiftGet;
    Ref<Text> mTextRankBefore, mTextGiftAmountGet, mTextnotify;

    // Switches to a tab, unless its list has yet to arrive.
    void mmmQueryActive(int tab);
    void mmmTabSet(int tab);
    void mmmGiftGet();
    static void mmmClose();

    void mmmAvatarShow();
    void mmmAvatarHidden();
    void mmmAvatarChange(int index);
    void mmmEditFlagShow();
    void mmmHiddenFlag();
    void mmmFlag(int index);
    void mmmTextNameChange();

    Sprite getRankSprite(int position) const;
    Picture getFlagCountry(std::string_view code) { return arrFlagSprite.Of(code); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void mmmImage(int tab);
    void mmmmMainLoad();
    void mmmDataChange();
    void mmmLoadRankTop();
    void mmmGiftLoad();
    void mmmAvatarLoadChild();
    void MarkChosenAvatar();
    void mmmInitFlag();
    Task LoadFlagPictures();
    Task mmmLoadTimeBegin();
    void mmmTimeSet(double seconds);

    float mTimeUpdate = 0.0f;  // To the next row's reveal.
    int inD = -1;              // The last row revealed.
};

}  // namespace morvane
