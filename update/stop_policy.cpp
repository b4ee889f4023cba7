/*
 * Decides whether a request to stop ends the program or is held off: once before_change() sets
 * `changing`, arrived() answers true just once.
 */
#include "stop_policy.h"

bool stop_policy::arrived(int signal_number)
{
    if (!changing) {
        if (asked == 0)
            asked = signal_number;
        return false;
    }
    if (warned)
        return false;
    warned = true;
    return true;
}

stop_policy::step stop_policy::before_change()
{
    if (asked != 0)
        return step::stop;
    if (changing)
        return step::go_on;
    changing = true;
    return step::keep_plugged_in;
}
