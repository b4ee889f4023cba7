// The exported entry points. Each one takes the lock, logs itself with its
// arguments and result, and honours an injected fault before it touches the
// mouse, so a failing call changes nothing.
#include "dc_api.h"
#include "dc_call_record.h"
#include "sim_control_api.h"
#include "sim_mouse.h"
#include "sim_replay.h"
#include "sim_text.h"
#include "sim_worker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#if defined(_WIN32)
// MinGW's C++ library defines NOMINMAX already.
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

using namespace vyrn_sim;

// Keeps a long run of the ready-to-run tool, which polls, from growing without end.
constexpr std::size_t max_log_lines = 200000;
// How often the state file is looked at for a change another process made:
// well inside the 200 ms in which a plug or unplug must be noticed.
constexpr int state_watch_ms = 100;

// The state shared by the entry points, the control functions and the worker's tasks. A function
// that touches it takes the mutex first. The worker's tasks hold a plain pointer to this object,
// which works because the worker is destroyed before the other members.
struct sim_state {
    sim_state();

    // Not recursive, so the lock must be free whenever a registered callback runs: a callback may
    // call an entry point, which locks again.
    std::mutex mutex;
    sim_mouse mouse;
    sim_replay replay;
    // Calls so far per entry point since the last accepted configuration. injected() compares
    // these with the call number of a fault, so the first call counts as 1.
    std::map<std::string, int> call_counts;
    std::deque<std::string> log;
    // Backs the pointer dcSimLog returns, so it has to live here and not on that function's stack.
    std::string log_text;
    dc::event_callback on_event = nullptr;
    dc::data_callback on_data = nullptr;
    // The state-file watch of the current configuration; older ones stop.
    unsigned watch_generation = 0;
    sim_worker worker; // last, so its thread stops before the rest goes away
};

// The function-local static is built once, on the first use, even if several threads arrive
// together. Code reached from the sim_state constructor must take the state as a parameter,
// because calling sim() there would re-enter the unfinished initialization.
sim_state &sim()
{
    static sim_state instance;
    return instance;
}

// Goes to stderr whatever the trace setting says, and does not reach the call log by itself.
void warn(const std::string &message)
{
    std::fprintf(stderr, "libdc (simulated): %s\n", message.c_str());
}

// Declared early because configure() posts the first watch and the watch then posts itself again.
void watch_state_file(sim_state &s, unsigned generation);

// The caller holds the lock. A null text counts as an empty one. A text that cannot be parsed or
// that the mouse rejects leaves the default configuration in force and returns rc_refused, so the
// library stays usable after a bad setting.
std::int32_t configure(sim_state &s, const char *text)
{
    sim_config config;
    std::string error;
    const bool ok = parse_config(text ? text : "", config, error) && s.mouse.configure(config, error);
    if (!ok) {
        // A separate string takes the result of the fallback, so that the reason for the refusal
        // is still in `error` when it is printed.
        std::string ignored;
        s.mouse.configure(sim_config{}, ignored);
        warn(error);
    }
    // Cleared first, so a configuration without a replay file ends a replay begun by an earlier
    // one.
    s.replay.clear();
    if (ok && !s.mouse.config().replay_file.empty()
        && !s.replay.load(s.mouse.config().replay_file, s.mouse.config().replay_speed, error)) {
        std::string ignored;
        s.mouse.configure(sim_config{}, ignored);
        warn(error);
        return dc_sim::rc_refused;
    }
    s.call_counts.clear();
    s.log.clear();
    s.worker.clear_pending();
    // A watch that is already running is no longer in the queue and can't be cleared from it.
    // Raising the number stops it instead: a watch started with 3 finds 4 at its next check and
    // returns without posting another.
    const unsigned generation = ++s.watch_generation;
    if (!s.mouse.config().state_file.empty()) {
        sim_state *owner = &s;
        s.worker.post(state_watch_ms, [owner, generation] { watch_state_file(*owner, generation); });
    }
    return ok ? 0 : dc_sim::rc_refused;
}

// All members exist by now, the worker included, and a task posted from here may start before the
// constructor ends. Holding the lock makes such a task wait until the configuration is complete.
sim_state::sim_state()
{
    // A run of the real tool has no other way to set the mouse up.
    if (const char *config = std::getenv("VYRN_SIM")) {
        std::lock_guard<std::mutex> lock(mutex);
        configure(*this, config);
    }
}

// Builds the library's thread and config at load time, not at the first call.
const struct load_time_start {
    load_time_start() { sim(); }
} load_time;

} // namespace

#if defined(_WIN32)
// The C runtime calls this before it runs the library's destructors.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    // On detach, a non-null `reserved` means the whole process is ending, and Windows has by then
    // already stopped the other threads. With FreeLibrary it is null, the threads still run, and
    // the worker is not told of a process end.
    if (reason == DLL_PROCESS_DETACH && reserved)
        sim_worker::process_is_ending();
    return TRUE;
}
#endif

namespace {

// Runs on the worker thread. The callback is read under the lock but called without it, so that it
// may call entry points itself. It is looked up at delivery, not at posting: an event still
// waiting when the program clears its callback is dropped, and one waiting when the callback is
// replaced goes to the new one.
void deliver_event(sim_state &s, std::uint32_t code)
{
    dc::event_callback callback;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        callback = s.on_event;
    }
    if (callback)
        callback(code);
}

// Hands the events the mouse queued to the library's thread. Lock held.
void post_events(sim_state &s)
{
    // Taking the events empties the mouse's queue even when no callback is registered, so events
    // from before a registration are not delivered later.
    for (const timed_event &event : s.mouse.take_events()) {
        if (s.on_event) {
            sim_state *owner = &s;
            const std::uint32_t code = event.code;
            s.worker.post(event.delay_ms, [owner, code] { deliver_event(*owner, code); });
        }
    }
    const std::string warning = s.mouse.take_warning();
    if (!warning.empty())
        warn(warning);
}

// On the library's thread, every state_watch_ms while the configuration names
// a state file: a mouse plugged or unplugged by `vyrn-sim` arrives or leaves.
void watch_state_file(sim_state &s, unsigned generation)
{
    std::string path;
    long long seen = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (generation != s.watch_generation)
            return;
        path = s.mouse.config().state_file;
        // The stamp the mouse knows of now. It is kept so that follow_state can be told which
        // state the decision to read the file was based on.
        seen = s.mouse.saved_stamp();
    }
    // Read without the lock: a slow or odd file holds up this thread only,
    // never a call of the program.
    const long long stamp = state_stamp(path);
    saved_state state;
    std::string error;
    load_result loaded = load_result::missing;
    // The file is loaded only if it exists and its stamp has changed. Otherwise `loaded` stays at
    // missing, also for a file that is present but unchanged, so follow_state needs both stamps to
    // tell the two cases apart.
    if (stamp != 0 && stamp != seen)
        loaded = load_state(path, state, error);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Checked a second time because the lock was free during the read. A new configuration may
        // have come in meanwhile, and the state just read belongs to the old one.
        if (generation != s.watch_generation)
            return;
        s.mouse.settle();
        s.mouse.follow_state(stamp, seen, loaded, state, error);
        post_events(s);
    }
    // Each pass posts the next one, so the gap is state_watch_ms after the end of a pass, plus the
    // time the read takes. If a new configuration slips in before this post, the extra task ends
    // at its first generation check.
    sim_state *owner = &s;
    s.worker.post(state_watch_ms, [owner, generation] { watch_state_file(*owner, generation); });
}

// One call of an entry point: holds the lock for the call's whole length.
class entry_call {
public:
    // Builds the log line piece by piece, beginning with the name and an opening bracket. The
    // intended order is arguments first, then the replay or fault check, then the work, and done()
    // last. The mouse is settled before anything looks at it, so the call sees its current state.
    entry_call(sim_state &s, const char *name) : s_(s), lock_(s.mutex), name_(name), line_(name)
    {
        line_ += '(';
        s_.mouse.settle();
    }

    // Arguments for the readable log line. They are separate from rec(), whose texts are compared
    // with a recording and may spell the same value differently.
    entry_call &arg(const char16_t *text) { return raw(to_utf8(text)); }
    entry_call &arg(long long number) { return raw(std::to_string(number)); }

    // An argument as the recording writes it.
    entry_call &rec(const std::string &text)
    {
        recorded_.push_back(text);
        return *this;
    }

    // Asked before injected() in the entry points that can be replayed, so during a replay their
    // calls are not counted and configured faults do not hit them.
    bool replaying() const { return s_.replay.active(); }

    // Answers from the recording; `apply` puts a returned record in place.
    std::int32_t replayed(const std::function<void(const std::string &reply)> &apply = nullptr)
    {
        // The steady clock is used so that a change of the system time cannot upset the timing of
        // a replay.
        const long long now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        const replay_answer answer = s_.replay.take(name_, recorded_, now);
        // A call that departs from the recording gets its own return code, and the reason goes
        // into the log just ahead of the line of the call. The caller's buffers are not filled and
        // no recorded events are posted.
        if (!answer.difference.empty()) {
            const std::string message = "replay: " + answer.difference;
            warn(message);
            s_.log.push_back(message);
            return done(dc_sim::rc_replay_differs);
        }
        // With no recorded reply, the caller's buffer is left as it was.
        if (apply && !answer.reply.empty())
            apply(answer.reply);
        // Recorded events take the same way as those of the mouse, through the worker and
        // deliver_event, each after its own recorded delay.
        for (const auto &[delay_ms, code] : answer.events) {
            sim_state *owner = &s_;
            const std::uint32_t event_code = code;
            s_.worker.post(static_cast<int>(delay_ms), [owner, event_code] { deliver_event(*owner, event_code); });
        }
        return done(answer.rc);
    }

    entry_call &raw(const std::string &text)
    {
        // The counter is still 0 for the first argument, which therefore gets no comma. An empty
        // text counts as an argument too and leaves its place visible.
        if (args_++)
            line_ += ", ";
        line_ += text;
        return *this;
    }

    // Counts the call and tells whether a configured fault hits it.
    bool injected()
    {
        const int count = ++s_.call_counts[name_];
        for (const injected_fault &fault : s_.mouse.config().faults) {
            // A fault with call 0 hits each call of its entry point. One with call 3 lets the
            // first two through, hits the third and spares the fourth.
            if (fault.entry == name_ && (fault.call == 0 || fault.call == count))
                return true;
        }
        return false;
    }

    // Ends the call, and must run just once, since the line is moved into the log. A finished line
    // reads like "dcNotify() = 0". Beyond max_log_lines the oldest line goes.
    std::int32_t done(std::int32_t rc)
    {
        line_ += ") = " + std::to_string(rc);
        if (s_.mouse.config().trace)
            std::fprintf(stderr, "libdc: %s\n", line_.c_str());
        s_.log.push_back(std::move(line_));
        if (s_.log.size() > max_log_lines)
            s_.log.pop_front();
        // Posted while the lock is still held. deliver_event needs that lock, so no callback
        // starts before the entry point has finished its work, even for a delay of 0.
        post_events(s_);
        return rc;
    }

    sim_state &owner() { return s_; }
    sim_mouse &mouse() { return s_.mouse; }

private:
    sim_state &s_;
    // Declared before the strings, so it is released after them, when the entry point returns.
    std::lock_guard<std::mutex> lock_;
    std::string name_;
    std::string line_;
    int args_ = 0;
    std::vector<std::string> recorded_;
};

// Padded to eight digits, so 255 gives 0x000000ff.
std::string hex32(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

// Entries with both numbers zero are unused slots and are skipped. An entry with usage 2 and page
// 1 gives "2/1", and several are joined with spaces. A filter without used slots gives an empty
// text.
std::string filter_text(const dc::device_filter &filter)
{
    std::string text;
    for (const auto &entry : filter.entries) {
        if (entry.usage == 0 && entry.usage_page == 0)
            continue;
        char item[24];
        std::snprintf(item, sizeof item, "%x/%x", static_cast<unsigned>(entry.usage),
                      static_cast<unsigned>(entry.usage_page));
        if (!text.empty())
            text += ' ';
        text += item;
    }
    return text;
}

// Tells in the log whether the bytes after `length` are zero. It reads up to rom_block_size
// whatever the length is, so the caller must supply a full block. A negative length checks the
// whole block, and one of rom_block_size or more leaves nothing to check, which gives "tail=zero".
std::string tail_text(const void *block, std::int32_t length)
{
    if (!block)
        return "tail=null";
    const auto *bytes = static_cast<const std::uint8_t *>(block);
    const int start = length < 0 ? 0 : (length > dc::rom_block_size ? dc::rom_block_size : length);
    for (int i = start; i < dc::rom_block_size; ++i) {
        if (bytes[i] != 0)
            return "tail=dirty";
    }
    return "tail=zero";
}

// A recorded listing, "count=N id=<text> sub_id=<text>", put where dcDevices
// puts it; nothing at or past `size`.
void put_listing(const std::string &reply, void *buffer, std::int32_t size)
{
    if (!buffer || size <= 0)
        return;
    // The whole list is built here, starting from zeros, and copied at the end. Fields the reply
    // lacks thus come out as zero, and only the last copy has to respect the caller's size.
    std::vector<std::uint8_t> list(dc::device_list_size, 0);
    const auto put_text = [&list](std::size_t offset, const std::string &escaped) {
        std::u16string text;
        if (!dc_record::unescape(escaped, text))
            return;
        // Writes UTF-16 with the low byte first and stops at the end of the list, so an overlong
        // text is cut and not written past it.
        for (std::size_t i = 0; i < text.size() && offset + 2 * i + 1 < list.size(); ++i) {
            list[offset + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
            list[offset + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
        }
    };
    std::size_t start = 0;
    // Splits at spaces, then at the first '='. In "count=1 id=ab" the first item ends at 7 and the
    // next starts at 8. Unknown keys are passed over.
    while (start < reply.size()) {
        std::size_t end = reply.find(' ', start);
        if (end == std::string::npos)
            end = reply.size();
        const std::string item = reply.substr(start, end - start);
        const std::size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (key == "count") {
            const unsigned long count = std::strtoul(value.c_str(), nullptr, 10);
            // The count takes two bytes, low byte first: 258 is stored as 2 and 1.
            list[0] = static_cast<std::uint8_t>(count & 0xFF);
            list[1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        } else if (key == "id") {
            put_text(dc::device_list_id_offset, value);
        } else if (key == "sub_id") {
            put_text(dc::device_list_sub_id_offset, value);
        }
        start = end + 1;
    }
    std::memcpy(buffer, list.data(), std::min<std::size_t>(list.size(), static_cast<std::size_t>(size)));
}

// Recorded bytes in hex, put in the caller's buffer; nothing past `size`.
void put_bytes(const std::string &reply, void *buffer, std::int32_t size)
{
    // Hex that does not decode leaves the caller's buffer untouched. Otherwise the shorter length
    // wins: four recorded bytes and a size of 2 copy two.
    std::vector<std::uint8_t> bytes;
    if (!buffer || size <= 0 || !dc_record::from_hex(reply, bytes))
        return;
    std::memcpy(buffer, bytes.data(), std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(size)));
}

// For entry points without any behaviour here. They still settle the mouse, appear in the log and
// can be hit by a fault, but a recording is not consulted.
std::int32_t unused_entry(const char *name)
{
    entry_call call(sim(), name);
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(0);
}

} // namespace

// Every entry point declared from the binding's table first, so that an
// export whose arguments drift from it no longer compiles. Those this build
// leaves out stay declared only, and so are not exported.
extern "C" {
// Removing the pointer from the function pointer type leaves a function type, and a name declared
// with that type is a function declaration.
#define DC_DECLARE_ENTRY(name, type) std::remove_pointer_t<dc::type> name;
DC_ENTRY_POINTS(DC_DECLARE_ENTRY)
#undef DC_DECLARE_ENTRY
}

DC_EXPORT std::int32_t DC_CALL dcDeviceExist(dc::text device_id)
{
    entry_call call(sim(), "dcDeviceExist");
    call.arg(device_id).rec(dc_record::text(device_id));
    // The arguments must be recorded before this point, because replayed() hands them over for
    // comparison. The other replayable entry points follow the same order.
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().device_exist(device_id));
}

DC_EXPORT std::int32_t DC_CALL dcDevices(dc::device_filter filter, void *buffer, std::int32_t size)
{
    entry_call call(sim(), "dcDevices");
    call.raw(filter_text(filter)).arg(size);
    call.rec(dc_record::filter(filter)).rec(dc_record::number(size));
    if (call.replaying())
        return call.replayed([buffer, size](const std::string &reply) { put_listing(reply, buffer, size); });
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().devices(filter, buffer, size));
}

#if !defined(DC_SIM_NO_CALLBACKS)
namespace {
// Runs on the worker thread and, like deliver_event, calls back without the lock. The callback
// gets the address of a pointer to a local copy, so writing to the report cannot change the shared
// original, and the pointer is good only during the callback.
void deliver_data(sim_state &s)
{
    dc::data_callback callback;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        callback = s.on_data;
    }
    if (!callback)
        return;
    std::uint8_t report[sizeof dc_sim::data_report];
    std::memcpy(report, dc_sim::data_report, sizeof report);
    void *data = report;
    callback(&data, sizeof report);
}
} // namespace

// A null `callback` is refused, while a pointer to a null function clears the registration. There
// is no replay branch, so a program can register during a replay and receive the recorded events.
DC_EXPORT std::int32_t DC_CALL dcOnDeviceEvent(dc::event_callback *callback)
{
    entry_call call(sim(), "dcOnDeviceEvent");
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    if (!callback)
        return call.done(dc_sim::rc_refused);
    // The caller's variable may not outlive this call; its value is what counts.
    call.owner().on_event = *callback;
    return call.done(0);
}

DC_EXPORT std::int32_t DC_CALL dconDeviceData(dc::text device_id, dc::text device_sub_id, std::uint32_t product,
                                              dc::data_callback *callback)
{
    entry_call call(sim(), "dconDeviceData");
    call.arg(device_id).arg(device_sub_id).arg(product);
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    // During a replay the callback is stored whatever the recorded answer is, but the built-in
    // report is not posted.
    if (call.replaying()) {
        if (callback)
            call.owner().on_data = *callback;
        return call.replayed();
    }
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    // A refusal leaves an earlier callback in place.
    if (!callback || !call.mouse().is_listed_mouse(device_id, device_sub_id, product))
        return call.done(dc_sim::rc_refused);
    call.owner().on_data = *callback;
    // Clearing the callback posts nothing. For a new one the report is queued with no delay, yet
    // it waits for the lock and so comes after this call is done.
    if (*callback) {
        sim_state *owner = &call.owner();
        call.owner().worker.post(0, [owner] { deliver_data(*owner); });
    }
    return call.done(0);
}
#endif

DC_EXPORT std::int32_t DC_CALL dcAsk(dc::text device_id, dc::text device_sub_id, std::uint32_t product, void *buffer,
                                     std::int32_t size)
{
    entry_call call(sim(), "dcAsk");
    call.arg(device_id).arg(device_sub_id).arg(product).arg(size);
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    call.rec(dc_record::number(size));
    if (call.replaying())
        return call.replayed([buffer, size](const std::string &reply) { put_bytes(reply, buffer, size); });
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().ask(device_id, device_sub_id, product, buffer, size));
}

DC_EXPORT std::int32_t DC_CALL dcReset(dc::text device_id, dc::text device_sub_id, std::uint32_t product,
                                       dc::reset_mode mode, std::uint8_t *result, std::int32_t reserved)
{
    entry_call call(sim(), "dcReset");
    call.arg(device_id).arg(device_sub_id).arg(product);
    // The mode and `reserved` go into the log and are compared with a recording, but they are not
    // passed on to the mouse.
    call.raw(std::to_string(mode.bytes[0]) + ' ' + std::to_string(mode.bytes[1])).arg(reserved);
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    call.rec(dc_record::number(mode.bytes[0]) + ' ' + dc_record::number(mode.bytes[1]));
    call.rec(dc_record::number(reserved));
    if (call.replaying()) {
        // The reply of a recording has no place for this byte, so it is set to 0 whatever the
        // return code, even when the call differs from the recording.
        if (result)
            *result = 0;
        return call.replayed();
    }
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().reset(device_id, device_sub_id, product, result));
}

DC_EXPORT std::int32_t DC_CALL dcIDWrite(dc::text device_id, dc::text device_sub_id, std::uint32_t product,
                                         std::int32_t field, const void *data, std::int32_t length)
{
    entry_call call(sim(), "dcIDWrite");
    call.arg(device_id).arg(device_sub_id).arg(product).arg(field).arg(length);
    // The data is read for the log only if the length is from 0 to device_identity_size. Outside
    // that range a "?" stands in, since the length cannot be relied on for reading. The call
    // itself still goes to the mouse with its arguments unchanged.
    if (!data)
        call.raw("null");
    else if (length < 0 || length > dc::device_identity_size)
        call.raw("?");
    else
        call.raw(to_hex(static_cast<const std::uint8_t *>(data), static_cast<std::size_t>(length)));
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    call.rec(dc_record::number(field));
    // The same cases in the recording's spelling, where null is "(null)" and not "null". Changing
    // it would make existing recordings differ.
    call.rec(!data ? std::string("(null)")
             : length < 0 || length > dc::device_identity_size
                 ? std::string("?")
                 : dc_record::hex(data, static_cast<std::size_t>(length)));
    call.rec(dc_record::number(length));
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().id_write(device_id, device_sub_id, product, field, data, length));
}

DC_EXPORT std::int32_t DC_CALL dcEraseRom(dc::text device_id, dc::text device_sub_id, std::uint32_t product)
{
    entry_call call(sim(), "dcEraseRom");
    call.arg(device_id).arg(device_sub_id).arg(product);
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().erase_rom(device_id, device_sub_id, product));
}

DC_EXPORT std::int32_t DC_CALL dcBornRom(dc::text device_id, dc::text device_sub_id, std::uint32_t product,
                                         const void *block, std::int32_t length, std::int32_t offset)
{
    entry_call call(sim(), "dcBornRom");
    // The log holds only the length, the offset and a verdict on the tail, which keeps the lines
    // short. The contents of the block go into the comparison text below.
    call.arg(device_id).arg(device_sub_id).arg(product).arg(length).arg(offset).raw(tail_text(block, length));
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    call.rec(dc_record::block(block)).rec(dc_record::number(length)).rec(dc_record::number(offset));
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().born_rom(device_id, device_sub_id, product, block, length, offset));
}

DC_EXPORT std::int32_t DC_CALL dcCheckRom(dc::text device_id, dc::text device_sub_id, std::uint32_t product,
                                          std::uint32_t rom_length, std::uint32_t check_value)
{
    entry_call call(sim(), "dcCheckRom");
    // The check value is shown in hex in the log but given as a plain number for the comparison
    // with a recording.
    call.arg(device_id).arg(device_sub_id).arg(product).arg(rom_length).raw(hex32(check_value));
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    call.rec(dc_record::number(rom_length)).rec(dc_record::number(check_value));
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().check_rom(device_id, device_sub_id, product, rom_length, check_value));
}

DC_EXPORT std::int32_t DC_CALL dcFinishUpdateRom(dc::text device_id, dc::text device_sub_id, std::uint32_t product)
{
    entry_call call(sim(), "dcFinishUpdateRom");
    call.arg(device_id).arg(device_sub_id).arg(product);
    call.rec(dc_record::text(device_id)).rec(dc_record::text(device_sub_id)).rec(dc_record::number(product));
    if (call.replaying())
        return call.replayed();
    if (call.injected())
        return call.done(dc_sim::rc_injected);
    return call.done(call.mouse().finish_update(device_id, device_sub_id, product));
}

DC_EXPORT std::int32_t DC_CALL dcNotify()
{
    return unused_entry("dcNotify");
}
DC_EXPORT std::int32_t DC_CALL dcRead()
{
    return unused_entry("dcRead");
}
DC_EXPORT std::int32_t DC_CALL dcWrite()
{
    return unused_entry("dcWrite");
}
DC_EXPORT std::int32_t DC_CALL dcReadProp()
{
    return unused_entry("dcReadProp");
}
DC_EXPORT std::int32_t DC_CALL dcWriteProp()
{
    return unused_entry("dcWriteProp");
}
DC_EXPORT std::int32_t DC_CALL dcScriptOut()
{
    return unused_entry("dcScriptOut");
}
DC_EXPORT std::int32_t DC_CALL dcRebootRom()
{
    return unused_entry("dcRebootRom");
}

// Says "simulated" to whoever asks, so that nothing this library does passes for
// a real mouse's. Not logged: the device has no such call.
DC_EXPORT std::int32_t DC_CALL vyrnSimulatedLibrary()
{
    return 1;
}

// Control entry points: not logged, the device has no such calls.

DC_SIM_API std::int32_t DC_CALL dcSimControl(const char *config)
{
    sim_state &s = sim();
    std::lock_guard<std::mutex> lock(s.mutex);
    return configure(s, config);
}

// Joins the lines, oldest first, each ended by a newline. The pointer stays valid until the next
// call of this function, which rebuilds the text, so a caller who needs it longer must copy it.
DC_SIM_API const char *DC_CALL dcSimLog(void)
{
    sim_state &s = sim();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log_text.clear();
    for (const std::string &line : s.log) {
        s.log_text += line;
        s.log_text += '\n';
    }
    return s.log_text.c_str();
}

// Reads one named value. The mode, mice and replay names return a number directly and ignore the
// buffer, and an unknown name gives -1.
DC_SIM_API std::int32_t DC_CALL dcSimPeek(const char *what, void *buffer, std::int32_t size)
{
    sim_state &s = sim();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mouse.settle();
    const std::string name = what ? what : "";
    if (name == "mode") {
        switch (s.mouse.mode()) {
        case mouse_mode::normal:
            return dc_sim::mode_normal;
        // A mouse still waiting for boot mode is reported as already in it, so a caller cannot
        // tell the two apart.
        case mouse_mode::waiting_boot:
        case mouse_mode::boot:
            return dc_sim::mode_boot;
        case mouse_mode::restarting:
            return dc_sim::mode_restarting;
        }
        return -1;
    }
    if (name == "mice")
        return s.mouse.mice();
    if (name == "replay")
        return s.replay.progress();
    if (name == "replay_calls")
        return s.replay.calls();
    const std::uint8_t *bytes = nullptr;
    std::size_t count = 0;
    if (name == "rom") {
        bytes = s.mouse.rom().data();
        count = s.mouse.rom().size();
    } else if (name == "identity") {
        bytes = s.mouse.identity().data();
        count = s.mouse.identity().size();
    } else {
        return -1;
    }
    // With a null buffer just the length comes back, so a caller can ask for the size first. For
    // 1000 bytes, a size of 999 returns -1 and copies nothing, while a larger one copies 1000 and
    // returns 1000.
    if (buffer) {
        if (size < 0 || static_cast<std::size_t>(size) < count)
            return -1;
        std::memcpy(buffer, bytes, count);
    }
    return static_cast<std::int32_t>(count);
}

DC_SIM_API std::int32_t DC_CALL dcSimEvent(std::uint32_t code)
{
    sim_state &s = sim();
    {
        // The lock is held for this check only. Keeping it while waiting below would block
        // deliver_event, which needs it on the other thread.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.on_event)
            return dc_sim::rc_refused;
    }
    // When called from inside a callback, the event is delivered directly. A posted task would
    // have to run on this same thread, which would be stuck waiting for it.
    if (s.worker.on_worker_thread()) {
        deliver_event(s, code);
        return 0;
    }
    // A promise can be moved but not copied. Sharing it through a pointer keeps the lambda
    // copyable.
    auto delivered = std::make_shared<std::promise<void>>();
    std::future<void> done = delivered->get_future();
    s.worker.post(0, [&s, code, delivered] {
        deliver_event(s, code);
        // Set after the callback has returned, so the caller goes on only once the event has been
        // handled.
        delivered->set_value();
    });
    try {
        done.get();
        return 0;
    } catch (const std::future_error &) {
        return dc_sim::rc_refused; // dropped by a reset before it ran
    }
}

// The binding resolves these names into exactly these types.
static_assert(std::is_same<decltype(&dcDeviceExist), dc::fn_device_exist>::value, "dcDeviceExist");
static_assert(std::is_same<decltype(&dcDevices), dc::fn_devices>::value, "dcDevices");
#if !defined(DC_SIM_NO_CALLBACKS)
static_assert(std::is_same<decltype(&dcOnDeviceEvent), dc::fn_on_device_event>::value, "dcOnDeviceEvent");
static_assert(std::is_same<decltype(&dconDeviceData), dc::fn_on_device_data>::value, "dconDeviceData");
#endif
static_assert(std::is_same<decltype(&dcAsk), dc::fn_ask>::value, "dcAsk");
static_assert(std::is_same<decltype(&dcReset), dc::fn_reset>::value, "dcReset");
static_assert(std::is_same<decltype(&dcIDWrite), dc::fn_id_write>::value, "dcIDWrite");
static_assert(std::is_same<decltype(&dcEraseRom), dc::fn_erase_rom>::value, "dcEraseRom");
static_assert(std::is_same<decltype(&dcBornRom), dc::fn_born_rom>::value, "dcBornRom");
static_assert(std::is_same<decltype(&dcCheckRom), dc::fn_check_rom>::value, "dcCheckRom");
static_assert(std::is_same<decltype(&dcFinishUpdateRom), dc::fn_finish_update_rom>::value, "dcFinishUpdateRom");
static_assert(std::is_same<decltype(&dcNotify), dc::fn_unused>::value, "dcNotify");
static_assert(std::is_same<decltype(&vyrnSimulatedLibrary), dc::fn_simulated_marker>::value, "vyrnSimulatedLibrary");
static_assert(std::is_same<decltype(&dcSimControl), dc_sim::fn_control>::value, "dcSimControl");
static_assert(std::is_same<decltype(&dcSimLog), dc_sim::fn_log>::value, "dcSimLog");
static_assert(std::is_same<decltype(&dcSimPeek), dc_sim::fn_peek>::value, "dcSimPeek");
static_assert(std::is_same<decltype(&dcSimEvent), dc_sim::fn_event>::value, "dcSimEvent");
