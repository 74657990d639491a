#pragma once
// Runs a handler at a Qt event entry so that no exception crosses the event loop:
// the user sees the error's message (silent aborts stay silent).
#include <functional>

namespace widgets_detail {
// Returns false when fn threw.
bool runGuarded(const std::function<void()>& fn);
} // namespace widgets_detail
