/*
 * Runs the physics step: bodies move, then colliders are placed, touching pairs are found and
 * their components are told. Enabled bodies and colliders sit in rosters in one shared state,
 * colliders by layer, and only layer pairs that were enabled are searched. A coarse grid sieve
 * picks candidates, a box test and an exact overlap test confirm them. The sorted pairs are then
 * compared with the last step's to tell a beginning from a stay or an end.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <bit>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/physics/Sieve.h"

namespace morvane {
namespace {

// A collider as it stood when the step began.
struct Placed {
    Shape shape;
    Collider* collider;
};

struct Layer {
    Roster<Collider> colliders;
    std::vector<Placed> placed;
    std::vector<Sieve::Cells> cells;  // apart, so that the search runs through little memory

    // Fills both lists in the same pass, so that an index found in `cells` names the same collider
    // in `placed`.
    void Place() {
        placed.clear();
        cells.clear();
        colliders.ForEach([this](Collider& collider) {
            const Shape shape = collider.WorldShape();
            placed.push_back({shape, &collider});
            cells.emplace_back(shape);
        });
    }
};

struct State {
    std::array<Layer, PhysicsLayer::kMost> layers;
    std::vector<std::pair<std::size_t, std::size_t>> meetings;
    Roster<Body> bodies;
    std::uint64_t lives = 0;
};

State& state = PerRun<State>();

}  // namespace

// This step's touching pairs, against the last step's.
class Physics::Contacts {
public:
    Contacts() {
        now_.reserve(kRoomForPairs);
        before_.reserve(kRoomForPairs);
    }

    void Find() {
        // Swapping hands the older list's memory to the new one, so both keep their reserved room.
        std::swap(now_, before_);
        now_.clear();
        for (Layer& layer : state.layers) layer.Place();
        for (const auto& [first, second] : state.meetings) {
            const Layer& a = state.layers[first];
            const Layer& b = state.layers[second];
            // The smaller layer goes into the sieves, because one has to be built for each 64 of
            // its shapes.
            const bool aIsSmaller = a.placed.size() <= b.placed.size();
            FindBetween(aIsSmaller ? a : b, aIsSmaller ? b : a);
        }
        // Holds searches by bisection, so it needs this order in both lists.
        std::ranges::sort(now_, {}, &Pair::Key);
    }

    void Report() {
        // Ends are told before any begin or stay of the same step.
        for (const Pair& pair : before_) {
            if (!Holds(now_, pair)) ReportEnd(pair);
        }
        for (Pair& pair : now_) {
            // Set before the check below, so a skipped pair that was already known stays in the
            // list and can still get its end in the next step. A skipped new pair stays false and
            // is erased.
            pair.begun = Holds(before_, pair);
            if (!pair.first.Present() || !pair.second.Present()) continue;
            // The exchange picks the hook by the old value and marks the contact as heard before
            // any hook runs.
            const Hook hook =
                std::exchange(pair.begun, true) ? &Component::OnContactStay : &Component::OnContactBegin;
            Tell(pair.first, hook, *pair.second.collider);
            Tell(pair.second, hook, *pair.first.collider);
        }
        // A contact that nobody heard begin has no end to hear either.
        std::erase_if(now_, [](const Pair& pair) { return !pair.begun; });
    }

private:
    using Hook = void (Component::*)(Collider&);

    // More than any battle has at once, so that none allocates for its contacts.
    static constexpr std::size_t kRoomForPairs = 512;

    struct Side {
        Ref<Collider> collider;
        std::uint64_t life;

        // The number tells a collider that was switched off and on again from the one that made
        // the contact, though the reference still finds it.
        bool SameLife() const { return collider && collider->life_ == life; }
        bool Present() const { return SameLife() && collider->Live(); }
    };

    // The older collider comes first, which fixes the order of all reports.
    struct Pair {
        Side first;
        Side second;
        bool begun = false;

        std::pair<std::uint64_t, std::uint64_t> Key() const { return {first.life, second.life}; }
    };

    void FindBetween(const Layer& few, const Layer& many) {
        for (std::size_t first = 0; first < few.cells.size(); first += Sieve::kMostShapes) {
            const std::size_t count = std::min(Sieve::kMostShapes, few.cells.size() - first);
            const Sieve sieve(std::span(few.cells).subspan(first, count));
            for (std::size_t j = 0; j < many.cells.size(); ++j) {
                // `near &= near - 1` clears the lowest set bit, so each turn handles one
                // candidate. Bit 3 of the second group is collider 64 + 3 = 67.
                for (std::uint64_t near = sieve.Near(many.cells[j]); near != 0; near &= near - 1) {
                    const std::size_t i = first + static_cast<std::size_t>(std::countr_zero(near));
                    // A layer that meets itself would give each pair twice and each collider with
                    // itself; `i < j` keeps one of each.
                    if (&few != &many || i < j) Consider(few.placed[i], many.placed[j]);
                }
            }
        }
    }

    void Consider(const Placed& a, const Placed& b) {
        // With centres 3 apart on x and extents of 1 and 1.5 the gap is 0.5, so the costlier
        // overlap test is skipped. A gap of 0 still counts as meeting.
        const Vec2 gap = glm::abs(a.shape.centre - b.shape.centre) - a.shape.Extent() - b.shape.Extent();
        const bool boxesMeet = gap.x <= 0.0f && gap.y <= 0.0f;
        if (!boxesMeet || &a.collider->Object() == &b.collider->Object() || !a.shape.Overlaps(b.shape))
            return;
        Pair pair{{a.collider, a.collider->life_}, {b.collider, b.collider->life_}};
        // Which layer is the smaller can change between steps. Without a fixed order the same pair
        // would then have another key, and would seem to end and begin again.
        if (pair.second.life < pair.first.life) std::swap(pair.first, pair.second);
        now_.push_back(pair);
    }

    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.Key(), {}, &Pair::Key);
    }

    static void ReportEnd(const Pair& pair) {
        // Leave doesn't touch the life number, so a collider that was merely switched off passes
        // here: it isn't told itself, but the other side is.
        if (!pair.first.SameLife() || !pair.second.SameLife()) return;
        if (pair.first.Present()) Tell(pair.first, &Component::OnContactEnd, *pair.second.collider);
        if (pair.second.Present()) Tell(pair.second, &Component::OnContactEnd, *pair.first.collider);
    }

    static void Tell(const Side& side, Hook hook, Collider& other) {
        SceneObject& object = side.collider->Object();
        // Counted once, so components that a hook adds aren't told of this contact. The loop's
        // condition is checked before each call, since any hook may switch the object off.
        const std::size_t count = object.Components().size();
        for (std::size_t i = 0; i < count && object.ActiveInScene() && side.SameLife(); ++i) {
            Guarded(object.Name(), [&] { (object.Components()[i].get()->*hook)(other); });
        }
    }

    std::vector<Pair> now_;
    std::vector<Pair> before_;
};

void Physics::EnableContacts(PhysicsLayer first, PhysicsLayer second) {
    // Sorted, so that (2, 5) and (5, 2) are one entry. A second entry would find, and report,
    // every pair of these layers twice.
    const std::pair<std::size_t, std::size_t> meeting = std::minmax({first.Index(), second.Index()});
    if (std::ranges::find(state.meetings, meeting) == state.meetings.end()) state.meetings.push_back(meeting);
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, PhysicsLayer layer) {
    const Shape circle = Shape::Circle(centre, radius);
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    state.layers[layer.Index()].colliders.ForEach([&](Collider& collider) {
        // Worked out afresh rather than taken from `placed`, so it includes moves made since the
        // last step.
        const Shape shape = collider.WorldShape();
        const float distance = glm::distance(centre, shape.centre);
        // Distance is measured to the collider's centre, not its edge. On a tie the one visited
        // first stays.
        if (distance >= nearestDistance || !circle.Overlaps(shape)) return;
        nearest = &collider;
        nearestDistance = distance;
    });
    return nearest;
}

void Physics::ForEachCollider(const std::function<void(Collider&)>& visit) {
    for (Layer& layer : state.layers) layer.colliders.ForEach(visit);
}

void Physics::Step(float seconds) {
    static Contacts& contacts = PerRun<Contacts>();
    // Bodies move first, so contacts are found at the positions this step leads to.
    state.bodies.ForEach([seconds](Body& body) { body.Integrate(seconds); });
    contacts.Find();
    contacts.Report();
}

void Physics::Add(Body& body) {
    state.bodies.Join(body, body.seat_);
}

void Physics::Remove(Body& body) {
    state.bodies.Leave(body.seat_);
}

void Physics::Add(Collider& collider) {
    // Numbers grow with each switch-on and are never shared, which makes them fit as sort keys and
    // as age.
    collider.life_ = ++state.lives;
    state.layers[collider.layer_.Index()].colliders.Join(collider, collider.seat_);
}

void Physics::Remove(Collider& collider) {
    state.layers[collider.layer_.Index()].colliders.Leave(collider.seat_);
}

}  // namespace morvane
