/*
 * Copies a GUID from CoCreateGuid into the four parts; on failure it writes to stderr and leaves
 * them untouched.
 */
#include "guid.h"

#include <objbase.h>

#include <cstdio>
#include <cstring>

bool make_guid(guid_parts &guid)
{
    GUID made;
    if (CoCreateGuid(&made) != S_OK) {
        std::fputs("create guid error\n", stderr);
        return false;
    }
    guid.data1 = made.Data1;
    guid.data2 = made.Data2;
    guid.data3 = made.Data3;
    std::memcpy(guid.data4, made.Data4, sizeof guid.data4);
    return true;
}
