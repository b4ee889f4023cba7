#include "sleep_inhibitor.h"

#include <windows.h>

bool sleep_inhibitor::take()
{
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0) {
        reason = QStringLiteral("Windows refused to keep the computer awake (error %1)").arg(GetLastError());
        return false;
    }
    return true;
}

bool sleep_inhibitor::give_back()
{
    // The state given back is the one in force until now.
    return (SetThreadExecutionState(ES_CONTINUOUS) & ES_SYSTEM_REQUIRED) != 0;
}
