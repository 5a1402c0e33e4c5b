/*
 * Holds the texts and names as compile-time constants that any source file can include, since
 * inline gives the program one copy of each. The views point at string literals, which last for
 * the whole run, so they can be kept or passed on freely. The tips and slogans are also gathered
 * into arrays, one for each language, from which a text can be taken by index. The offer keys are
 * only beginnings, to be completed with an id.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/PlayerPrefKeys.h"

// The game's fixed texts, scene names and the offers' settings keys. The other keys of the daily
// rewards and timers live in core/PlayerPrefKeys.h, where the timers reach them, and are named here too.
namespace morvane::StringManager {

// Scenes are loaded by these names and compared with the current one by them, so a name must match
// its scene exactly, capitals included.
inline constexpr std::string_view SCENE_MENU = "Menu";
inline constexpr std::string_view SCENE_LOADING = "Loading";
inline constexpr std::string_view SCENE_SELECTLEVEL = "SelectLevel";
inline constexpr std::string_view SCENE_GAMEPLAY = "GamePlay";
inline constexpr std::string_view SCENE_ONLINE = "Online";

// A new tip also needs a place in kTips below; the constant alone doesn't add it to the list.
inline constexpr std::string_view Tip1 = "USE SAVE ME TO CONTINUE THE ADVENTURE";
inline constexpr std::string_view Tip2 = "SHIELD IS VERY USEFUL ITEM";
inline constexpr std::string_view Tip3 = "YOU CAN SWITCH BETWEEN LEFT OR RIGHT HANDED IN CONFIG";
inline constexpr std::string_view Tip4 =
    "YOU SHOULD UPGRADE YOUR SPACESHIP TO HIGHER LEVEL THROUGHT UPGRADE BUTTON";
inline constexpr std::string_view Tip5 = "FIND MORE POWER UP AND SPEED UP ON MISSIONS";
inline constexpr std::string_view Tip6 = "PLAY ON EVERYDAY TO CLAIM AMAZING REWARDS";
inline constexpr std::string_view Tip7 = "DON'T FORGET TO CHECK THE ONLINE GIFT BOX";
inline constexpr std::string_view Tip8 = "MORE FUN WITH SCREENSHOT BUTTON";
inline constexpr std::string_view Tip9 = "BEST SCORE IS TOTAL BEST SCORE OF ALL LEVEL";
inline constexpr std::string_view Tip10 = "UPGRADE YOUR SPACESHIP TO BE STRONGER";

// The accented letters take more than one byte each in UTF-8, so size() gives bytes, not letters,
// and cutting a text at an arbitrary byte can split a letter.
inline constexpr std::string_view Vn_Tip1 = "SỬ DỤNG SAVE ME ĐỂ TIẾP TỤC HÀNH TRÌNH";
inline constexpr std::string_view Vn_Tip2 = "KHIÊN SẼ RẤT HỮU ÍCH CHO BẠN TRONG CUỘC CHIẾN";
inline constexpr std::string_view Vn_Tip3 = "BẠN CÓ THỂ BẬT 2 CHẾ ĐỘ ĐIỀU KHIỂN MÁY BAY TRONG PHẦN THIẾT LẬP";
inline constexpr std::string_view Vn_Tip4 = "BẠN CÓ THỂ NÂNG CẤP CHIẾN CƠ LÊN LEVEL CAO BẰNG NÚT UPGRADE";
inline constexpr std::string_view Vn_Tip5 = "TĂNG SỰC MẠNH VÀ TỐC ĐỘ CỦA BẠN TRONG CÁC NHIỆM VỤ";
inline constexpr std::string_view Vn_Tip6 = "CHƠI GAME HẰNG NGÀY ĐỂ NHẬN NHỮNG PHẦN THƯỞNG ĐẶC BIỆT";
inline constexpr std::string_view Vn_Tip7 = "ĐỪNG QUÊN NHẬN QUÀ HẰNG NGÀY";
inline constexpr std::string_view Vn_Tip8 = "CHIA SẺ VỚI BẠN BÈ ĐỂ ĐƯỢC NHIỀU PHẦN THƯỞNG HƠN";
inline constexpr std::string_view Vn_Tip9 = "ĐIỂM CỦA BẠN SẼ ĐƯỢC TÍNH LÀ TỔNG ĐIỂM TỪ TẤT CẢ CÁC LEVEL";
inline constexpr std::string_view Vn_Tip10 = "NÂNG CẤP CHIẾN CƠ CỦA BẠN TRỞ LÊN MẠNH MẼ HƠN";

inline constexpr std::string_view Slogan1 = "CONQUER THE UNIVERSAL";
inline constexpr std::string_view Slogan2 = "JOIN OUR SPACESHIP CREW";
inline constexpr std::string_view Slogan3 = "SAVE THIS PLANET";
inline constexpr std::string_view Slogan4 = "DARK FORCE RISING";
inline constexpr std::string_view Slogan5 = "EXPLORE NEW WAYS";

inline constexpr std::string_view Vn_Slogan1 = "CHINH PHỤC VŨ TRỤ";
inline constexpr std::string_view Vn_Slogan2 = "KẾT NỐI VỚI TÀU VŨ TRỤ VỆ TINH";
inline constexpr std::string_view Vn_Slogan3 = "CỨU LẤY THẾ GIỚI";
inline constexpr std::string_view Vn_Slogan4 = "THẾ LỰC BÓNG TỐI ĐANG TRỖI DẬY";
inline constexpr std::string_view Vn_Slogan5 = "KHÁM PHÁ THIÊN HÀ";

// The element type and the length are deduced from the list, so the length follows when a tip is
// added or removed. Indexes start at 0: kTips[0] is Tip1 and kTips[9] is Tip10.
inline constexpr std::array kTips{Tip1, Tip2, Tip3, Tip4, Tip5, Tip6, Tip7, Tip8, Tip9, Tip10};
// Ten entries, as in kTips, so an index valid for one language is valid for the other. Keep the
// lengths equal if an index is to be shared. The texts at one index aren't always translations of
// each other.
inline constexpr std::array kVietnameseTips{Vn_Tip1, Vn_Tip2, Vn_Tip3, Vn_Tip4, Vn_Tip5,
                                            Vn_Tip6, Vn_Tip7, Vn_Tip8, Vn_Tip9, Vn_Tip10};
inline constexpr std::array kSlogans{Slogan1, Slogan2, Slogan3, Slogan4, Slogan5};
// Five entries, matching kSlogans.
inline constexpr std::array kVietnameseSlogans{Vn_Slogan1, Vn_Slogan2, Vn_Slogan3, Vn_Slogan4, Vn_Slogan5};

// Unlike the tips, the map names aren't gathered into an array, so each is reached by its own
// constant.
inline constexpr std::string_view MapName1 = "JUPITER PLANET";
inline constexpr std::string_view MapName2 = "VOLCANO LAND";
inline constexpr std::string_view MapName3 = "MECURY PLANET";
inline constexpr std::string_view MapName4 = "SATELLITE STATION";
inline constexpr std::string_view MapName5 = "ALLIANCE BASE";
inline constexpr std::string_view MapName6 = "DESERT";
inline constexpr std::string_view MapName7 = "BLUE PLANET";
inline constexpr std::string_view MapName8 = "DEAD SEA";

// Analytics labels of the two craft offers priced in gold.
inline constexpr std::string_view GA_Phoenix1 = "Buy Offer HUNTER ZENTORAK Level 1 successful";
inline constexpr std::string_view GA_Dark1 = "Buy Offer Soul stealer Level 1 Successful";

// Key prefixes; an offer's id follows.
inline constexpr std::string_view OFFER_ACTIVED = "OFFER_ACTIVED_";
// Id 3 gives "OFFER_TIME_ACTIVED_3". The spelling is part of the key: once values are stored,
// changing it would leave them under the old name.
inline constexpr std::string_view OFFER_TIME_ACTIVED = "OFFER_TIME_ACTIVED_";
inline constexpr std::string_view OFFER_TIME_NOW = "OFFER_TIME_NOW_";
inline constexpr std::string_view OFFER_PURCHASED = "OFFER_PURCHASED_";
// None of the five prefixes is the beginning of another, so keys made from different prefixes
// can't collide.
inline constexpr std::string_view OFFER_DAY_ACTIVED = "OFFER_DAY_ACTIVED_";

namespace PlayerPrefKeys = ::morvane::PlayerPrefKeys;

}  // namespace morvane::StringManager
