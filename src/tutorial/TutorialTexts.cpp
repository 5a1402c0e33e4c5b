/*
 * Holds the translated texts as one constant table per language and finds a text by its id.
 * Translation asks TableOf for the language's table, searches it from the front and returns the
 * matching text. A language without a table and an id without an entry end the same way, in an
 * empty view. Nothing is built or changed at run time, so the views handed out stay valid for the
 * whole run.
 */
#include "tutorial/TutorialTexts.h"

#include <algorithm>
#include <span>

#include "platform/outside/Device.h"

namespace morvane {
namespace {

using enum TextId;

// The text is a view of a string literal, which lives as long as the program, so an entry owns
// nothing and can be copied freely.
struct Entry {
    TextId id;
    std::string_view text;
};

// Adjacent literals join with nothing put between them, so the space that ends a piece is what
// separates two words. Entries may stand in any order, since the lookup compares ids.
constexpr Entry kVietnamese[] = {
    {EliteChests,
     "Hộp Elite có rất nhiều giá trị.\n Chúng chứa nhiều pacecraft cards.\nNếu bạn cần thêm sức mạnh hãy vào "
     "elite boxes"},
    {Steering, "Xin chào Tướng Quân!\nHãy di chuyển ngón tay để điều khiển phi thuyền"},
    {Meteors,
     "NGUY HIỂM ! Có rất nhiều thiên thạch đằng trước sử dụng phi hành đoàn sẽ giúp Tướng Quân phá hủy "
     "chúng!!!"},
    {Crew, "Tướng Quân có thể sử dụng phi hành đoàn trợ giúp  ! Click vào đây để thấy phi hành đoàn."},
    {Missiles, "RẤT TỐT !\nBây giờ Ngài hãy sử dụng tên lửa từ phi thuyền!\nClick vào đây để sử dụng."},
    {Boss,
     "NGUY HIỂM ! Có 1 con Boss nhỏ đang tấn công với nhiều loại vũ khí. Sử dụng tất cả vũ khí để chiến đấu "
     "!"},
    {Farewell,
     "Tướng Quân! Hãy nâng cấp Phi thuyền để có sức mạnh lớn hơn! Giết hết kẻ địch ! Bảo vệ thiên hà và trái "
     "đất."},
    {NotEnoughCrystals, "BẠN KHÔNG CÓ ĐỦ CRYSTAL !"},
    {SaveMe, "CỨU TÔI !"},
    {SaveMeButton, "CỨU TÔI !"},
    {BackToMenu, "BẠN CÓ MUỐN TRỞ LẠI MENU ?"},
    {Repaired, "Phi thuyền đã được sửa chữa!"},
    {Skip, "Bỏ Qua"},
    {Greeting, "Xin chào tướng quân! Rất vui được gặp ngày!"},
    {PowerUp, "Một sức mạnh hoàn hảo khi bạn cần. Nó sẽ mang lại sức mạnh lớn cho Tướng Quân!"},
    {AdvertCrystals, "Xem Video nhận 2 crystal"},
    {GiftCode, "Nhập Gift code để nhận quà"},
    {Endless, "Vô Hạn"},
    {RulesForTwo,
     "Bạn sẽ chiến đấu với 1 người khác. Người chơi có số điểm cao hơn sau khi kết thúc sẽ là người chiến "
     "thắng và sẽ có số tiền thưởng bằng số tiền cược."},
    {RulesForFour,
     "Bạn sẽ chiến đấu với 3 người khác. Người chơi có số điểm cao hơn sau khi kết thúc sẽ là người chiến "
     "thắng và sẽ có số tiền thưởng bằng số tiền cược."},
    {RulesForTen,
     "Bạn sẽ chiến đấu với 9 người khác. Người chơi có số điểm cao hơn sau khi kết thúc sẽ là người chiến "
     "thắng. Người thắng đầu sẽ nhận 60% tổng tiền cược \n Người về nhì sẽ được 30% tổng số tiền cược \n "
     "người về thứ 3 sẽ được 10% tổng tiền cược!"},
};

// Endless is written ENDLESS here: an entry that isn't empty still replaces the object's text,
// whereas leaving the entry out would keep what the scene has.
constexpr Entry kChinese[] = {
    {EliteChests, "精英宝箱里有更多战机卡片。\n想要更强的火力，就打开它吧！"},
    {Steering, "船长你好！\n拖动屏幕来驾驶战机，它会自动开火。\n击落标记的目标，然后收集金币。"},
    {Meteors, "危险！前方有大量陨石。\n僚机已赶来支援，一起击碎它们！"},
    {Crew, "支援机组可以与你并肩作战！\n点击这里呼叫他们。"},
    {Missiles, "非常好！\n现在发射导弹吧，点击这里。"},
    {Boss, "危险！敌方首领火力凶猛。\n导弹、支援机组和护盾，全都用上！"},
    {Farewell, "干得好，船长！\n升级战机，获得更强的火力。\n消灭所有敌人，守护银河！"},
    {NotEnoughCrystals, "你没有任何晶体！"},
    {SaveMe, "救我 !"},
    {SaveMeButton, "救我 !"},
    {BackToMenu, "你想回来 MENU ?"},
    {Repaired, "这艘船被修好了!"},
    {Skip, "跳过通行证"},
    {Greeting, "船长你好！ 很高兴见到你！"},
    {PowerUp, "在最需要的时候，给你最强的力量！"},
    {AdvertCrystals, "看广告得到2晶体"},
    {GiftCode, "输入您的礼物代码以接收礼物"},
    {Endless, "ENDLESS"},
    {RulesForTwo, "你将与1名玩家对战。得分更高者获胜，赢得与赌注相等的奖金。"},
    {RulesForFour, "你将与3名玩家对战。得分最高者获胜，赢得与赌注相等的奖金。"},
    {RulesForTen, "你将与9名玩家对战，按得分排名。第一名获得总赌注的60%，第二名30%，第三名10%。"},
};

// SaveMe and SaveMeButton carry the same words but are separate entries, so a change to one leaves
// the other as it was. Figures, such as the 2 crystals or the 60, 30 and 10%, are part of the
// texts, so a changed reward has to be edited in each table that states it.
constexpr Entry kJapanese[] = {
    {EliteChests, "エリート宝箱には機体カードがたくさん！\nもっと強くなりたいなら開けてみよう。"},
    {Steering,
     "こんにちは、キャプテン！\nドラッグで操縦、射撃は自動です。\n標的を撃ってコインを集めましょう。"},
    {Meteors, "危険！前方に大量の隕石です。\n僚機と一緒に破壊しましょう！"},
    {Crew, "支援クルーが力を貸します！\nここをタップして呼びましょう。"},
    {Missiles, "お見事！\n次はミサイルです。\nここをタップして発射！"},
    {Boss, "危険！重武装のボスが接近中。\nミサイル、クルー、シールド、\nすべて使って戦いましょう！"},
    {Farewell, "お見事です、キャプテン！\n機体を強化して敵を全滅させ、\n銀河を守りましょう！"},
    {NotEnoughCrystals, "あなたはどんな結晶も持っていません！"},
    {SaveMe, "私の友達"},
    {SaveMeButton, "私の友達"},
    {BackToMenu, "メニューを元に戻しますか？"},
    {Repaired, "海賊は修理されました！"},
    {Skip, "スキップ"},
    {Greeting, "こんにちはキャプテン！ はじめまして！"},
    {PowerUp, "ここぞという時に最高のパワーアップ！"},
    {AdvertCrystals, "時計の広告は2クリスタルを得る"},
    {GiftCode, "ギフトを受け取るギフトコードを入力してください"},
    {Endless, "無限"},
    {RulesForTwo, "1人の相手と対戦します。スコアの高い方が勝ち、賭け金と同額の賞金を獲得します。"},
    {RulesForFour, "3人の相手と対戦します。最高スコアの人が勝ち、賭け金と同額の賞金を獲得します。"},
    {RulesForTen, "9人の相手とスコアを競います。1位は賭け金総額の60%、2位は30%、3位は10%を獲得します。"},
};

// Has 18 of the 21 ids. The three RulesFor texts are absent, so Translation returns an empty view
// for them and the English rules stay; a missing id needs no placeholder.
constexpr Entry kIndonesian[] = {
    {EliteChests,
     "Peti elite berisi jauh lebih banyak kartu pesawat.\nBukalah jika Anda butuh kekuatan lebih!"},
    {Steering,
     "Halo, Kapten!\nGeser jari untuk mengemudi; pesawat menembak sendiri. Tembak sasaran, lalu kumpulkan "
     "emas."},
    {Meteors, "BAHAYA! Banyak meteor di depan.\nPesawat pendamping akan membantu Anda menghancurkannya!"},
    {Crew, "Kru pendukung siap membantu!\nKetuk di sini untuk memanggil mereka."},
    {Missiles, "BAGUS SEKALI!\nSekarang luncurkan rudal. Ketuk di sini."},
    {Boss, "BAHAYA! Bos bersenjata berat menyerang.\nGunakan semuanya: rudal, kru, dan perisai!"},
    {Farewell,
     "Kerja bagus, Kapten!\nTingkatkan pesawat agar lebih kuat, hancurkan semua musuh, dan lindungi "
     "galaksi!"},
    {NotEnoughCrystals, "ANDA TIDAK KRISTAL !"},
    {SaveMe, "TEMAN SAYA !"},
    {SaveMeButton, "TEMAN SAYA !"},
    {BackToMenu, "ANDA INGIN KEMBALI MENU ?"},
    {Repaired, "Pesawat itu diperbaiki!"},
    {Skip, "Melewatkan"},
    {Greeting, "Halo, kapten! Senang bertemu denganmu!"},
    {PowerUp, "Kekuatan sempurna di saat paling dibutuhkan!"},
    {AdvertCrystals, "iklan tonton mendapatkan 2 kristal"},
    {GiftCode, "Masukkan kode hadiah Anda untuk menerima Hadiah"},
    {Endless, "TANPA AKHIR"},
};

// The three RulesFor texts are absent here too. The escaped character U+00A0 is a no-break space,
// which keeps a mark such as ! or : on the same line as the word before it.
constexpr Entry kFrench[] = {
    {EliteChests,
     "Les coffres d'élite contiennent bien plus de cartes.\nOuvrez-en un pour gagner en puissance\u00a0!"},
    {Steering,
     "Bonjour, capitaine\u00a0!\nGlissez le doigt pour piloter, le tir est automatique. Abattez les cibles, "
     "puis ramassez l'or."},
    {Meteors, "DANGER\u00a0! Des météores droit devant.\nVotre ailier va vous aider à les détruire\u00a0!"},
    {Crew, "L'équipage peut vous prêter main-forte\u00a0!\nTouchez ici pour l'appeler."},
    {Missiles, "TRÈS BIEN\u00a0!\nLancez maintenant les missiles. Touchez ici."},
    {Boss,
     "DANGER\u00a0! Un boss lourdement armé attaque.\nUtilisez tout\u00a0: missiles, équipage et "
     "bouclier\u00a0!"},
    {Farewell,
     "Bravo, capitaine\u00a0!\nAméliorez votre vaisseau, détruisez tous les ennemis et protégez la "
     "galaxie\u00a0!"},
    {NotEnoughCrystals, "VOUS N'ÊTES PAS CRISTAL !"},
    {SaveMe, "SAUVE-MOI!"},
    {SaveMeButton, "SAUVE-MOI !"},
    {BackToMenu, "Vous voulez revenir MENU ?"},
    {Repaired, "L'engin a été réparé!"},
    {Skip, "Sauter"},
    {Greeting, "Bonjour capitaine! Ravi de vous rencontrer!"},
    {PowerUp, "Le renfort idéal, au moment où il le faut\u00a0!"},
    {AdvertCrystals, "regarder les annonces obtenir 2 cristal"},
    {GiftCode, "Entrez votre code cadeau pour recevoir le cadeau"},
    {Endless, "ENDLESS"},
};

// The span takes its length from the array, so a new entry needs no count changed elsewhere. It
// points into a table with static storage and stays valid after the return.
std::span<const Entry> TableOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Vietnamese: return kVietnamese;
        case SystemLanguage::Chinese: return kChinese;
        case SystemLanguage::Japanese: return kJapanese;
        case SystemLanguage::Indonesian: return kIndonesian;
        case SystemLanguage::French: return kFrench;
        // With English listed and no default, a compiler that checks enum switches can point out a
        // language that was added without a case.
        case SystemLanguage::English: break;
    }
    // An empty span makes the search find nothing, so it needs no special case in Translation.
    return {};
}

}  // namespace

std::string_view Translation(TextId id, SystemLanguage language) {
    const std::span<const Entry> table = TableOf(language);
    // The projection compares only the id. If an id stood twice in a table, the first entry would
    // win.
    const auto entry = std::ranges::find(table, id, &Entry::id);
    // The end has to be ruled out before the text is read. RulesForTwo in French reaches the end
    // and gives an empty view; in Japanese it finds its entry.
    return entry == table.end() ? std::string_view() : entry->text;
}

}  // namespace morvane
