// The mouse's lasting state (mode, ROM, identity) kept in a file, so a run can
// pick up a mouse an earlier, killed run left in its bootloader.
#pragma once

#include "dc_api.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyrn_sim {

using IdentityRecord = std::array<std::uint8_t, dc::device_identity_size>;

struct SavedState {
    bool boot = false;
    std::vector<std::uint8_t> rom;
    IdentityRecord identity{};
};

enum class LoadResult { loaded, missing, invalid };

LoadResult load_state(const std::string &path, SavedState &state, std::string &error);

// Writes a temporary file beside `path` and renames it over `path`, so a run
// killed mid-write leaves the previous state intact.
bool save_state(const std::string &path, const SavedState &state, std::string &error);

} // namespace vyrn_sim
