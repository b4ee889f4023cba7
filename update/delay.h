#pragma once

// Waits the given milliseconds on a monotonic clock while the event loop
// keeps running, so the window stays responsive during an update. Lengths
// of zero or less return at once without handling any event.
void delay_ms(int milliseconds);
