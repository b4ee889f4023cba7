#include "sim_state_file.h"

#include "sim_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace vyrn_sim {

namespace {

constexpr const char *header = "vyrn-sim-state 1";

std::filesystem::path fs_path(const std::string &utf8)
{
    // The config text is UTF-8 on every platform.
    return std::filesystem::u8path(utf8);
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool from_hex(const std::string &hex, std::vector<std::uint8_t> &out)
{
    if (hex.size() % 2 != 0)
        return false;
    out.clear();
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_digit(hex[i]);
        const int low = hex_digit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

} // namespace

load_result load_state(const std::string &path, saved_state &state, std::string &error)
{
    std::error_code ec;
    if (!std::filesystem::exists(fs_path(path), ec)) {
        return load_result::missing;
    }
    std::ifstream in(fs_path(path), std::ios::binary);
    if (!in) {
        error = "cannot read state file " + path;
        return load_result::invalid;
    }
    std::string line;
    if (!std::getline(in, line) || line != header) {
        error = "not a state file: " + path;
        return load_result::invalid;
    }
    bool have_mode = false, have_identity = false, have_rom = false, bad = false;
    saved_state loaded;
    while (!bad && std::getline(in, line)) {
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        if (key == "mode" && (value == "normal" || value == "boot")) {
            loaded.boot = value == "boot";
            have_mode = true;
        } else if (key == "mice" && value.size() == 1 && value[0] >= '0' && value[0] <= '2') {
            loaded.mice = value[0] - '0';
        } else if (key == "identity") {
            std::vector<std::uint8_t> bytes;
            bad = !from_hex(value, bytes) || bytes.size() != loaded.identity.size();
            if (!bad)
                std::copy(bytes.begin(), bytes.end(), loaded.identity.begin());
            have_identity = true;
        } else if (key == "rom") {
            bad = !from_hex(value, loaded.rom) || loaded.rom.empty();
            have_rom = true;
        } else {
            bad = true;
        }
    }
    if (bad || !have_mode || !have_identity || !have_rom) {
        error = "damaged state file: " + path;
        return load_result::invalid;
    }
    state = std::move(loaded);
    return load_result::loaded;
}

bool save_state(const std::string &path, const saved_state &state, std::string &error, const char *temp_suffix)
{
    const std::filesystem::path target = fs_path(path);
    std::filesystem::path temp = target;
    temp += temp_suffix;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << header << '\n' << "mode=" << (state.boot ? "boot" : "normal") << '\n';
        if (state.mice >= 0)
            out << "mice=" << state.mice << '\n';
        out << "identity=" << to_hex(state.identity.data(), state.identity.size()) << '\n'
            << "rom=" << to_hex(state.rom.data(), state.rom.size()) << '\n';
        out.flush();
        if (!out) {
            error = "cannot write " + temp.u8string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

long long state_stamp(const std::string &path)
{
#if defined(_WIN32)
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(fs_path(path), ec);
    return ec ? 0 : static_cast<long long>(time.time_since_epoch().count());
#else
    // Every write renames a fresh file over the old one: a new inode, even
    // within the file system's clock tick.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<long long>(info.st_ino) * 1000003LL + static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL
           + info.st_mtim.tv_nsec;
#endif
}

} // namespace vyrn_sim
