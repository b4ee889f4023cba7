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
    // Mice plugged in (0 to 2); -1 when the file does not say.
    int mice = -1;
    std::vector<std::uint8_t> rom;
    identity_record identity{};
};

enum class load_result { loaded, missing, invalid };

load_result load_state(const std::string &path, saved_state &state, std::string &error);

// Writes a temporary file beside `path` (`path` + temp_suffix) and renames it
// over `path`, so a run killed mid-write leaves the previous state intact.
// Writers in different processes use different suffixes.
bool save_state(const std::string &path, const saved_state &state, std::string &error,
                const char *temp_suffix = ".tmp");

// When the file was last replaced, to notice a change made by another process;
// 0 when it is missing.
long long state_stamp(const std::string &path);

} // namespace vyrn_sim
