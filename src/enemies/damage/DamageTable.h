#pragma once

#include <optional>

#include "platform/base/Color.h"

namespace morvane {

// What the player's weapons are worth at the moment of a contact.
struct Firepower {
    int attack = 0;
    int support = 0;
    int missile = 0;
};

// One cell of the damage table.
struct Damage {
    enum class Rule { Flat, Attack, SupportShare, Missiles, Standard, Boss, Beam, BossBeam };

    Rule rule = Rule::Flat;
    // The points of Flat, the divisor of SupportShare, the multiple of Missiles.
    float amount = 0.0f;

    float Against(int defence, const Firepower& power) const;
};

// How one kind of hostile takes hits.
struct DamageProfile {
    // Once, when they strike.
    Damage shot;
    Damage crewShot;
    Damage missile;
    // Once a tick, for as long as they touch.
    Damage laser;
    Damage beam;
    Damage crewBeam;
    float waitStayDmg = 0.0f;

    std::optional<Color> colorTakeDmg;  // Kinds without one spark where a shot strikes.
    bool stopsCrewShots = true;
    bool missileFlashes = false;
    bool tickSparks = true;
    bool tickSounds = false;
    bool sparksAtLaser = false;
    bool takesRockets = false;  // The tag "rocket" counts as a missile.

    // The area skill's multiple; and whether the tutorial's wingman casts it on level 1.
    int areaFactor = 0;
    bool fearsWingman = false;
};

enum class HostileKind {
    Common,
    Captain,
    SubBoss,
    Meteor,
    TrapNode,
    Boss,
    Boss2,
    Boss3,
    Boss3Wing,
    Boss4Wing
};

const DamageProfile& ProfileOf(HostileKind kind);

}  // namespace morvane
