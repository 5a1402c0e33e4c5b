#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace morvane {

class Step;

// A delayed step: a coroutine that a component runs with Run(). It may await the waits in Waits.h,
// and other tasks.
//
//     Task WarningControl::Announce() {
//         co_await Seconds(1.5f);
//         Object().SetActive(false);
//     }
//
// Take parameters by value, and write it as a member function: a lambda's captures would be gone
// after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Goes back to the task that awaited this one, if any.
        struct Return : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Handle task) noexcept {
                return task.promise().caller;
            }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static Return final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Step* step = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    static bool await_ready() { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().step = caller.promise().step;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Step;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace morvane
