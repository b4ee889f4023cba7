// The one deadline of every talk with the system bus (the sleep lock's and the
// wake-up watch's), from the connect on: the bus and logind behind it get this
// long to answer.
#pragma once

#include <QString>

namespace system_bus {

constexpr int default_answer_timeout_ms = 3000;
int answer_timeout_ms();
// Tests wait out a shorter deadline; every talk with the bus that starts
// afterwards keeps it.
void set_answer_timeout_ms(int milliseconds);
// "3": the deadline in seconds, for reasons ("0.3" below a second).
QString timeout_text();

} // namespace system_bus
