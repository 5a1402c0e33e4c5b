/*
 * Collects input as it is reported and turns it into a picture that stays fixed for a whole frame.
 * The Feed calls queue pointer events and gather keys, text and wheel in `fed`. BeginFrame moves
 * that gathering into `frame` and plays part of the queue, and the queries read only the result,
 * so it has to run once a frame before them.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "platform/base/PerRun.h"

namespace morvane {
namespace {

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 position;
};

// What lasts for one frame only.
struct Impulses {
    std::bitset<8> keys;
    std::string text;
    float wheel = 0.0f;
};

struct State {
    std::vector<PointerEvent> queue;
    Impulses fed;
    Impulses frame;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    bool held = false;
    bool wasHeld = false;
};

State& state = PerRun<State>();

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

bool Input::PointerDown() {
    return state.held && !state.wasHeld;
}
bool Input::PointerHeld() {
    return state.held;
}
bool Input::PointerUp() {
    return !state.held && state.wasHeld;
}
Vec2 Input::PointerPosition() {
    return state.position;
}
Vec2 Input::PointerDelta() {
    return state.delta;
}
float Input::Wheel() {
    return state.frame.wheel;
}
bool Input::KeyDown(Key key) {
    return state.frame.keys.test(Bit(key));
}
const std::string& Input::TypedText() {
    return state.frame.text;
}

void Input::FeedPress(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Press, position});
}
void Input::FeedMove(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Move, position});
}
void Input::FeedRelease(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Release, position});
}
void Input::FeedWheel(float notches) {
    state.fed.wheel += notches;
}
void Input::FeedKey(Key key) {
    state.fed.keys.set(Bit(key));
}
void Input::FeedText(std::string_view text) {
    state.fed.text += text;
}

void Input::BeginFrame() {
    // Leaves `fed` empty, so a key, text or wheel turn lasts one frame. These never wait, while a
    // pointer event may stay queued for later frames.
    state.frame = std::exchange(state.fed, {});
    state.wasHeld = state.held;
    const Vec2 before = state.position;

    // A press or a release ends the frame's share of the queue, so that each is seen where it happened.
    auto next = state.queue.begin();
    // With a press and a release queued, this call stops after the press and the next one takes
    // the release. A press while already held changes nothing, so the loop runs on.
    for (; next != state.queue.end() && state.held == state.wasHeld; ++next) {
        state.position = next->position;
        if (next->kind != PointerEvent::Kind::Move) state.held = next->kind == PointerEvent::Kind::Press;
    }
    state.queue.erase(state.queue.begin(), next);
    state.delta = PointerDown() ? Vec2(0.0f) : state.position - before;
}

}  // namespace morvane
