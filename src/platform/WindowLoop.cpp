/*
 * Runs the engine against the steady clock in an SDL window. Each pass of the loop feeds the
 * waiting events to the input and the engine, runs frames until the schedule is caught up, draws
 * once at most and sleeps until the next frame is due. Signals only set a flag, which the next
 * pump turns into a quit.
 */
#include "platform/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace morvane {
namespace {

using Steady = std::chrono::steady_clock;

// Counted in nanoseconds because the division drops the remainder: a sixtieth of a second is
// 16,666,666 ns here, but would be only 16 ms in milliseconds.
constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// Further behind than this, the game gives the time up rather than racing through it unseen.
constexpr int kMostFramesUndrawn = 4;

// Written by a signal handler, which may portably touch little more than a volatile sig_atomic_t.
// The real quit waits for Pump, outside the handler.
volatile std::sig_atomic_t signalled = 0;

// Turns the window's events into the game's input and the application's pause and quit. Touches arrive
// as mouse events too.
class EventPump {
public:
    explicit EventPump(Engine& engine) : engine_(engine) {}

    bool Minimised() const { return minimised_; }

    void Pump() {
        if (signalled != 0) Application::Quit();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
                case SDL_QUIT: Application::Quit(); break;
                case SDL_WINDOWEVENT: OnWindow(event.window); break;
                case SDL_MOUSEMOTION: Input::FeedMove(OnScreen(event.motion.x, event.motion.y)); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
                case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
                case SDL_KEYDOWN: OnKey(event.key); break;
                case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
                default: break;
            }
        }
    }

private:
    // Dividing by the window's size gives a share of it: with a size of 800 by 600, (400, 150)
    // becomes (0.5, 0.25) before WindowToScreen.
    static Vec2 OnScreen(int x, int y) {
        return Renderer::WindowToScreen(Vec2(x, y) / Renderer::WindowSize());
    }

    static void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        (event.state == SDL_PRESSED ? Input::FeedPress : Input::FeedRelease)(OnScreen(event.x, event.y));
    }

    static void OnKey(const SDL_KeyboardEvent& event) {
        // Comes before the repeat check, so holding Backspace goes on feeding it. The other keys
        // count once a press.
        if (event.keysym.sym == SDLK_BACKSPACE) return Input::FeedKey(Key::Backspace);
        if (event.repeat != 0) return;
        switch (event.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: Input::FeedKey(Key::Back); break;
            case SDLK_SPACE: Input::FeedKey(Key::Space); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: Input::FeedKey(Key::Enter); break;
            default: break;
        }
    }

    // The two flags are kept apart because either alone means background: a window that is
    // restored without the focus stays there until it gains it.
    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            default: return;
        }
        engine_.SetInBackground(unfocused_ || minimised_);
    }

    Engine& engine_;
    bool unfocused_ = false;
    bool minimised_ = false;
};

}  // namespace

void RunInWindow(Engine& engine, const std::string& title) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
    Renderer::OpenWindow(title);
    Audio::Open();
    EventPump events(engine);

    std::int64_t drawn = 0;
    // `due` moves on by whole frame lengths, so small delays don't add up. The sleep is the loop's
    // own step, so the `continue` for a minimised window still waits.
    for (auto due = Steady::now(); !Application::QuitAsked(); std::this_thread::sleep_until(due)) {
        int undrawn = 0;
        // The first frame runs in any case, and more follow while the schedule is behind. With a
        // limit of 4 undrawn, a pass runs five frames at most.
        do {
            events.Pump();
            engine.Frame();
            due += kFrameLength;
        } while (Steady::now() > due && ++undrawn <= kMostFramesUndrawn && !Application::QuitAsked());
        // The count passes the limit only if the fifth frame ended late too. The schedule then
        // starts over from now.
        if (undrawn > kMostFramesUndrawn) due = Steady::now();

        if (events.Minimised()) continue;
        Renderer::Present();
        ++drawn;
    }
    Log::Debug("drew {} of {} frames in {:.1f} s", drawn, Time::Frame(), Clock::SinceStart());
}

}  // namespace morvane
