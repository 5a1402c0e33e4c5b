/*
 * Gives the static references of RunState the objects they stand for, each obtained from PerRun
 * with its start value in the parentheses, if it has one. A reference can't be rebound, so an
 * assignment through RunState changes the shared object that every other reader sees. The
 * references are bound during static initialisation, whose order between source files isn't fixed,
 * so the static initialisers of other files shouldn't rely on them. Nothing here touches the
 * settings; PlayerPrefController carries the values that must outlast the run.
 */
#include "core/RunState.h"

#include "platform/base/PerRun.h"

namespace morvane {

// Craft and levels count from 1, so a start at 0 would lie outside both ranges.
SecuredInt& RunState::currentPlane = PerRun<SecuredInt>(1);
SecuredInt& RunState::currentLevel = PerRun<SecuredInt>(1);
// Starts at 0, which is no level, as levels run from 1 to 60.
int& RunState::levelLose = PerRun<int>();
SecuredInt& RunState::isEnless = PerRun<SecuredInt>();
SecuredInt& RunState::isplayonline = PerRun<SecuredInt>();
SecuredInt& RunState::currentTotalEnemy = PerRun<SecuredInt>();
int& RunState::controlType = PerRun<int>(1);

SecuredInt& RunState::attackPlane = PerRun<SecuredInt>(60);
SecuredInt& RunState::defendPlane = PerRun<SecuredInt>(60);
SecuredInt& RunState::energyPlane = PerRun<SecuredInt>(200);
SecuredFloat& RunState::speedAttPlane = PerRun<SecuredFloat>();
SecuredFloat& RunState::currentFireRate = PerRun<SecuredFloat>();
SecuredFloat& RunState::currentSubFireRate = PerRun<SecuredFloat>();
SecuredFloat& RunState::currentSpeedAtt = PerRun<SecuredFloat>();
SecuredInt& RunState::levelMissile = PerRun<SecuredInt>(1);
SecuredInt& RunState::levelSupport = PerRun<SecuredInt>(1);
SecuredInt& RunState::levelShield = PerRun<SecuredInt>(1);
SecuredInt& RunState::dmgRocket = PerRun<SecuredInt>(50);
SecuredInt& RunState::dmgSupport = PerRun<SecuredInt>(50);
SecuredFloat& RunState::speedRocket = PerRun<SecuredFloat>(5.0f);
SecuredFloat& RunState::speedSupport = PerRun<SecuredFloat>(5.0f);
SecuredInt& RunState::shield = PerRun<SecuredInt>(100);
SecuredInt& RunState::totalRocketClick = PerRun<SecuredInt>(3);
SecuredInt& RunState::totalShieldClick = PerRun<SecuredInt>(3);
SecuredInt& RunState::totalSupportClick = PerRun<SecuredInt>(3);

bool& RunState::isGamePaused = PerRun<bool>();
bool& RunState::isTutorialPause = PerRun<bool>();
bool& RunState::isSaveMe = PerRun<bool>();
bool& RunState::isRestartFire = PerRun<bool>();
bool& RunState::isFire = PerRun<bool>();
// Starts true, unlike the flags around it, so the background scrolls without anything having to
// set it first.
bool& RunState::isMoveMap = PerRun<bool>(true);
bool& RunState::won = PerRun<bool>();
bool& RunState::lose = PerRun<bool>();
float& RunState::isShake = PerRun<float>();
int& RunState::boss3State = PerRun<int>(1);
int& RunState::boss4State = PerRun<int>(1);
int& RunState::countMiniBoss = PerRun<int>();
int& RunState::countBoss = PerRun<int>();
// 0 means that no stock has been found empty, since the items are numbered from 1.
int& RunState::buyMoreItem = PerRun<int>();

// The storage lasts for the run and not for one battle, so these tallies keep their values until
// something sets them again.
SecuredInt& RunState::lastscore = PerRun<SecuredInt>();
int& RunState::hit = PerRun<int>();
SecuredInt& RunState::totalHit = PerRun<SecuredInt>();
int& RunState::mGoldGetInGame = PerRun<int>();
int& RunState::mCrystalGetInGame = PerRun<int>();
SecuredInt& RunState::totalSaveMe = PerRun<SecuredInt>();
SecuredInt& RunState::countSaveMe = PerRun<SecuredInt>();
SecuredInt& RunState::useRocket = PerRun<SecuredInt>();
SecuredInt& RunState::useSupport = PerRun<SecuredInt>();
SecuredInt& RunState::useShield = PerRun<SecuredInt>();
SecuredInt& RunState::useNukeBomb = PerRun<SecuredInt>();
SecuredInt& RunState::countStar4Level = PerRun<SecuredInt>();
SecuredInt& RunState::countStar = PerRun<SecuredInt>();
int& RunState::loseCount = PerRun<int>();

bool& RunState::isLoadData = PerRun<bool>();
bool& RunState::isLoadAchievement = PerRun<bool>();
bool& RunState::isShowAnim = PerRun<bool>(true);
bool& RunState::isShowUpgrade = PerRun<bool>();
bool& RunState::isReduce10Percent = PerRun<bool>();
int& RunState::TypeTabTop = PerRun<int>();
int& RunState::countNotifiAchievement = PerRun<int>();
int& RunState::goToMainMenuSceneTime = PerRun<int>();
// 0 stands for no craft: SaveTimeUpgradePlane returns on it, and otherwise takes the number less
// one as the index, so craft 1 has index 0.
int& RunState::planeUpgrading = PerRun<int>();
std::string& RunState::namePlaneUpgrade = PerRun<std::string>();
std::vector<std::string>& RunState::listTip = PerRun<std::vector<std::string>>();
std::vector<std::string>& RunState::listSlogan = PerRun<std::vector<std::string>>();

bool& RunState::isX2Coin = PerRun<bool>();
// SaveDoubleGold stores this together with the local time, on a pause, on the return from it and
// on quitting.
float& RunState::currentTimeX2Coin = PerRun<float>();
int& RunState::loginDayInRow = PerRun<int>();
int& RunState::loginDayGet = PerRun<int>(-1);
// The GetDailyOffer mission reads this, but ForEachDailyCounter doesn't list it, so
// LoadMissionData and SaveMissionData pass it by.
int& RunState::isGetBonusToday = PerRun<int>();

std::vector<DailyMissionTemplate>& RunState::dailyMissionTempList =
    PerRun<std::vector<DailyMissionTemplate>>();
std::vector<DailyMissionRewardTempalte>& RunState::dailyMissionRewardTempList =
    PerRun<std::vector<DailyMissionRewardTempalte>>();
// While this is empty, SaveMissionToSettings writes nothing and leaves the stored missions alone.
// Otherwise it stores just the template index and done count of each.
std::vector<DailyMissionInfo>& RunState::todayMissions = PerRun<std::vector<DailyMissionInfo>>();
bool& RunState::isMissionLoaded = PerRun<bool>();
// This and the counters below stay blank until LoadMissionData fills them at the start. A new one
// needs its own entry in ForEachDailyCounter, or it is neither loaded nor saved.
int& RunState::getTodayMissionReward = PerRun<int>();
int& RunState::levelCompleteToday = PerRun<int>();
int& RunState::socialFriendInviteToday = PerRun<int>();
int& RunState::socialShareToday = PerRun<int>();
int& RunState::enemyDestroyedToday = PerRun<int>();
int& RunState::upgradeShipToday = PerRun<int>();
int& RunState::energyUsedToday = PerRun<int>();
int& RunState::screenshotTakenToday = PerRun<int>();
// A SecuredInt among plain ints, which is why the visitor in LoadMissionData takes its counter as
// auto&.
SecuredInt& RunState::onlineGiftOpenedToday = PerRun<SecuredInt>();
int& RunState::isDropEngineToZeroToday = PerRun<int>();
int& RunState::achievementRewardGetToday = PerRun<int>();

}  // namespace morvane
