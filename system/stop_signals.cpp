/*
 * Passes the first request the platform part hands over to arrived, then to the caller.
 */
#include "stop_signals.h"

int stop_signals::take_pending()
{
    const int first = take_requests();
    if (first != 0)
        emit arrived(first);
    return first;
}

void stop_signals::report_pending()
{
    take_pending();
}
