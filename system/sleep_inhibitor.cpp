/*
 * Uses holding to pair a successful take() with a single give_back().
 */
#include "sleep_inhibitor.h"

sleep_inhibitor::sleep_inhibitor() = default;

sleep_inhibitor::~sleep_inhibitor()
{
    release();
}

bool sleep_inhibitor::acquire()
{
    if (holding)
        return true;
    reason.clear();
    if (!take())
        return false;
    holding = true;
    return true;
}

bool sleep_inhibitor::release()
{
    if (!holding)
        return false;
    // Cleared even if give_back() fails, so the destructor won't retry.
    holding = false;
    return give_back();
}
