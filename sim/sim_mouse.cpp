/*
 * Keeps the state of one simulated mouse and answers the device calls from it. reset takes it from
 * normal to waiting for the bootloader, settle or device_exist brings it into the bootloader, the
 * ROM calls work there, and finish_update starts a restart that settle ends in normal mode. Calls
 * that do not suit the current mode are refused. Changes queue timed events for take_events and,
 * when a state file is set, go to that file; follow_state takes in what others wrote there.
 */
#include "sim_mouse.h"

#include "sim_control_api.h"
#include "sim_text.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace vyrn_sim {

// Shaped like the instance id and interface path of the mouse's vendor
// collection; the second mouse differs only in its instance number.
const mouse_text_pair mouse_texts[2] = {
    {u"HID\\VID_258A&PID_1007&MI_01&COL05\\8&2D7F3A1C&0&0004",
     u"\\\\?\\hid#vid_258a&pid_1007&mi_01&col05#8&2d7f3a1c&0&0004#"
     u"{4d1e55b2-f16f-11cf-88cb-001111000030}"},
    {u"HID\\VID_258A&PID_1007&MI_01&COL05\\8&11B6E90F&0&0004",
     u"\\\\?\\hid#vid_258a&pid_1007&mi_01&col05#8&11b6e90f&0&0004#"
     u"{4d1e55b2-f16f-11cf-88cb-001111000030}"},
};

namespace {

constexpr std::uint16_t vendor_usage = 1;
// devices lists mice when a filter entry pairs the usage above with one of these pages.
constexpr std::uint16_t vendor_pages[] = {0xFFA0, 0xFFAA};
constexpr int identity_offset = 0;
// The three fields lie one after another in the identity record, so each offset follows from the
// lengths before it.
constexpr int version_offset = dc::identity_field_length;
constexpr int reserved_offset = version_offset + dc::version_field_length;

std::int32_t refused()
{
    return dc_sim::rc_refused;
}

// What the mouse runs before any update: fixed, so a check against an image's
// value fails unless the image was really written.
std::vector<std::uint8_t> factory_rom(int size)
{
    std::vector<std::uint8_t> rom(static_cast<std::size_t>(size));
    // The start value must not be zero: shifts and XORs of zero stay zero, and the ROM would be
    // blank. From 0x303 the first round gives 0x0C6C0553, so the first byte is 0x53.
    std::uint32_t x = 0x303u;
    // Through a plain pointer, as in from_hex.
    std::uint8_t *byte = rom.data();
    for (std::size_t i = 0, count = rom.size(); i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte[i] = static_cast<std::uint8_t>(x);
    }
    return rom;
}

// Gives UTF-16 with the low byte first, terminator included: "A" becomes 41 00 00 00. The text
// must not be null.
std::vector<std::uint8_t> text_bytes(const char16_t *text)
{
    std::vector<std::uint8_t> bytes;
    for (const char16_t *p = text;; ++p) {
        bytes.push_back(static_cast<std::uint8_t>(*p & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(*p >> 8));
        if (*p == 0)
            return bytes;
    }
}

// Writes what fits below `size`; the caller's buffer ends there.
void write_clipped(void *buffer, std::int32_t size, int offset, const std::uint8_t *data, std::size_t length)
{
    if (offset >= size)
        return;
    // With size 16 and offset 10 there is room for 6 bytes, so 8 bytes of data lose their last 2.
    const auto room = static_cast<std::size_t>(size - offset);
    std::memcpy(static_cast<std::uint8_t *>(buffer) + offset, data, std::min(length, room));
}

bool same_text(const char16_t *text, const char16_t *expected)
{
    // A null text from the caller matches nothing and is not read.
    return text && read_text(text) == expected;
}

} // namespace

sim_mouse::sim_mouse()
{
    // The default config names no state file, so this first setup cannot fail and the message
    // stays empty.
    std::string ignored;
    configure(sim_config{}, ignored);
}

// Resets the whole mouse first and then lays a state file over it. When the file cannot be used
// this returns false, with the mouse left as the config alone describes it.
bool sim_mouse::configure(const sim_config &config, std::string &error)
{
    config_ = config;
    mice_ = config.mice;
    saved_stamp_ = 0;
    rom_ = factory_rom(config.rom_size);
    identity_.fill(0);
    events_.clear();
    warning_.clear();
    enter(config.start_in_boot ? mouse_mode::boot : mouse_mode::normal);
    if (config.state_file.empty())
        return true;

    saved_state state;
    switch (load_state(config.state_file, state, error)) {
    case load_result::missing:
        // Creates the file, so that others can find and change it. save returns nothing; its
        // failure shows as a warning, which was cleared above and so can only come from this call.
        save();
        if (!warning_.empty()) {
            error = take_warning();
            return false;
        }
        return true;
    case load_result::invalid:
        return false;
    case load_result::loaded:
        break;
    }
    // rom_size fixes the size of the ROM, so a file with another size is refused and not cut or
    // padded.
    if (state.rom.size() != rom_.size()) {
        error = "state file " + config.state_file + " holds a ROM of " + std::to_string(state.rom.size())
                + " bytes, rom_size is " + std::to_string(rom_.size());
        return false;
    }
    rom_ = state.rom;
    identity_ = state.identity;
    // A negative count means the file gives none, and the configured number stays.
    if (state.mice >= 0)
        mice_ = state.mice;
    saved_stamp_ = state_stamp(config.state_file);
    // A mouse that was in or waiting for its bootloader has had all the time it needed.
    enter(state.boot ? mouse_mode::boot : mouse_mode::normal);
    return true;
}

// Takes a state the caller has already loaded and returns true when the mouse changed. `stamp`
// belongs to the file as loaded, and `seen` is the stamp this object held when the caller looked.
bool sim_mouse::follow_state(long long stamp, long long seen, load_result loaded, const saved_state &state,
                             const std::string &error)
{
    // If save ran in between, `seen` no longer matches and the loaded state is out of date. With a
    // held stamp of 10, a file stamped 11 and seen 10 is taken; had save moved the held stamp to
    // 12, it would be dropped.
    if (config_.state_file.empty() || stamp == 0 || stamp == saved_stamp_ || seen != saved_stamp_)
        return false;
    if (loaded == load_result::missing)
        return false; // gone since it was stamped; the next look sees that
    // Noted before the checks, so a bad file gives one warning and not another at each look until
    // it changes.
    saved_stamp_ = stamp;
    if (loaded != load_result::loaded || state.rom.size() != rom_.size()) {
        warning_ = error.empty() ? "state file " + config_.state_file + " holds a ROM of another size" : error;
        return false;
    }
    const int mice = state.mice >= 0 ? state.mice : mice_;
    // Waiting for the bootloader counts as boot, as in save. Otherwise the mouse's own saved state
    // would look like a change of mode.
    const bool was_boot = mode_ == mouse_mode::boot || mode_ == mouse_mode::waiting_boot;
    const bool plugged_before = mice_ > 0;
    bool changed = false;
    if (state.boot != was_boot && mice > 0) {
        // The mouse drops off the bus and comes back in the other mode.
        enter(state.boot ? mouse_mode::boot : mouse_mode::normal);
        // A mouse that was not plugged in cannot leave, so going from 0 mice to 1 brings an
        // arrival alone.
        if (plugged_before)
            events_.push_back({dc_sim::event_removed, 0});
        events_.push_back({dc_sim::event_arrived, 0});
        changed = true;
    } else if (state.boot != was_boot) {
        // No mouse is plugged in after this change, so the mode moves without events here.
        enter(state.boot ? mouse_mode::boot : mouse_mode::normal);
    }
    if (state.identity != identity_ && mice > 0) {
        // Another mouse in this one's place (`vyrn-sim swap`): it carries an
        // identity of its own and holds the same firmware.
        identity_ = state.identity;
        // `changed` means that the mode change above has already queued the leaving and coming
        // back; a second pair would report one change twice.
        if (!changed && plugged_before)
            events_.push_back({dc_sim::event_removed, 0});
        if (!changed)
            events_.push_back({dc_sim::event_arrived, 0});
        changed = true;
    }
    if (mice != mice_) {
        // Another mouse coming or going, or this one plugged in or pulled out.
        if (!changed)
            events_.push_back({mice > mice_ ? dc_sim::event_arrived : dc_sim::event_removed, 0});
        mice_ = mice;
        changed = true;
    }
    return changed;
}

// Restarts the clock and the test count, from which settle and device_exist judge when the next
// mode is due.
void sim_mouse::enter(mouse_mode mode)
{
    mode_ = mode;
    entered_ = steady_clock::now();
    presence_tests_ = 0;
}

// No timer runs here: a change that is due takes effect when settle is called. The wait for the
// bootloader ends by time only if boot_after_tests is 0; otherwise device_exist ends it by
// counting.
void sim_mouse::settle()
{
    const auto elapsed = steady_clock::now() - entered_;
    if (mode_ == mouse_mode::waiting_boot && !config_.boot_never && config_.boot_after_tests == 0
        && elapsed >= std::chrono::milliseconds(config_.boot_delay_ms)) {
        mode_ = mouse_mode::boot; // no save: it was saved as bootloader on the way in
    } else if (mode_ == mouse_mode::restarting && elapsed >= std::chrono::milliseconds(config_.restart_delay_ms)) {
        // Needs no save either, since finish_update already saved the restarting mouse as not in
        // boot mode.
        mode_ = mouse_mode::normal;
    }
}

// Only the first mouse answers calls; the ids of the second are refused even while it is plugged
// in.
bool sim_mouse::is_listed_mouse(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const
{
    return mice_ > 0 && mode_ == mouse_mode::normal && product == dc::product_code && same_text(id, mouse_texts[0].id)
           && same_text(sub_id, mouse_texts[0].sub_id);
}

bool sim_mouse::is_bootloader(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const
{
    return mice_ > 0 && mode_ == mouse_mode::boot && product == dc::product_code
           && same_text(id, dc_sim::boot_device_id) && same_text(sub_id, u"");
}

// Writes a count and the texts of one mouse, cut to the buffer. A filter that does not ask for the
// vendor collection still succeeds, with a count of 0.
std::int32_t sim_mouse::devices(const dc::device_filter &filter, void *buffer, std::int32_t size) const
{
    if (!buffer || size < 0)
        return refused();
    bool asked = false;
    for (const auto &entry : filter.entries) {
        for (const auto page : vendor_pages)
            asked = asked || (entry.usage == vendor_usage && entry.usage_page == page);
    }
    std::uint16_t count = 0;
    const mouse_text_pair *first = nullptr;
    if (asked && mice_ > 0) {
        if (mode_ == mouse_mode::normal) {
            // With two mice the count is 2, but the texts are those of the first.
            count = static_cast<std::uint16_t>(mice_);
            first = &mouse_texts[0];
        } else if (mice_ == 2) {
            // The other mouse stays plugged in while this one restarts.
            count = 1;
            first = &mouse_texts[1];
        }
    }
    // The count goes out low byte first: 2 becomes 02 00.
    const std::uint8_t count_bytes[2] = {static_cast<std::uint8_t>(count & 0xFF),
                                         static_cast<std::uint8_t>(count >> 8)};
    write_clipped(buffer, size, 0, count_bytes, sizeof count_bytes);
    if (first) {
        const auto sub_id = text_bytes(first->sub_id);
        const auto id = text_bytes(first->id);
        write_clipped(buffer, size, dc::device_list_sub_id_offset, sub_id.data(), sub_id.size());
        write_clipped(buffer, size, dc::device_list_id_offset, id.data(), id.size());
    }
    return 0;
}

// Answers 0 once the bootloader is there. With boot_after_tests=3 the first two calls are refused,
// and the third switches the mode, queues the arrival and succeeds.
std::int32_t sim_mouse::device_exist(const char16_t *id)
{
    if (mice_ == 0 || !same_text(id, dc_sim::boot_device_id))
        return refused();
    if (mode_ == mouse_mode::waiting_boot && !config_.boot_never && config_.boot_after_tests > 0
        && ++presence_tests_ >= config_.boot_after_tests) {
        mode_ = mouse_mode::boot;
        events_.push_back({dc_sim::event_arrived, 0});
    }
    return mode_ == mouse_mode::boot ? 0 : refused();
}

std::int32_t sim_mouse::ask(const char16_t *id, const char16_t *sub_id, std::uint32_t product, void *buffer,
                            std::int32_t size) const
{
    if (!is_listed_mouse(id, sub_id, product) || !buffer || size < 0)
        return refused();
    // The faults go into a copy, so the stored identity stays intact and later calls start from it
    // again.
    identity_record record = identity_;
    const unsigned corrupt = config_.corrupt;
    if (corrupt & corrupt_case) {
        // Swapping the case of the hex letters changes every GUID text that
        // has one; upper-casing alone would miss one whose lower-case group
        // holds only digits.
        for (int i = identity_offset; i < version_offset; ++i) {
            const std::uint8_t c = record[i];
            // In ASCII the two cases differ in bit 0x20: 'a' is 0x61 and becomes 0x41, 'A'. Digits
            // and hyphens stay.
            if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                record[i] = static_cast<std::uint8_t>(c ^ 0x20);
        }
    }
    if (corrupt & corrupt_identity)
        record[identity_offset + 3] ^= 0x01;
    // A zero at index 20 ends the identity text after at most 20 characters.
    if (corrupt & corrupt_short_identity)
        record[identity_offset + 20] = 0;
    if (corrupt & corrupt_version) {
        // Finds the last byte in use, so the change falls inside the text and not behind it: a
        // version ending in '7' (0x37) then ends in '6' (0x36). An all-zero field has its first
        // byte changed.
        int last = version_offset;
        for (int i = version_offset; i < reserved_offset; ++i) {
            if (record[i] != 0)
                last = i;
        }
        record[last] ^= 0x01;
    }
    if (corrupt & corrupt_version17) {
        for (int i = version_offset; i < reserved_offset; ++i) {
            // Fills the field to its end, so no terminator is left inside it.
            if (record[i] == 0)
                record[i] = 'X';
        }
    }
    // A smaller buffer gets the start of the record, and the call still succeeds.
    std::memcpy(buffer, record.data(), std::min<std::size_t>(record.size(), static_cast<std::size_t>(size)));
    return 0;
}

// Sends the mouse towards its bootloader. `result` may be null.
std::int32_t sim_mouse::reset(const char16_t *id, const char16_t *sub_id, std::uint32_t product, std::uint8_t *result)
{
    if (!is_listed_mouse(id, sub_id, product))
        return refused();
    if (result)
        *result = 0;
    enter(mouse_mode::waiting_boot);
    events_.push_back({dc_sim::event_removed, 0});
    // The arrival has the same delay that settle uses, so event and mode go together. With
    // boot_never none is queued, and with boot_after_tests device_exist queues it.
    if (!config_.boot_never && config_.boot_after_tests == 0)
        events_.push_back({dc_sim::event_arrived, config_.boot_delay_ms});
    // Must follow enter, because save writes the current mode.
    save();
    return 0;
}

std::int32_t sim_mouse::id_write(const char16_t *id, const char16_t *sub_id, std::uint32_t product, std::int32_t field,
                                 const void *data, std::int32_t length)
{
    static const struct {
        std::int32_t field, length, offset;
    } fields[] = {
        {1, dc::identity_field_length, identity_offset},
        {2, dc::version_field_length, version_offset},
        {3, dc::reserved_field_length, reserved_offset},
    };
    if (!is_listed_mouse(id, sub_id, product) || !data)
        return refused();
    for (const auto &f : fields) {
        // Number and length must both match a row, so the copy fills exactly one field. Anything
        // else is refused and changes nothing.
        if (f.field == field && f.length == length) {
            std::memcpy(identity_.data() + f.offset, data, static_cast<std::size_t>(length));
            save();
            return 0;
        }
    }
    return refused();
}

std::int32_t sim_mouse::erase_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product)
{
    if (!is_bootloader(id, sub_id, product))
        return refused();
    // Sets each byte to 0xFF and keeps the ROM's size, on which the bounds in born_rom and
    // check_rom rest.
    std::fill(rom_.begin(), rom_.end(), 0xFF);
    save();
    return 0;
}

std::int32_t sim_mouse::born_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product, const void *block,
                                 std::int32_t length, std::int32_t offset)
{
    // The sum is made in 64 bits, since a large offset plus the length could overflow 32. In a ROM
    // of 65536 bytes, one byte at offset 65535 fits and one at 65536 is refused.
    if (!is_bootloader(id, sub_id, product) || !block || length < 0 || length > dc::rom_block_size || offset < 0
        || static_cast<std::int64_t>(offset) + length > static_cast<std::int64_t>(rom_.size()))
        return refused();
    std::memcpy(rom_.data() + offset, block, static_cast<std::size_t>(length));
    // Writes the whole state after each block, so the file shows a half-done update as it stands.
    save();
    return 0;
}

std::int32_t sim_mouse::check_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                                  std::uint32_t rom_length, std::uint32_t check_value) const
{
    if (!is_bootloader(id, sub_id, product) || rom_length > rom_.size())
        return refused();
    // The inner call gives zlib's starting value. The sum covers the first rom_length bytes, so an
    // image shorter than the ROM can be checked; the length was bounded above before the read.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), rom_.data(), static_cast<uInt>(rom_length));
    return static_cast<std::uint32_t>(crc) == check_value ? 0 : refused();
}

// Leaves the bootloader for the restart. settle uses the same restart delay as the arrival event
// and makes the mouse normal when it has passed.
std::int32_t sim_mouse::finish_update(const char16_t *id, const char16_t *sub_id, std::uint32_t product)
{
    if (!is_bootloader(id, sub_id, product))
        return refused();
    enter(mouse_mode::restarting);
    events_.push_back({dc_sim::event_removed, 0});
    events_.push_back({dc_sim::event_arrived, config_.restart_delay_ms});
    save();
    return 0;
}

std::vector<timed_event> sim_mouse::take_events()
{
    std::vector<timed_event> events;
    // The swap empties the queue, so each event is handed out once.
    events.swap(events_);
    return events;
}

std::string sim_mouse::take_warning()
{
    std::string warning;
    warning.swap(warning_);
    return warning;
}

// Does nothing without a state file. A failed write does not stop the call that led here; its
// message waits in warning_ for take_warning.
void sim_mouse::save()
{
    if (config_.state_file.empty())
        return;
    saved_state state;
    // A restarting mouse is saved as not in boot mode, so loading that file gives a normal mouse.
    state.boot = mode_ == mouse_mode::boot || mode_ == mouse_mode::waiting_boot;
    state.mice = mice_;
    state.rom = rom_;
    state.identity = identity_;
    std::string error;
    if (!save_state(config_.state_file, state, error))
        warning_ = error;
    // Our own write is no news to follow_state_file.
    saved_stamp_ = state_stamp(config_.state_file);
}

} // namespace vyrn_sim
