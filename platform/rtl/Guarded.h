#pragma once
// No exception may cross Qt's event loop. Every event entry (slot, timer, queued call)
// runs its work through guarded(): errors are shown to the user through the message
// service, AbortError unwinds silently, and the loop goes on.
#include <exception>
#include <utility>

// Shows the current exception the way the application's default handler does.
// Call only from inside a catch block.
void handleCurrentException() noexcept;

template <class F>
void guarded(F&& fn) noexcept
{
    try {
        std::forward<F>(fn)();
    } catch (...) {
        handleCurrentException();
    }
}

// Wraps a callable for connect(): the slot's arguments are passed through.
template <class F>
auto guardedSlot(F fn)
{
    return [fn = std::move(fn)](auto&&... args) mutable {
        guarded([&] { fn(std::forward<decltype(args)>(args)...); });
    };
}
