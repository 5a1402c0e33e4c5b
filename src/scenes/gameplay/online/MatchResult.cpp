/*
 * Builds the table that closes an online match and sizes it for the room. AddMatchResult works out
 * one row height from the number of players and uses it for the list, the dialog and the row
 * template, so that the three agree. ResultOnlineControl receives that template and a hidden title
 * for each entry of kVerdictTitles. The player count is read once, so it must be known before the
 * call.
 */
#include <array>
#include <string>

#include "battle/effects/SoundCue.h"
#include "online/OnlineManager.h"
#include "online/match/ResultOnlineControl.h"
#include "scenes/gameplay/online/MatchOverlay.h"
#include "scenes/online/MatchRows.h"
#include "ui/Modal.h"

namespace morvane::scenes {
namespace {

constexpr float kListWidth = 412.0f;
constexpr float kTallestRow = 83.0f;
constexpr float kTallestList = 500.0f;  // A full room's rows shrink to fit this.
constexpr float kVerdictHeight = 56.0f;
constexpr float kDialogMargins = 130.0f;

SceneObject& ResultRow(SceneObject& container, float height) {
    const auto [slot, plate] = ColumnRow(container, height);
    auto& row = slot.Add<ResultItemControl>();
    // The portrait's left edge stays at -148 and the text starts 10 after its right edge. A height
    // of 50 gives a side of 36, a portrait from -148 to -112 and text from -102.
    const float side = height * 0.72f;
    const float textLeft = side - 138;
    AddPortrait(row, slot, plate.Object().Get<Rect>().Size(), {side / 2 - 148, 0}, side);
    // The cap of 48 keeps the badge's right edge at -152, 4 short of the portrait; at a height of
    // 83 it would otherwise be nearly 64 wide.
    row.place = AddPlaceBadge(slot, {-176, 0}, std::min(side + 4, 48.0f));
    row.name = skin::Label(slot, "name", "", {textLeft, height * 0.18f},
                           {.size = 12 + height / 8, .align = Align::Left, .width = 170});
    row.scores = skin::Label(slot, "scores", "", {textLeft, height * -0.19f},
                             {.size = 11 + height / 12, .color = skin::kMuted, .align = Align::Left});
    skin::Icon(slot, "goldIcon", "ui/gold", {182, 0}, 26);
    row.gold = skin::Label(slot, "gold", "", {164, 0}, {.size = 24, .align = Align::Right});
    return slot;
}

// The views don't own their text, so it has to outlive the table, as literals do.
struct VerdictTitle {
    OnlineManager::Verdict verdict;
    std::string_view name, words;
    Color color;
    std::string_view sound;
    bool cheered;
};

// What the pot paid, above the rows. A place that it pays more than the bet is cheered, though below the
// first, which only the second of a room of 10 is, it isn't a win; a bet that comes back is no defeat.
constexpr std::array kVerdictTitles{
    VerdictTitle{OnlineManager::Verdict::Won, "whenWon", "YOU WIN!", skin::kGold, "win", true},
    VerdictTitle{OnlineManager::Verdict::PaidPlace, "whenPaidPlace", "2ND PLACE!", skin::kGold, "win", true},
    VerdictTitle{OnlineManager::Verdict::BetReturned, "whenBetReturned", "BET RETURNED", skin::kText, "coin",
                 false},
    VerdictTitle{OnlineManager::Verdict::Lost, "whenLost", "DEFEAT", skin::kRed, "lose", false}};

SceneObject& AddVerdictTitle(SceneObject& body, const VerdictTitle& title) {
    // The title stands in a band at the top of the body, and the list is moved down by half of
    // kVerdictHeight to make room. All titles share this spot, so they start hidden.
    const float y = body.Get<Rect>().Bounds().max.y - kVerdictHeight / 2 + 4;
    SceneObject& verdict = skin::Hidden(
        skin::Label(body, std::string(title.name), title.words, {0, y}, {.size = 36, .color = title.color}));
    verdict.Add<SoundCue>(title.sound);
    // The confetti is a child of the title, so the negated position takes the title's offset out
    // again and centres it on the origin, not on the words.
    if (title.cheered) skin::Ambience(verdict, "confetti", -verdict.Position());
    return verdict;
}

}  // namespace

SceneObject& AddMatchResult(SceneObject& layer) {
    // At least 1, because the next line divides by it.
    const auto players = static_cast<float>(std::max(OnlineManager::getInstance().NumPlayer, 1));
    // Two players get rows of 83 and a list of 166; ten get rows of 50 and a list of 500. Rows
    // begin to shrink at seven players.
    const float rowHeight = std::min(kTallestList / players, kTallestRow);
    const float listHeight = rowHeight * players;
    auto dialog = skin::Dialog(layer, "onlineResult", "MATCH RESULT",
                               {.size = {kListWidth + 40, listHeight + kVerdictHeight + kDialogMargins},
                                .close = skin::Close::None});

    auto& result = dialog.object.Add<ResultOnlineControl>();
    result.container =
        ColumnView(dialog.body, "resultList", {0, -kVerdictHeight / 2 + 3}, {kListWidth, listHeight});
    // The height is captured by value, since the template is called after this function has
    // returned.
    result.rowTemplate = [rowHeight](SceneObject& container) -> SceneObject& {
        return ResultRow(container, rowHeight);
    };
    result.hItem = rowHeight;
    for (const VerdictTitle& title : kVerdictTitles) {
        // Filed under the verdict's own value, so the order of the table doesn't matter.
        result.verdicts.at(static_cast<std::size_t>(title.verdict)) = AddVerdictTitle(dialog.body, title);
    }

    auto& menu = skin::Button(dialog.footer, "btnMenu", "MENU");
    menu.clicked.Connect(&result, [] { ResultOnlineControl::onclick(ResultOnlineControl::kMenu); });
    skin::PrimaryButton(dialog.footer, "btnAgain", "PLAY AGAIN", {}, {190, 52}).clicked.Connect(&result, [] {
        ResultOnlineControl::onclick(ResultOnlineControl::kLobby);
    });
    // There is no close button, so going back counts as a click on MENU.
    dialog.object.Get<Modal>().back = {&menu, &Button::Click};
    return dialog.object;
}

}  // namespace morvane::scenes
