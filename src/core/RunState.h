#pragma once

#include <string>
#include <vector>

#include "core/DailyMissionInfo.h"
#include "core/Secured.h"

namespace morvane {

// The values of this run and this battle, which live in memory only. Reached through Constants.
class RunState {
public:
    RunState() = delete;

    // The choice of battle.
    static SecuredInt& currentPlane;       // 1 to 12
    static SecuredInt& currentLevel;       // 1 to 60
    static int& levelLose;                 // the level whose loss the battle reports
    static SecuredInt& isEnless;           // 1 in the endless mode
    static SecuredInt& isplayonline;       // 1 in an online match
    static SecuredInt& currentTotalEnemy;  // set by the level loaders
    static int& controlType;               // 1 or 2

    // The craft and its boosters.
    static SecuredInt& attackPlane;
    static SecuredInt& defendPlane;
    static SecuredInt& energyPlane;  // HP
    static SecuredFloat& speedAttPlane;
    static SecuredFloat& currentFireRate;
    static SecuredFloat& currentSubFireRate;
    static SecuredFloat& currentSpeedAtt;
    static SecuredInt& levelMissile;
    static SecuredInt& levelSupport;
    static SecuredInt& levelShield;
    static SecuredInt& dmgRocket;
    static SecuredInt& dmgSupport;
    static SecuredFloat& speedRocket;
    static SecuredFloat& speedSupport;
    static SecuredInt& shield;
    static SecuredInt& totalRocketClick;  // the stocks while a battle runs; SaveItem writes them back
    static SecuredInt& totalShieldClick;
    static SecuredInt& totalSupportClick;

    // The flags that steer a battle.
    static bool& isGamePaused;
    static bool& isTutorialPause;  // a tutorial hint has halted the battle
    static bool& isSaveMe;         // the revive panel is showing
    static bool& isRestartFire;    // set by a revive, for the sub-bosses
    static bool& isFire;           // the boss has begun its attacks
    static bool& isMoveMap;        // the background scrolls
    static bool& won;
    static bool& lose;
    static float& isShake;  // the camera shake's strength
    static int& boss3State;
    static int& boss4State;
    static int& countMiniBoss;  // live sub-bosses and captains
    static int& countBoss;
    static int& buyMoreItem;  // the stock found empty: 1 missile, 2 galactic crew, 3 shield

    // A battle's tallies.
    static SecuredInt& lastscore;
    static int& hit;              // the streak
    static SecuredInt& totalHit;  // enemies destroyed
    static int& mGoldGetInGame;
    static int& mCrystalGetInGame;
    static SecuredInt& totalSaveMe;  // revives bought, which set the price of the next
    static SecuredInt& countSaveMe;  // revives used, which cost stars
    static SecuredInt& useRocket;
    static SecuredInt& useSupport;
    static SecuredInt& useShield;
    static SecuredInt& useNukeBomb;
    static SecuredInt& countStar4Level;  // stars awarded for this level
    static SecuredInt& countStar;        // all stars, as GetStar last counted them
    static int& loseCount;               // battles lost in a row

    // The menus.
    static bool& isLoadData;  // the start-up has loaded the tables
    static bool& isLoadAchievement;
    static bool& isShowAnim;         // the hangar has yet to play the craft's presentation
    static bool& isShowUpgrade;      // the menu next opens on the upgrade screen
    static bool& isReduce10Percent;  // the item shop's discount is earned
    static int& TypeTabTop;          // a RewardedAdsType, once a prompt has set it
    static int& countNotifiAchievement;
    static int& goToMainMenuSceneTime;     // returns to the menu in this run
    static int& planeUpgrading;            // as GetPlaneUpgrading last read it
    static std::string& namePlaneUpgrade;  // as GetNamePlaneUpgrade last read it
    static std::vector<std::string>& listTip;
    static std::vector<std::string>& listSlogan;

    // Double gold and the login bonus.
    static bool& isX2Coin;
    static float& currentTimeX2Coin;  // seconds left
    static int& loginDayInRow;
    static int& loginDayGet;
    static int& isGetBonusToday;

    // Today's missions, and the counters that PlayerPrefController saves for them.
    static std::vector<DailyMissionTemplate>& dailyMissionTempList;
    static std::vector<DailyMissionRewardTempalte>& dailyMissionRewardTempList;
    static std::vector<DailyMissionInfo>& todayMissions;
    static bool& isMissionLoaded;
    static int& getTodayMissionReward;
    static int& levelCompleteToday;
    static int& socialFriendInviteToday;
    static int& socialShareToday;
    static int& enemyDestroyedToday;
    static int& upgradeShipToday;
    static int& energyUsedToday;
    static int& screenshotTakenToday;
    static SecuredInt& onlineGiftOpenedToday;
    static int& isDropEngineToZeroToday;
    static int& achievementRewardGetToday;
};

}  // namespace morvane
