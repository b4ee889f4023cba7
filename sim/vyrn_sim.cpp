// vyrn-sim: plugs and unplugs the simulated mouse of a running program, or
// switches its mode, by changing the state file the simulated library keeps
// (VYRN_SIM=state=FILE). The library notices within 200 ms and sends the
// events a real mouse would.
#include "sim_config.h"
#include "sim_mouse.h"
#include "sim_state_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int exit_ok = 0;
constexpr int exit_usage = 64;
constexpr int exit_failed = 74;
constexpr int most_mice = 2;
// "  64    usage error": the codes in a column, as vyrn-update lays them out.
constexpr int code_column = 6;
constexpr int help_line_size = 128;

// Laid out as vyrn-update's --help: usage, description, items in a column.
std::string help_text()
{
    std::string text = "Usage: vyrn-sim --state FILE plug|unplug|swap|mice N|mode normal|boot\n"
                       "\n"
                       "Changes the simulated VYRN 303 mouse kept in FILE, the state file of a\n"
                       "program started with VYRN_SIM='state=FILE'; that program's library notices\n"
                       "within 200 ms and reports the mouse arriving or leaving, as a real one would.\n"
                       "A missing FILE is made with a mouse as the library starts it.\n"
                       "\n"
                       "Commands:\n"
                       "  plug         One mouse plugged in.\n"
                       "  unplug       No mouse.\n"
                       "  swap         Another mouse in place of this one: the same firmware,\n"
                       "               an identity of its own.\n"
                       "  mice N       N mice plugged in (0, 1 or 2).\n"
                       "  mode normal  The mouse runs its firmware.\n"
                       "  mode boot    The mouse waits in its bootloader, as after an interrupted\n"
                       "               update.\n"
                       "\n"
                       "Exit codes:\n";
    const std::pair<int, const char *> codes[] = {
        {exit_ok, "done"},
        {exit_usage, "usage error"},
        {exit_failed, "the state file cannot be read or written"},
    };
    for (const auto &code : codes) {
        char line[help_line_size];
        std::snprintf(line, sizeof line, "  %-*d%s\n", code_column, code.first, code.second);
        text += line;
    }
    text += "\n"
            "Options:\n"
            "  --state <file>  The state file of the program whose mouse changes.\n"
            "  -h, --help      Shows this help.\n"
            "  --version       Shows the version.\n";
    return text;
}

int usage_error(const std::string &message)
{
    std::fprintf(stderr, "vyrn-sim: %s (see --help)\n", message.c_str());
    return exit_usage;
}

int failed(const std::string &message)
{
    std::fprintf(stderr, "vyrn-sim: %s\n", message.c_str());
    return exit_failed;
}

// The record of the mouse put in place of one that holds `current`: the same
// version text, and an identity this tool never stamps, or none when the
// mouse carries that one.
vyrn_sim::identity_record other_identity(const vyrn_sim::identity_record &current)
{
    static const char other[] = "ANOTHER-VYRN-303-MOUSE";
    vyrn_sim::identity_record record = current;
    const auto field = record.begin();
    std::fill(field, field + dc::identity_field_length, std::uint8_t(0));
    std::copy(other, other + sizeof other - 1, field);
    if (record == current)
        std::fill(field, field + dc::identity_field_length, std::uint8_t(0));
    return record;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(help_text().c_str(), stdout);
        return exit_ok;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vyrn-sim %s\n", VYRN_VERSION);
        return exit_ok;
    }
    if (argc < 4 || std::strcmp(argv[1], "--state") != 0 || argv[2][0] == '\0')
        return usage_error("name the state file with --state FILE, then what to do");
    const std::string path = argv[2];
    const std::string command = argv[3];
    const int extra = argc - 4;

    int mice = -1;
    int boot = -1;
    bool swap = false;
    if (command == "plug" && extra == 0) {
        mice = 1;
    } else if (command == "unplug" && extra == 0) {
        mice = 0;
    } else if (command == "swap" && extra == 0) {
        swap = true;
    } else if (command == "mice" && extra == 1 && std::strlen(argv[4]) == 1 && argv[4][0] >= '0'
               && argv[4][0] <= '0' + most_mice) {
        mice = argv[4][0] - '0';
    } else if (command == "mode" && extra == 1
               && (std::strcmp(argv[4], "normal") == 0 || std::strcmp(argv[4], "boot") == 0)) {
        boot = std::strcmp(argv[4], "boot") == 0 ? 1 : 0;
    } else {
        return usage_error("unknown command or value: " + command);
    }

    vyrn_sim::saved_state state;
    std::string error;
    vyrn_sim::load_result loaded = vyrn_sim::load_state(path, state, error);
    if (loaded == vyrn_sim::load_result::missing) {
        // The library's own start: default mouse, factory ROM.
        vyrn_sim::sim_config config;
        config.state_file = path;
        vyrn_sim::sim_mouse mouse;
        if (!mouse.configure(config, error))
            return failed(error);
        loaded = vyrn_sim::load_state(path, state, error);
    }
    if (loaded != vyrn_sim::load_result::loaded)
        return failed(error.empty() ? "cannot read " + path : error);
    if (mice >= 0)
        state.mice = mice;
    if (boot >= 0)
        state.boot = boot == 1;
    if (state.mice < 0)
        state.mice = 1;
    if (swap)
        state.identity = other_identity(state.identity);
    // Not the library's temporary name: both may write at the same moment.
    if (!vyrn_sim::save_state(path, state, error, ".vyrn-sim.tmp"))
        return failed(error);
    return exit_ok;
}
