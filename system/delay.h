#pragma once

// Waits the given milliseconds on a monotonic clock while the event loop
// keeps running, so the window stays responsive during an update. Lengths
// of zero or less return at once without handling any event.
void delay_ms(int milliseconds);

#include <functional>

// The same wait, calling `tick` with the milliseconds waited so far about
// every interval_ms while it lasts; an empty tick makes it the plain wait.
void delay_ms(int milliseconds, int interval_ms, const std::function<void(int waited_ms)> &tick);
