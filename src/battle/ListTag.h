#pragma once

#include <string_view>

namespace morvane {

// The tags by which battle contacts are dispatched. An object carries one; they are compared exactly.
struct ListTag {
    // What hurts the craft.
    static constexpr std::string_view TAG_DANDICH = "dandich";    // an aimed enemy bullet
    static constexpr std::string_view TAG_DANDICH2 = "dandich2";  // a pattern bullet
    static constexpr std::string_view TAG_DANDICH3 = "dandich3";  // an enemy beam
    static constexpr std::string_view TAG_LASER = "laser";        // a trap's beam
    static constexpr std::string_view TAG_BOMB = "bomb";
    static constexpr std::string_view TAG_BIGROCKET = "bigrocket";

    // Enemy bodies.
    static constexpr std::string_view TAG_ENEMY = "enemy";
    static constexpr std::string_view TAG_CAPTAIN = "captian";
    static constexpr std::string_view TAG_MINIBOSS = "subboss";
    static constexpr std::string_view TAG_BOSS1 = "boss1";
    static constexpr std::string_view TAG_BOSS2 = "boss2";
    static constexpr std::string_view TAG_BOSS3 = "boss3";
    static constexpr std::string_view TAG_BOSS4 = "boss4";

    // The craft and its fire.
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_SHIELD = "shield";
    static constexpr std::string_view TAG_DANTA = "danta";      // the craft's bullet
    static constexpr std::string_view TAG_DANTA2 = "danta2";    // the support crew's bullet
    static constexpr std::string_view TAG_DANTA26 = "danta26";  // the support crew's beam
    static constexpr std::string_view TAG_DAN3 = "dan3";        // the laser power-up
    static constexpr std::string_view TAG_DAN5 = "dan5";        // a missile
    static constexpr std::string_view TAG_DAN6 = "dan6";        // the power-up shot that kills outright
    static constexpr std::string_view TAG_BULLET9 = "bullet9";  // the beam of craft 9

    // Pick-ups.
    static constexpr std::string_view TAG_ITEM3 = "itemdan3";  // laser
    static constexpr std::string_view TAG_ITEM5 = "itemdan5";  // missiles
    static constexpr std::string_view TAG_ITEM6 = "itemdan6";  // heavy shots
    static constexpr std::string_view TAG_ITEMCRYSTAL = "itemcrystal";
    static constexpr std::string_view TAG_ITEMGOLD = "gold";
    static constexpr std::string_view TAG_ITEMSHIELD = "itemshield";
    static constexpr std::string_view TAG_ITEMSPEED = "itemspeedatt";
    static constexpr std::string_view TAG_ITEMDESTROY = "itemdestroyall";
    static constexpr std::string_view TAG_ITEMENERGY = "itemenery";  // health
    static constexpr std::string_view TAG_CORE = "core";
};

}  // namespace morvane
