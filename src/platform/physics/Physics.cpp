#include "platform/physics/Physics.h"

#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace morvane {
namespace {

// A collider as it stood when the step began.
struct Placed {
    Shape shape;
    Collider* collider;
};

// The upright box around a shape, kept apart so that the search runs through little memory.
struct Bounds {
    Vec2 centre;
    Vec2 extent;
};

struct Layer {
    Roster<Collider> colliders;
    std::vector<Placed> placed;
    std::vector<Bounds> bounds;

    void Place() {
        placed.clear();
        bounds.clear();
        colliders.ForEach([this](Collider& collider) {
            const Shape shape = collider.WorldShape();
            placed.push_back({shape, &collider});
            bounds.push_back({shape.centre, shape.Extent()});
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
    void Find() {
        std::swap(now_, before_);
        now_.clear();
        for (Layer& layer : state.layers) layer.Place();
        for (const auto& [first, second] : state.meetings) {
            const Layer& a = state.layers[first];
            const Layer& b = state.layers[second];
            const bool aIsSmaller = a.placed.size() <= b.placed.size();
            FindBetween(aIsSmaller ? a : b, aIsSmaller ? b : a);
        }
        std::ranges::sort(now_, {}, &Pair::Key);
    }

    void Report() {
        for (const Pair& pair : before_) {
            if (!Holds(now_, pair)) ReportEnd(pair);
        }
        for (Pair& pair : now_) {
            pair.begun = Holds(before_, pair);
            if (!pair.first.Present() || !pair.second.Present()) continue;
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

    struct Side {
        Ref<Collider> collider;
        std::uint64_t life;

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
        for (std::size_t i = 0; i < few.bounds.size(); ++i) {
            const Bounds box = few.bounds[i];
            for (std::size_t j = &few == &many ? i + 1 : 0, count = many.bounds.size(); j < count; ++j) {
                // One rarely taken branch is much cheaper than two that can't be predicted.
                const Vec2 gap =
                    glm::abs(many.bounds[j].centre - box.centre) - many.bounds[j].extent - box.extent;
                if (std::max(gap.x, gap.y) <= 0.0f) [[unlikely]]
                    Consider(few.placed[i], many.placed[j]);
            }
        }
    }

    void Consider(const Placed& a, const Placed& b) {
        if (&a.collider->Object() == &b.collider->Object() || !a.shape.Overlaps(b.shape)) return;
        Pair pair{{a.collider, a.collider->life_}, {b.collider, b.collider->life_}};
        if (pair.second.life < pair.first.life) std::swap(pair.first, pair.second);
        now_.push_back(pair);
    }

    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.Key(), {}, &Pair::Key);
    }

    static void ReportEnd(const Pair& pair) {
        if (!pair.first.SameLife() || !pair.second.SameLife()) return;
        if (pair.first.Present()) Tell(pair.first, &Component::OnContactEnd, *pair.second.collider);
        if (pair.second.Present()) Tell(pair.second, &Component::OnContactEnd, *pair.first.collider);
    }

    static void Tell(const Side& side, Hook hook, Collider& other) {
        SceneObject& object = side.collider->Object();
        const std::size_t count = object.Components().size();
        for (std::size_t i = 0; i < count && object.ActiveInScene() && side.SameLife(); ++i) {
            Guarded(object.Name(), [&] { (object.Components()[i].get()->*hook)(other); });
        }
    }

    std::vector<Pair> now_;
    std::vector<Pair> before_;
};

void Physics::EnableContacts(PhysicsLayer first, PhysicsLayer second) {
    const std::pair<std::size_t, std::size_t> meeting = std::minmax({first.Index(), second.Index()});
    if (std::ranges::find(state.meetings, meeting) == state.meetings.end()) state.meetings.push_back(meeting);
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, PhysicsLayer layer) {
    const Shape circle = Shape::Circle(centre, radius);
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    state.layers[layer.Index()].colliders.ForEach([&](Collider& collider) {
        const Shape shape = collider.WorldShape();
        const float distance = glm::distance(centre, shape.centre);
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
    collider.life_ = ++state.lives;
    state.layers[collider.layer_.Index()].colliders.Join(collider, collider.seat_);
}

void Physics::Remove(Collider& collider) {
    state.layers[collider.layer_.Index()].colliders.Leave(collider.seat_);
}

}  // namespace morvane
