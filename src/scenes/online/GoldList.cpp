/*
 * Builds the gold shop: a dialog with a row for each pack in GoldControl's table and a last row
 * for free gold. The paid and free buttons all end in the same `clickItem` call and differ only in
 * the entry number they pass. The component sits on the group around the dialog, so it stays in
 * place while the animator switches the dialog itself.
 */
#include <fmt/format.h>

#include "online/lobby/GoldControl.h"
#include "platform/animation/Animator.h"
#include "scenes/online/LobbyViews.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {

GoldControl& AddGoldList(SceneObject& canvas) {
    auto& list = skin::Group(canvas, "listgold").Add<GoldControl>();
    auto dialog = skin::Dialog(list.Object(), "goldList", "GET GOLD",
                               {.size = {420, 440}, .close = skin::Close::Wired, .footer = false});
    dialog.close->clicked.Connect(&list, &GoldControl::clickClose);
    // The closed state comes first. Whatever plays these states has to use the names exactly as
    // spelled here.
    list.ani = AddShutter(dialog.object, "ListItemShopIdie", "ListItemShopMove");

    SceneObject& rows = skin::Column(dialog.body, "packs");
    // Entries count from 1, so the first pack uses picture `gold_1`, button `buyGold1` and
    // `clickItem(1)`.
    for (int entry = 1; const GoldControl::Pack& pack : GoldControl::kPacks) {
        SceneObject& row = skin::Panel(rows, "pack", {}, {380, 86}, "ui/row");
        skin::Icon(row, "picture", fmt::format("icons/gold_{}", entry), {-140, 0}, 72);
        skin::Label(row, "gold", std::to_string(pack.gold), {-92, 0},
                    {.size = 30, .color = skin::kGold, .align = Align::Left});
        // The handler copies `entry`, because the counter moves on with each row and is gone once
        // the loop ends.
        skin::PriceButton(row, fmt::format("buyGold{}", entry), "ui/crystal", std::to_string(pack.crystals),
                          {114, 0}, {124, 52})
            .clicked.Connect(&list, [entry] { GoldControl::clickItem(entry); });
        ++entry;
    }

    SceneObject& free = skin::Panel(rows, "free", {}, {380, 86}, "ui/row");
    skin::Icon(free, "picture", "icons/video", {-140, 0}, 64);
    skin::Label(free, "caption", "FREE GOLD", {-92, 0},
                {.size = 26, .color = skin::kGold, .align = Align::Left});
    skin::PriceButton(free, "freeGold", "ui/video", "FREE", {114, 0}, {124, 52}, "ui/button_blue")
        .clicked.Connect(&list, [] { GoldControl::clickItem(GoldControl::kVideoEntry); });
    return list;
}

}  // namespace morvane::scenes
