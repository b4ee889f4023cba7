// The mouse's lasting state (mode, ROM, identity) kept in a file, so a run can
// pick up a mouse an earlier, killed run left in its bootloader.
#pragma once

#include "dc_api.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyrn_sim {

using identity_record = std::array<std::uint8_t, dc::device_identity_size>;

struct saved_state {
    bool boot = false;
    std::vector<std::uint8_t> rom;
    identity_record identity{};
};

enum class load_result { loaded, missing, invalid };

load_result load_state(const std::string &path, saved_state &state, std::string &error);

// Writes a temporary file beside `path` and renames it over `path`, so a run
// killed mid-write leaves the previous state intact.
bool save_state(const std::string &path, const saved_state &state, std::string &error);

} // namespace vyrn_sim
