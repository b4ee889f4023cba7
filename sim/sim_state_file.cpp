#include "sim_state_file.h"

#include "sim_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vyrn_sim {

namespace {

// load_state compares this line exactly, so a file with CRLF line ends is refused too.
constexpr const char *header = "vyrn-sim-state 1";
// The largest file a state can take: the ROM of the largest rom_size and the
// identity in hex, and room for the short lines. A longer file is not ours.
constexpr std::uintmax_t max_rom_bytes = 16u * 1024u * 1024u;
// A byte takes two hex digits, hence the doubling: the ROM alone may fill 33,554,432 characters.
constexpr std::uintmax_t max_state_bytes = 2 * max_rom_bytes + 2 * dc::device_identity_size + 1024;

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
    // Through plain pointers: in an unoptimised build every push_back or
    // iterator step is a call, for each byte of a ROM.
    const std::size_t count = hex.size() / 2;
    out.assign(count, 0);
    const char *digit = hex.data();
    std::uint8_t *byte = out.data();
    for (std::size_t i = 0; i < count; ++i) {
        const int high = hex_digit(digit[2 * i]);
        const int low = hex_digit(digit[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        byte[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

} // namespace

namespace {

// The whole file, when it is a regular one of a state's size at most. Opened
// without blocking, so a FIFO or a device put in its place holds up nobody.
load_result read_bounded(const std::string &path, std::string &content, std::string &error)
{
#if defined(_WIN32)
    std::error_code ec;
    // Absence is sorted out first because it is no error: configure answers it by creating the
    // file, while invalid makes it fail.
    if (!std::filesystem::exists(fs_path(path), ec))
        return load_result::missing;
    if (!std::filesystem::is_regular_file(fs_path(path), ec)) {
        error = "state file " + path + " is not a regular file";
        return load_result::invalid;
    }
    const std::uintmax_t size = std::filesystem::file_size(fs_path(path), ec);
    if (ec || size > max_state_bytes) {
        error = "state file " + path + " is larger than a state can be";
        return load_result::invalid;
    }
    std::ifstream in(fs_path(path), std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "cannot read state file " + path;
        return load_result::invalid;
    }
    return load_result::loaded;
#else
    // O_NOCTTY keeps a terminal at this path from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return load_result::missing;
        error = "cannot read state file " + path + ": " + std::strerror(errno);
        return load_result::invalid;
    }
    struct stat info {};
    load_result result = load_result::loaded;
    // Asks the open descriptor and not the path, so the file tested is the one that is read even
    // if the path is replaced in between. The failing branches set result and do not return, so
    // that the descriptor gets closed below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "state file " + path + " is not a regular file";
        result = load_result::invalid;
    } else if (std::uintmax_t(info.st_size) > max_state_bytes) {
        error = "state file " + path + " is larger than a state can be";
        result = load_result::invalid;
    } else {
        // One byte more than the file holds: a file that grows meanwhile is
        // refused rather than read on.
        content.resize(std::size_t(info.st_size) + 1);
        std::size_t got = 0;
        // read may deliver less than asked, so it repeats until the end of the file or a full
        // buffer. For a file of 100 bytes the buffer has 101: stopping at 100 is fine, while a
        // 101st byte means the file grew.
        while (got < content.size()) {
            const ssize_t n = ::read(fd, &content[got], content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = "cannot read state file " + path + ": " + std::strerror(errno);
                result = load_result::invalid;
                break;
            }
            if (n == 0)
                break;
            got += std::size_t(n);
        }
        content.resize(got);
        if (result == load_result::loaded && got > std::size_t(info.st_size)) {
            error = "state file " + path + " grew while it was read";
            result = load_result::invalid;
        }
    }
    ::close(fd);
    return result;
#endif
}

} // namespace

// The caller's state changes only on loaded. An error text is set for invalid, not for missing.
load_result load_state(const std::string &path, saved_state &state, std::string &error)
{
    std::string content;
    const load_result read = read_bounded(path, content, error);
    if (read != load_result::loaded)
        return read;
    std::istringstream in(content);
    std::string line;
    if (!std::getline(in, line) || line != header) {
        error = "not a state file: " + path;
        return load_result::invalid;
    }
    // mode, identity and rom are required. mice is not: without its line the count stays -1 and
    // the caller keeps its own.
    bool have_mode = false, have_identity = false, have_rom = false, bad = false;
    saved_state loaded;
    while (!bad && std::getline(in, line)) {
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        // Without '=' the whole line becomes the key and the value stays empty, which none of the
        // known keys accepts. Only the first '=' splits the line.
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        // A known key with a wrong value, such as mice=3, falls through to the last branch and
        // makes the file bad. Of a repeated key the last line counts.
        if (key == "mode" && (value == "normal" || value == "boot")) {
            loaded.boot = value == "boot";
            have_mode = true;
        } else if (key == "mice" && value.size() == 1 && value[0] >= '0' && value[0] <= '2') {
            loaded.mice = value[0] - '0';
        } else if (key == "identity") {
            std::vector<std::uint8_t> bytes;
            // The exact size matters because the copy below goes into a fixed array.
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
    std::ostringstream text;
    text << header << '\n' << "mode=" << (state.boot ? "boot" : "normal") << '\n';
    // A negative count is left out, so it loads as -1 again.
    if (state.mice >= 0)
        text << "mice=" << state.mice << '\n';
    text << "identity=" << to_hex(state.identity.data(), state.identity.size()) << '\n'
         << "rom=" << to_hex(state.rom.data(), state.rom.size()) << '\n';
    const std::string bytes = text.str();
    std::error_code ec;
#if defined(_WIN32)
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse for a
        // file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) {
            error = "cannot write " + temp.u8string();
            return false;
        }
    }
#else
    // A fresh file of our own: whatever stood under the temporary name (a
    // FIFO, a link) is neither opened nor followed.
    const std::string temp_name = temp.string();
    ::unlink(temp_name.c_str());
    // O_EXCL makes the open fail if something has taken the name again since the unlink.
    const int fd = ::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A short write moves done forward and the loop sends the rest. Zero counts as failure,
        // since repeating it might never end.
        written = n > 0;
        if (written)
            done += std::size_t(n);
    }
    // close can report a write error that came late, so its result is checked before the old state
    // is replaced.
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written) {
        error = "cannot write " + temp.u8string();
        ::unlink(temp_name.c_str());
        return false;
    }
#endif
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites ec.
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// Good for comparing equal or unequal only; a larger stamp need not be a newer file.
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
    // Inode 7 changed at 2 s and 5 ns gives 7000021 + 2000000000 + 5 = 2007000026.
    return static_cast<long long>(info.st_ino) * 1000003LL + static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL
           + info.st_mtim.tv_nsec;
#endif
}

} // namespace vyrn_sim
