/*
 * Turns the text "key=value;key=value" into a sim_config, or into a message that names the bad
 * item. parse_config splits the text at semicolons and each item at its first equals sign, and
 * passes numbers, fault lists and corruption lists to helpers that check them. Values go straight
 * into the caller's config, so after a failure it may be partly filled and should be thrown away.
 */
#include "sim_config.h"

#include "dc_api.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vyrn_sim {

namespace {

// 86400000, which fits an int.
constexpr int max_delay_ms = 24 * 3600 * 1000;
// Beyond this a compressed 20 ms pause between blocks is below the clock's grain.
constexpr int max_replay_speed = 10000;
constexpr int max_rom_size = 16 * 1024 * 1024;

// Drops blanks at both ends and keeps inner ones: "  a b " has first 2 and last 4, so 3 characters
// remain. Text of blanks alone becomes empty.
std::string trimmed(const std::string &s)
{
    const char *space = " \t\r\n";
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Gives one item more than there are separators, empty ones included: "a,,b" gives three and empty
// text gives one. Callers skip the empty items, so a trailing separator does no harm.
std::vector<std::string> split(const std::string &s, char separator)
{
    std::vector<std::string> items;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = s.find(separator, start);
        items.push_back(trimmed(s.substr(start, end - start)));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

// Accepts plain decimal digits within min and max, and leaves `out` alone on failure.
bool parse_int(const std::string &text, int min, int max, int &out)
{
    // strtoll itself would take a sign or leading blanks, so they are turned away first.
    if (text.empty() || text[0] == '+' || text[0] == '-' || text[0] == ' ')
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the end of the text: "12ms" stops at "m" and is refused.
    if (errno != 0 || *end != '\0' || value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Reads items such as "name@3", which fails the third call of that entry point. Without "@" the
// call number stays 0, which means every call. A repeated `fail` key adds to the list.
bool parse_faults(const std::string &value, std::vector<injected_fault> &faults, std::string &error)
{
    for (const std::string &item : split(value, ',')) {
        if (item.empty())
            continue;
        injected_fault fault;
        const auto at = item.find('@');
        fault.entry = trimmed(item.substr(0, at));
        if (!is_entry_name(fault.entry)) {
            error = "fail: unknown entry point '" + fault.entry + "'";
            return false;
        }
        if (at != std::string::npos && !parse_int(trimmed(item.substr(at + 1)), 1, 1 << 30, fault.call)) {
            error = "fail: bad call number in '" + item + "'";
            return false;
        }
        faults.push_back(fault);
    }
    return true;
}

// Combines the named kinds by OR: "identity,version" gives 1 | 2 = 3. "none" adds no bit and does
// not clear those already set.
bool parse_corruptions(const std::string &value, unsigned &corrupt, std::string &error)
{
    static const struct {
        const char *name;
        unsigned bit;
    } kinds[] = {
        {"none", 0},
        {"identity", corrupt_identity},
        {"version", corrupt_version},
        {"case", corrupt_case},
        {"version17", corrupt_version17},
        {"short_identity", corrupt_short_identity},
    };
    for (const std::string &item : split(value, ',')) {
        if (item.empty())
            continue;
        bool known = false;
        for (const auto &kind : kinds) {
            if (item == kind.name) {
                corrupt |= kind.bit;
                known = true;
            }
        }
        if (!known) {
            error = "corrupt: unknown kind '" + item + "'";
            return false;
        }
    }
    return true;
}

} // namespace

// The match is exact, including upper and lower case.
bool is_entry_name(const std::string &name)
{
    for (const char *entry : dc::entry_names) {
        if (name == entry)
            return true;
    }
    return false;
}

// Empty text is valid and changes nothing. When a key is repeated the later value wins, except for
// `fail` and `corrupt`, which add up.
bool parse_config(const std::string &text, sim_config &config, std::string &error)
{
    for (const std::string &item : split(text, ';')) {
        if (item.empty())
            continue;
        // The first equals sign splits the item, so a value may hold more of them: "state=a=b"
        // names the file "a=b". A semicolon cannot be part of a value.
        const auto eq = item.find('=');
        if (eq == std::string::npos) {
            error = "expected key=value, got '" + item + "'";
            return false;
        }
        const std::string key = trimmed(item.substr(0, eq));
        const std::string value = trimmed(item.substr(eq + 1));
        bool ok = true;
        if (key == "mice") {
            ok = parse_int(value, 0, 2, config.mice);
        } else if (key == "mode") {
            ok = value == "normal" || value == "boot";
            config.start_in_boot = value == "boot";
        } else if (key == "boot_delay_ms") {
            ok = parse_int(value, 0, max_delay_ms, config.boot_delay_ms);
        } else if (key == "boot_after_tests") {
            ok = parse_int(value, 0, 1 << 30, config.boot_after_tests);
        } else if (key == "boot") {
            ok = value == "never" || value == "auto";
            config.boot_never = value == "never";
        } else if (key == "restart_delay_ms") {
            ok = parse_int(value, 0, max_delay_ms, config.restart_delay_ms);
        } else if (key == "rom_size") {
            ok = parse_int(value, 1, max_rom_size, config.rom_size);
        } else if (key == "fail") {
            // The helper has already written its own message, so this returns at once and does not
            // fall through to the general one below.
            if (!parse_faults(value, config.faults, error))
                return false;
        } else if (key == "corrupt") {
            if (!parse_corruptions(value, config.corrupt, error))
                return false;
        } else if (key == "state") {
            ok = !value.empty();
            config.state_file = value;
        } else if (key == "replay") {
            ok = !value.empty();
            config.replay_file = value;
        } else if (key == "speed") {
            ok = parse_int(value, 1, max_replay_speed, config.replay_speed);
        } else if (key == "trace") {
            ok = value == "0" || value == "1";
            config.trace = value == "1";
        } else {
            error = "unknown key '" + key + "'";
            return false;
        }
        if (!ok) {
            error = "bad value for " + key + ": '" + value + "'";
            return false;
        }
    }
    // Tested after the loop because the keys may come in either order.
    if (config.start_in_boot && config.mice == 0) {
        error = "mode=boot needs a mouse (mice=0)";
        return false;
    }
    return true;
}

} // namespace vyrn_sim
