// The simulated mouse: its modes, ROM and identity record. Not thread-safe on
// its own; the exported entry points serialise every call.
#pragma once

#include "dc_api.h"
#include "sim_config.h"
#include "sim_state_file.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vyrn_sim {

using steady_clock = std::chrono::steady_clock;

enum class mouse_mode { normal, waiting_boot, boot, restarting };

struct timed_event {
    std::uint32_t code;
    int delay_ms;
};

class sim_mouse {
public:
    sim_mouse();

    // Back to the defaults, then `config`, then the state file if it names one.
    bool configure(const sim_config &config, std::string &error);
    const sim_config &config() const { return config_; }

    // Moves on the transitions whose time has come.
    void settle();

    // Takes up what another process changed in the state file (mice plugged
    // in, mode), queueing the events a real mouse would cause. The file is
    // read by the caller, without the library's lock: `stamp` is the file's
    // state_stamp, `seen` the saved_stamp() it was compared with, and
    // `loaded`, `state` and `error` what load_state gave. False when nothing
    // changed, or when this mouse wrote the file meanwhile.
    bool follow_state(long long stamp, long long seen, load_result loaded, const saved_state &state,
                      const std::string &error);
    // The stamp of the state file as this mouse last wrote or followed it.
    long long saved_stamp() const { return saved_stamp_; }
    int mice() const { return mice_; }

    std::int32_t devices(const dc::device_filter &filter, void *buffer, std::int32_t size) const;
    std::int32_t device_exist(const char16_t *id);
    std::int32_t ask(const char16_t *id, const char16_t *sub_id, std::uint32_t product, void *buffer,
                     std::int32_t size) const;
    std::int32_t reset(const char16_t *id, const char16_t *sub_id, std::uint32_t product, std::uint8_t *result);
    std::int32_t id_write(const char16_t *id, const char16_t *sub_id, std::uint32_t product, std::int32_t field,
                          const void *data, std::int32_t length);
    std::int32_t erase_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product);
    std::int32_t born_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product, const void *block,
                          std::int32_t length, std::int32_t offset);
    std::int32_t check_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product, std::uint32_t rom_length,
                           std::uint32_t check_value) const;
    std::int32_t finish_update(const char16_t *id, const char16_t *sub_id, std::uint32_t product);

    // The listed mouse in normal mode, named by its ids and product.
    bool is_listed_mouse(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const;

    mouse_mode mode() const { return mode_; }
    const std::vector<std::uint8_t> &rom() const { return rom_; }
    const identity_record &identity() const { return identity_; }

    // Events the last calls caused, for the caller to deliver.
    std::vector<timed_event> take_events();

    // Problems the caller cannot be told about through a result code.
    std::string take_warning();

private:
    bool is_bootloader(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const;
    void enter(mouse_mode mode);
    void save();

    sim_config config_;
    int mice_ = 1;
    long long saved_stamp_ = 0;
    mouse_mode mode_ = mouse_mode::normal;
    steady_clock::time_point entered_;
    int presence_tests_ = 0;
    std::vector<std::uint8_t> rom_;
    identity_record identity_{};
    std::vector<timed_event> events_;
    std::string warning_;
};

// Texts dcDevices writes for the first and the second mouse.
struct mouse_text_pair {
    const char16_t *id;
    const char16_t *sub_id;
};
extern const mouse_text_pair mouse_texts[2];

} // namespace vyrn_sim
