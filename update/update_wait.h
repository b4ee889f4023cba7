// How the update waits: every pause goes through one function, so that tests
// can record the waits instead of sleeping.
#pragma once

#include "update_steps.h"

#include <functional>

namespace update_wait {
// Called during a long wait with the milliseconds waited so far.
using tick_function = std::function<void(int waited_ms)>;
// Every pause of the update goes through this. A wait of tick_threshold_ms or
// more must call `tick` at least every tick_interval_ms of it, so that
// progress keeps moving.
using wait_function = std::function<void(int milliseconds, const tick_function &tick)>;
using plain_wait_function = std::function<void(int milliseconds)>;

constexpr int tick_interval_ms = 80;
constexpr int tick_threshold_ms = update_waits::long_wait_ms;

// The real waits: they keep processing events and tick as they go.
wait_function real();
// A wait that ticks nothing (tests record the waits instead of sleeping).
wait_function plain(plain_wait_function wait);
} // namespace update_wait
