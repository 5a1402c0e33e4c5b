/*
 * Builds the whole leaderboard screen and wires it to one LbScene on its canvas. That component
 * comes first, since the builders store their widgets in its fields and connect clicks to its
 * methods. The player's own data is read from KESHServerVandrel::mIns, which therefore has to
 * exist before the scene is built; the list starts as a stock of hidden rows and a notice. Rows
 * and tabs are stored in the order in which they are added, so an index stands for a place in the
 * list or for a tab's query.
 */
#include "scenes/leaderboard/LeaderboardScene.h"

#include <fmt/format.h>

#include "battle/effects/SoundCue.h"
#include "online/KESHServerVandrel.h"
#include "online/leaderboard/LbSceneItems.h"
#include "online/social/Profile.h"
#include "scenes/leaderboard/IdentityPickers.h"
#include "scenes/online/MatchRows.h"
#include "scenes/shared/Entrances.h"

namespace morvane::scenes {
namespace {

constexpr int kRows = 50;
constexpr float kRowHeight = 60.0f;
constexpr std::string_view kTabs[] = {"WEEK", "MONTH", "REGION"};

void AddHeader(SceneObject& canvas, LbScene& screen) {
    SceneObject& bar = skin::Picture(canvas, "titleBar", "ui/title_bar", {0, 366}, {300, 48}).Object();
    skin::Label(bar, "title", "LEADERBOARD", {0, 1}, {.size = 24});
    skin::IconButton(canvas, "btnClose", "ui/back", {-206, 366}).clicked.Connect(&screen, &LbScene::mmmClose);

    SceneObject& tabs = skin::Row(canvas, "tabs", {0, 308}, 4);
    for (int index = 0; const std::string_view caption : kTabs) {
        auto& tab = skin::Button(tabs, fmt::format("tab{}", index), caption, {}, {148, 44}, "ui/tab_on");
        // index is captured by value, as the counter runs on after the handler is made: WEEK asks
        // for 0, MONTH for 1 and REGION for 2.
        tab.clicked.Connect(&screen, [&screen, index] { screen.mmmQueryActive(index); });
        screen.arrTabImage.emplace_back(skin::Face(tab));
        screen.arrTabText.emplace_back(skin::Caption(tab));
        ++index;
    }
}

LbSceneItems& AddRow(SceneObject& list) {
    SceneObject& plate = skin::Hidden(skin::ListRow(list, "row", kRowHeight));
    PopsIn(plate, 0.8f);
    auto& row = plate.Add<LbSceneItems>();
    // As large as the plate, so it is added before the parts that have to stay readable on it.
    row.ownMark = skin::Picture(plate, "ownMark", "ui/row_highlight", {}, plate.Get<Rect>().Size()).Object();
    // The medal and the rank number share one spot and would overlap if both showed.
    row.mImgRank = skin::Icon(plate, "mImgRank", "icons/medal_0", {-184, 0}, 46);
    row.mTextRank = skin::Label(plate, "mTextRank", "", {-184, 0}, {.size = 24, .color = skin::kMuted});
    row.mImgAvatar = Portrait(plate, "mImgAvatar", {-132, 0}, 44);
    row.mImgFlag = skin::Picture(plate, "mImgFlag", "avatars/flag_default", {-84, 0}, {32, 24});
    row.mTextName = skin::Label(plate, "mTextName", "", {-58, 11}, {.align = Align::Left, .width = 186});
    row.mTextScore = skin::Label(plate, "mTextScore", "", {-58, -12},
                                 {.size = 18, .color = skin::kGold, .align = Align::Left, .width = 186});
    row.mImgGift = skin::Icon(plate, "mImgGift", "ui/crystal", {150, 0}, 28);
    row.mTextGiftAmount = skin::Label(plate, "mTextGiftAmount", "", {168, 0}, {.align = Align::Left});
    return row;
}

void AddList(SceneObject& canvas, LbScene& screen) {
    SceneObject& panel = skin::Panel(canvas, "board", {0, 18}, {456, 528});
    screen.mTextLBEnd = skin::Label(panel, "mTextLBEnd", "", {-180, 240},
                                    {.size = 18, .color = skin::kCyan, .align = Align::Left});
    // Hung on the text's own object, so the clock moves and hides together with it.
    skin::Icon(screen.mTextLBEnd->Object(), "clock", "ui/clock", {-16, 0}, 20).color = skin::kCyan;
    skin::Label(panel, "rewardHeading", "REWARD", {202, 240},
                {.size = 16, .color = skin::kMuted, .align = Align::Right});

    screen.emptyNotice = skin::Group(panel, "emptyNotice");
    skin::Icon(*screen.emptyNotice, "emblem", "icons/leaderboard", {0, 60}, 110).SetAlpha(0.6f);
    // Read once, while the screen is built: a score of 0 gives the advice to win a level, and a
    // score above it the note about fetching.
    const bool scored = KESHServerVandrel::mIns->mScore > 0;
    skin::Label(*screen.emptyNotice, "words",
                scored ? "Fetching the rankings..." : "Win a level to enter the rankings.", {0, -20},
                {.size = 22, .color = skin::kMuted});

    SceneObject& list = *skin::ScrollList(panel, "list", {0, -14}, {428, 472}, 4).content;
    // The rows are made up front and stay hidden, so filling the list means showing and dressing
    // rows, not creating them; a fifty-first entry would have no row.
    for (int row = 0; row < kRows; ++row) screen.arrLbsi.emplace_back(AddRow(list));
    screen.arrRankSprite = {"icons/medal_0", "icons/medal_1", "icons/medal_2", "icons/medal_3"};
}

void MarkEditable(Image& picture) {
    // The lower right corner, measured from the picture's centre and drawn in by 4: a picture of
    // 88 by 88 gives (44, -44) + (-4, 4) = (40, -40). The badge is 26 wide, so it still juts out
    // by 9.
    const Vec2 corner = picture.Object().Get<Rect>().Size() * Vec2(0.5f, -0.5f) + Vec2(-4, 4);
    SceneObject& badge = skin::Icon(picture.Object(), "badge", "ui/round_blue", corner, 26).Object();
    skin::Icon(badge, "glyph", "ui/edit", {}, 15);
}

// It shows the identity from the start; the rank and the score come with the first list.
void AddOwnLine(SceneObject& canvas, LbScene& screen) {
    const KESHServerVandrel& client = *KESHServerVandrel::mIns;
    SceneObject& panel = skin::Panel(canvas, "ownLine", {0, -322}, {456, 132}, "ui/panel_gold");

    screen.mImgAvatar = Portrait(panel, "btnAvatar", {-164, 0}, 88);
    screen.mImgAvatar->sprite = client.PlayerAvatar();
    MarkEditable(*screen.mImgAvatar);
    skin::Pressable(*screen.mImgAvatar).clicked.Connect(&screen, &LbScene::mmmAvatarShow);

    screen.mImgFlag = skin::Picture(panel, "btnFlag", "avatars/flag_default", {174, 22}, {60, 45});
    screen.mImgFlag->picture = screen.getFlagCountry(client.mPlayerData.lc);
    MarkEditable(*screen.mImgFlag);
    skin::Pressable(*screen.mImgFlag).clicked.Connect(&screen, &LbScene::mmmEditFlagShow);

    screen.mInputName = skin::Input(panel, "mInputName", "Your name", {14, 22}, 236);
    screen.mInputName->maxLength = kLongestName;
    // Set before editEnded has a listener, so filling in the stored name can't count as a change
    // by the player.
    screen.mInputName->SetText(client.mPlayerData.username);
    // The handler drops the typed string, because mmmTextNameChange takes no argument and has to
    // find the name through the screen.
    screen.mInputName->editEnded.Connect(&screen,
                                         [&screen](const std::string&) { screen.mmmTextNameChange(); });
    screen.mTextName = screen.mInputName->Object().Find("typed")->Get<Text>();

    screen.mTextRank = skin::Label(panel, "ownRank", "<color=orange>Rank: </color>-", {-100, -30},
                                   {.size = 22, .align = Align::Left});
    screen.mTextScore =
        skin::Label(panel, "ownScore", fmt::format("<color=orange>Score: </color>{}", client.mScore),
                    {204, -30}, {.size = 22, .align = Align::Right, .width = 190});
}

void AddRewardBox(SceneObject& canvas, LbScene& screen) {
    auto dialog = skin::Dialog(canvas, "mGO_Gift", "RANK REWARD", {.size = {360, 380}});
    screen.mGO_Gift = dialog.object;
    // Needed before the icon below is made, which starts with this picture.
    screen.iconGift = "ui/crystal";
    skin::Halo(dialog.body, {0, 16}, 230);
    screen.mIconGiftGet = skin::Icon(dialog.body, "mIconGiftGet", screen.iconGift, {0, 16}, 96);
    screen.mTextRankBefore = skin::Label(dialog.body, "mTextRankBefore", "", {0, 104}, {.size = 30});
    screen.mTextGiftAmountGet =
        skin::Label(dialog.body, "mTextGiftAmountGet", "", {0, -70}, {.size = 30, .color = skin::kGold});
    skin::Label(dialog.body, "reason", "For your place in the last period", {0, -106},
                {.size = 18, .color = skin::kMuted});
    skin::PrimaryButton(dialog.footer, "btnClaim", "CLAIM", {}, {190, 52})
        .clicked.Connect(&screen, &LbScene::mmmGiftGet);

    // A child of the canvas and not of the dialog, so it can show after the reward box is closed.
    screen.mTextnotify =
        skin::Label(canvas, "mTextnotify", "REWARD RECEIVED!", {}, {.size = 38, .color = skin::kGold});
    SceneObject& notice = skin::Hidden(*screen.mTextnotify);
    notice.Add<LbTimeDisplay>();
    notice.Add<SoundCue>("reward");
    PopsIn(notice);
    skin::Ambience(notice, "crystal_burst");
}

}  // namespace

void BuildLeaderboard(SceneObject& root) {
    SceneObject& canvas = skin::Canvas(root, "leaderboardCanvas");
    auto& screen = canvas.Add<LbScene>();
    skin::Backdrop(canvas, "space/backdrop");
    AddHeader(canvas, screen);
    AddList(canvas, screen);
    AddOwnLine(canvas, screen);
    AddRewardBox(canvas, screen);
    AddAvatarPicker(canvas, screen);
    AddFlagPicker(canvas, screen);
}

}  // namespace morvane::scenes
