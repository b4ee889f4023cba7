#include "sim_replay.h"

#include "dc_call_record.h"
#include "sim_control_api.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vyrn_sim {

namespace {

// A recorded pause at least this long before a call must show, compressed by
// the speed, at least half its length: an engine that skipped it differs.
constexpr long long checked_gap_ms = 1000;
constexpr long long gap_share_divisor = 2;
// The latest a recorded event is delivered after its call.
constexpr long long longest_event_delay_ms = 24LL * 3600 * 1000;

// The field dcIDWrite writes the fresh identity under, and its argument index.
constexpr const char *identity_field = "1";
constexpr std::size_t field_argument = 3;
constexpr std::size_t data_argument = 4;

// Longest line read: a log line holds at most one call's arguments.
constexpr std::size_t max_line_length = 1 << 16;

bool is_read_only(const std::string &name)
{
    return name == "dcDevices" || name == "dconDeviceData" || name == "dcDeviceExist" || name == "dcAsk";
}

std::vector<std::string> split_arguments(const std::string &inner)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = inner.find(", ", start);
        out.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return out;
        start = comma + 2;
    }
}

bool is_hex_digit(std::uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A fresh identity has the recorded one's length, its bytes where they are no
// hex digits (the prefix, the zeros after the text), and letters in the case
// the recorded one has them where it has letters.
bool same_shape(const std::string &recorded_hex, const std::string &actual_hex)
{
    std::vector<std::uint8_t> recorded;
    std::vector<std::uint8_t> actual;
    if (!dc_record::from_hex(recorded_hex, recorded) || !dc_record::from_hex(actual_hex, actual)
        || recorded.size() != actual.size())
        return false;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const std::uint8_t r = recorded[i];
        const std::uint8_t a = actual[i];
        if (!is_hex_digit(r)) {
            if (a != r)
                return false;
            continue;
        }
        if (!is_hex_digit(a))
            return false;
        if ((r >= 'a' && r <= 'f' && a >= 'A' && a <= 'F') || (r >= 'A' && r <= 'F' && a >= 'a' && a <= 'f'))
            return false;
    }
    return true;
}

} // namespace

void sim_replay::clear()
{
    *this = sim_replay();
}

bool sim_replay::parse_call(const std::string &line, recorded_call &call)
{
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(") = ");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    call.name = line.substr(0, open);
    call.text = line.substr(0, close + 1);
    std::string rest = line.substr(close + 4);
    const std::size_t arrow = rest.find(" -> ");
    if (arrow != std::string::npos) {
        call.reply = rest.substr(arrow + 4);
        rest = rest.substr(0, arrow);
    }
    char *end = nullptr;
    const long value = std::strtol(rest.c_str(), &end, 10);
    if (rest.empty() || *end != '\0')
        return false;
    call.rc = static_cast<std::int32_t>(value);
    return !call.name.empty();
}

bool sim_replay::load(const std::string &path, int speed, std::string &error)
{
    clear();
    // Opening a FIFO would hold up the caller until a writer comes.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = "the recording " + path + " is no regular file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the recording " + path;
        return false;
    }
    std::vector<recorded_call> calls;
    std::vector<recorded_call> looks;
    std::vector<recorded_event> before;
    bool in_run = false;
    std::string line;
    int line_number = 0;
    const std::string category = std::string("\t") + dc_record::log_category + "\t";
    while (std::getline(file, line)) {
        ++line_number;
        if (line.size() > max_line_length) {
            error = "line " + std::to_string(line_number) + " of the recording is too long";
            return false;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // a copy that went through a Windows editor
        const std::size_t at = line.find(category);
        if (at == std::string::npos)
            continue;
        const long long ms = std::atoll(line.substr(0, at).c_str());
        const std::string text = line.substr(at + category.size());
        const std::size_t space = text.find(' ');
        const std::string kind = text.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
        if (kind == "format") {
            const int version = std::atoi(rest.c_str());
            if (version < 1 || version > dc_record::format_version) {
                error = "the recording is of format " + rest + "; this library replays formats 1 to "
                        + std::to_string(dc_record::format_version);
                return false;
            }
            // A log file the command line appended to holds several runs: the last one counts.
            calls.clear();
            looks.clear();
            before.clear();
            in_run = true;
        } else if (!in_run) {
            continue;
        } else if (kind == "look") {
            recorded_call look;
            if (!parse_call(rest, look)) {
                error = "line " + std::to_string(line_number) + " of the recording is no call: " + rest;
                return false;
            }
            looks.push_back(std::move(look));
        } else if (kind == "call") {
            recorded_call call;
            if (!parse_call(rest, call)) {
                error = "line " + std::to_string(line_number) + " of the recording is no call: " + rest;
                return false;
            }
            call.ms = ms;
            calls.push_back(std::move(call));
        } else if (kind == "event") {
            const recorded_event event{ms, static_cast<std::uint32_t>(std::strtoul(rest.c_str(), nullptr, 10))};
            if (calls.empty())
                before.push_back(event);
            else
                calls.back().events_after.push_back(event);
        }
        // "wait" and "outcome" are the engine's, not the library's.
    }
    if (!in_run) {
        error = "no recording in " + path + " (a log of an older version of the tool?)";
        return false;
    }
    calls_ = std::move(calls);
    looks_ = std::move(looks);
    events_before_ = std::move(before);
    speed_ = speed < 1 ? 1 : speed;
    loaded_ = true;
    return true;
}

bool sim_replay::matches(const recorded_call &expected, const std::string &text, const std::string &name,
                         const std::vector<std::string> &args, std::string &identity_written) const
{
    if (expected.text == text)
        return true;
    if (name != "dcIDWrite" || expected.name != name || args.size() <= data_argument
        || args[field_argument] != identity_field)
        return false;
    const std::size_t open = expected.text.find('(');
    std::vector<std::string> recorded =
        split_arguments(expected.text.substr(open + 1, expected.text.size() - open - 2));
    if (recorded.size() != args.size())
        return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i != data_argument && recorded[i] != args[i])
            return false;
    }
    if (!same_shape(recorded[data_argument], args[data_argument]))
        return false;
    identity_written = args[data_argument];
    return true;
}

std::string sim_replay::fresh_identity_reply(const std::string &reply) const
{
    if (recorded_identity_.empty() || written_identity_.empty())
        return reply;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> recorded;
    std::vector<std::uint8_t> written;
    if (!dc_record::from_hex(reply, bytes) || !dc_record::from_hex(recorded_identity_, recorded)
        || !dc_record::from_hex(written_identity_, written))
        return reply;
    // What the device read back where it kept what was written now stands for
    // the fresh identity; what it got wrong stays wrong.
    for (std::size_t i = 0; i < recorded.size() && i < bytes.size() && i < written.size(); ++i) {
        if (bytes[i] == recorded[i])
            bytes[i] = written[i];
        else if (bytes[i] == written[i])
            bytes[i] ^= 1;
    }
    return dc_record::hex(bytes.data(), bytes.size());
}

replay_answer sim_replay::answer_from(const recorded_call &call, const std::string &identity_written)
{
    replay_answer answer;
    answer.rc = call.rc;
    if (!identity_written.empty()) {
        const std::size_t open = call.text.find('(');
        recorded_identity_ = split_arguments(call.text.substr(open + 1, call.text.size() - open - 2))[data_argument];
        written_identity_ = identity_written;
    }
    answer.reply = call.name == "dcAsk" ? fresh_identity_reply(call.reply) : call.reply;
    return answer;
}

replay_answer sim_replay::differ(const std::string &why)
{
    diverged_ = true;
    replay_answer answer;
    answer.difference = why;
    return answer;
}

replay_answer sim_replay::take(const std::string &name, const std::vector<std::string> &args, long long now_ms)
{
    const std::string text = dc_record::call(name.c_str(), args);
    const std::string index = "call " + std::to_string(next_ + 1);
    if (diverged_) {
        replay_answer answer;
        answer.difference = index + " " + text + " comes after the replay differed";
        return answer;
    }
    std::string identity_written;
    if (next_ < calls_.size() && matches(calls_[next_], text, name, args, identity_written)) {
        const recorded_call &expected = calls_[next_];
        if (next_ > 0) {
            const long long gap = expected.ms - calls_[next_ - 1].ms;
            const long long least = gap / speed_ / gap_share_divisor;
            if (gap >= checked_gap_ms && now_ms - last_match_ms_ < least)
                return differ(index + " " + text + " came " + std::to_string(now_ms - last_match_ms_)
                              + " ms after the call before it; the recording waited " + std::to_string(gap)
                              + " ms there (at speed " + std::to_string(speed_) + ", at least " + std::to_string(least)
                              + " ms)");
        }
        replay_answer answer = answer_from(expected, identity_written);
        if (!is_read_only(name))
            changed_ = true;
        if (static_cast<int>(next_) > furthest_) {
            if (next_ == 0) {
                for (const recorded_event &event : events_before_)
                    answer.events.emplace_back(0, event.code);
            }
            for (const recorded_event &event : expected.events_after) {
                // A log edited by hand may put an event before its call, or far off.
                const long long delay = (event.ms - expected.ms) / speed_;
                answer.events.emplace_back(std::min(std::max(delay, 0LL), longest_event_delay_ms), event.code);
            }
            furthest_ = static_cast<int>(next_);
        }
        ++next_;
        last_match_ms_ = now_ms;
        return answer;
    }
    if (is_read_only(name) && (!changed_ || next_ >= calls_.size())) {
        // The front ends look at the mouse before a run, and after it: before
        // the first change the run may start again from its first call, and
        // after the last call the mouse answers as it last did.
        const std::size_t first_change = [this] {
            for (std::size_t i = 0; i < calls_.size(); ++i) {
                if (!is_read_only(calls_[i].name))
                    return i;
            }
            return calls_.size();
        }();
        if (!changed_) {
            for (std::size_t i = 0; i < first_change; ++i) {
                if (calls_[i].text == text) {
                    next_ = i + 1;
                    last_match_ms_ = now_ms;
                    return answer_from(calls_[i], std::string());
                }
            }
            for (const recorded_call &look : looks_) {
                if (look.text == text)
                    return answer_from(look, std::string());
            }
        } else {
            for (std::size_t i = calls_.size(); i-- > 0;) {
                if (calls_[i].text == text)
                    return answer_from(calls_[i], std::string());
            }
        }
        // A log of a tool that did not record its look yet: the device does not answer.
        if (!changed_ && looks_.empty()) {
            replay_answer answer;
            answer.rc = dc_sim::rc_refused;
            return answer;
        }
    }
    if (next_ >= calls_.size())
        return differ(index + " " + text + " comes after the recording's last call (it holds "
                      + std::to_string(calls_.size()) + ")");
    return differ(index + " " + text + " differs from the recording, which expected " + calls_[next_].text);
}

} // namespace vyrn_sim
