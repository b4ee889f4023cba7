// Configuration of the simulated mouse, parsed from "key=value;key=value".
#pragma once

#include <string>
#include <vector>

namespace vyrn_sim {

struct injected_fault {
    std::string entry; // exported name
    int call = 0;      // fails only that call of it (1-based); 0 fails every call
};

enum corruption : unsigned {
    corrupt_identity = 1u << 0,
    corrupt_version = 1u << 1,
    corrupt_case = 1u << 2,
    corrupt_version17 = 1u << 3,
    corrupt_short_identity = 1u << 4,
};

struct sim_config {
    int mice = 1;
    bool start_in_boot = false;
    int boot_delay_ms = 1000;
    int boot_after_tests = 0; // 0: the delay decides
    bool boot_never = false;
    int restart_delay_ms = 3000;
    int rom_size = 65536;
    std::vector<injected_fault> faults;
    unsigned corrupt = 0;
    std::string state_file;
    bool trace = false;
    // Answer every call from this recording (a run's log) instead.
    std::string replay_file;
    // How much faster than recorded the replayed time runs.
    int replay_speed = 1;
};

// Fills `config` (which should start at its defaults) or returns false with a
// message in `error`.
bool parse_config(const std::string &text, sim_config &config, std::string &error);

bool is_entry_name(const std::string &name);

} // namespace vyrn_sim
