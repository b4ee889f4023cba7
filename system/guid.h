// A fresh GUID from the platform's generator, in the four parts Windows
// gives it; how it is written down is its user's business.
#pragma once

#include <cstdint>

struct guid_parts {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
};

// False when the platform could make none.
bool make_guid(guid_parts &guid);
