/*
 * Turns the player's firepower into damage points for each kind of hostile. ProfileOf picks a
 * constant row by kind, and each weapon's cell in that row names a rule, which Damage::Against
 * works out from the firepower and the target's defence. The rules that weigh attack against
 * defence share one comparison and differ only in its numbers. The rows are built at compile time
 * and never change, so callers may keep references to them.
 */
#include "enemies/damage/DamageTable.h"

#include <stdexcept>

namespace morvane {
namespace {

using Rule = Damage::Rule;

// How a weapon fares when the craft's attack is set against the target's defence.
struct Comparison {
    int below;
    int equal;
    int perPointAbove;
    int narrowLead;  // In place of a lead of up to kNarrowLead points; 0 for no such floor.

    // With kStandardRule and a defence of 50, an attack of 49 gives 20 points and 50 gives 30. An
    // attack of 60 leads by 10 and takes the narrow floor of 30, while 95 leads by 45 and gives
    // 45.
    constexpr int Of(int attack, int defence) const {
        const int lead = attack - defence;
        if (lead <= 0) return lead == 0 ? equal : below;
        return narrowLead != 0 && lead <= kNarrowLead ? narrowLead : lead * perPointAbove;
    }

    // The band includes its end: a lead of 10 takes the floor, a lead of 11 is multiplied.
    static constexpr int kNarrowLead = 10;
};

// Values stand in member order: below, equal, per point above, narrow lead. The boss rules end in
// 0, so their leads are multiplied from the first point on: a lead of 40 under kBossBeamRule gives
// 80.
constexpr Comparison kStandardRule{20, 30, 1, 30};
constexpr Comparison kBossRule{20, 30, 1, 0};
constexpr Comparison kBeamRule{70, 100, 3, 70};
constexpr Comparison kBossBeamRule{70, 100, 2, 0};

constexpr Damage Flat(float points) {
    return {Rule::Flat, points};
}
// The divisor must be at least 1, because Against cuts it to an int before dividing and a fraction
// such as 0.5 would become 0.
constexpr Damage SupportOver(float divisor) {
    return {Rule::SupportShare, divisor};
}
constexpr Damage Missiles(float multiple) {
    return {Rule::Missiles, multiple};
}

constexpr Color kYellow{1.0f, 1.0f, 0.0f, 0.8f};
constexpr Color kStrongYellow{1.0f, 1.0f, 0.0f, 0.9f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 0.8f};

// clang-format off
constexpr DamageProfile kCommon{
    .shot = {Rule::Standard}, .crewShot = SupportOver(3), .missile = Missiles(1),
    .laser = Flat(60), .beam = {Rule::Beam}, .crewBeam = Flat(50), .waitStayDmg = 0.3f,
    .colorTakeDmg = kYellow, .stopsCrewShots = false, .areaFactor = 1, .fearsWingman = true};
// Designated initialisers have to follow the order of declaration, and a field left out keeps its
// default: a captain stops crew shots and sparks at each tick.
constexpr DamageProfile kCaptain{
    .shot = {Rule::Standard}, .crewShot = SupportOver(4), .missile = Missiles(1),
    .laser = Flat(100), .beam = {Rule::Beam}, .crewBeam = Flat(30), .waitStayDmg = 0.15f,
    .colorTakeDmg = kStrongYellow, .tickSounds = true, .areaFactor = 1};
// Costs the same per hit as the captain's row. Only the feedback differs: missiles flash it too,
// and ticks make neither sparks nor sound.
constexpr DamageProfile kSubBoss{
    .shot = {Rule::Standard}, .crewShot = SupportOver(4), .missile = Missiles(1),
    .laser = Flat(100), .beam = {Rule::Beam}, .crewBeam = Flat(30), .waitStayDmg = 0.15f,
    .colorTakeDmg = kStrongYellow, .missileFlashes = true, .tickSparks = false, .areaFactor = 1};
// Rule::Attack ignores defence, so the craft's attack counts in full.
constexpr DamageProfile kMeteor{
    .shot = {Rule::Attack}, .crewShot = SupportOver(3), .missile = Missiles(1),
    .laser = Flat(60), .beam = {Rule::Attack}, .crewBeam = Flat(50), .waitStayDmg = 0.3f,
    .colorTakeDmg = kRed, .stopsCrewShots = false, .areaFactor = 2, .fearsWingman = true};
// No area factor is given, so it stays 0 and the area skill's multiple comes to nothing.
constexpr DamageProfile kTrapNode{
    .shot = {Rule::Attack}, .crewShot = SupportOver(1), .missile = Missiles(3),
    .laser = Flat(120), .beam = {Rule::Attack}, .crewBeam = Flat(50), .waitStayDmg = 0.3f,
    .colorTakeDmg = kYellow, .stopsCrewShots = false};
// With no colorTakeDmg, a boss doesn't flash, and shots spark where they strike instead.
constexpr DamageProfile kBoss{
    .shot = {Rule::Boss}, .crewShot = SupportOver(4), .missile = Missiles(1),
    .laser = Flat(100), .beam = {Rule::BossBeam}, .crewBeam = Flat(30), .waitStayDmg = 0.2f};
// Flat cells make both attack and defence irrelevant here. Shots are worth less than one point, so
// a Wound that cut them to whole numbers would lose them.
constexpr DamageProfile kBoss3Wing{
    .shot = Flat(0.5f), .crewShot = Flat(0.3f), .missile = Flat(3),
    .laser = Flat(2), .beam = Flat(2), .crewBeam = Flat(1), .waitStayDmg = 0.2f};
// A crew shot takes nothing off this wing, yet it still sparks and is used up.
constexpr DamageProfile kBoss4Wing{
    .shot = {Rule::Boss}, .crewShot = Flat(0), .missile = Flat(50),
    .laser = Flat(50), .beam = Flat(30), .crewBeam = Flat(30), .waitStayDmg = 0.2f};
// clang-format on

constexpr DamageProfile BossThat(bool DamageProfile::*quirk) {
    // Changes a copy, so kBoss keeps its own values.
    DamageProfile profile = kBoss;
    profile.*quirk = true;
    return profile;
}

constexpr DamageProfile kBoss2 = BossThat(&DamageProfile::takesRockets);
constexpr DamageProfile kBoss3 = BossThat(&DamageProfile::sparksAtLaser);

}  // namespace

float Damage::Against(int defence, const Firepower& power) const {
    const auto whole = [](int points) { return static_cast<float>(points); };
    switch (rule) {
        case Rule::Flat: return amount;
        case Rule::Attack: return whole(power.attack);
        // Integer division drops the remainder: a support of 50 over a divisor of 3 gives 16.
        case Rule::SupportShare: return whole(power.support / static_cast<int>(amount));
        case Rule::Missiles: return whole(power.missile) * amount;
        case Rule::Standard: return whole(kStandardRule.Of(power.attack, defence));
        case Rule::Boss: return whole(kBossRule.Of(power.attack, defence));
        case Rule::Beam: return whole(kBeamRule.Of(power.attack, defence));
        case Rule::BossBeam: return whole(kBossBeamRule.Of(power.attack, defence));
    }
    // Each enumerator returns above, so only a value outside Rule gets here. Leaving out a default
    // case lets the compiler warn about a new rule that isn't handled.
    throw std::logic_error("unknown damage rule");
}

// Hostile keeps the result as a reference member, so each row must have static storage. A row
// built inside this function would dangle.
const DamageProfile& ProfileOf(HostileKind kind) {
    switch (kind) {
        case HostileKind::Common: return kCommon;
        case HostileKind::Captain: return kCaptain;
        case HostileKind::SubBoss: return kSubBoss;
        case HostileKind::Meteor: return kMeteor;
        case HostileKind::TrapNode: return kTrapNode;
        case HostileKind::Boss: return kBoss;
        case HostileKind::Boss2: return kBoss2;
        case HostileKind::Boss3: return kBoss3;
        case HostileKind::Boss3Wing: return kBoss3Wing;
        case HostileKind::Boss4Wing: return kBoss4Wing;
    }
    throw std::logic_error("unknown kind of hostile");
}

}  // namespace morvane
