// A stand-in for a vendor's device library in the Windows tests: it exports
// every entry point of dc_api.h (built with -DdcAsk=withheld, all but dcAsk)
// and none of the simulation's names. It is only looked at, never called.
#include "dc_api.h"

#define STAND_IN(name, type)                                                                                           \
    extern "C" __declspec(dllexport) int name()                                                                        \
    {                                                                                                                  \
        return 0;                                                                                                      \
    }
DC_ENTRY_POINTS(STAND_IN)
