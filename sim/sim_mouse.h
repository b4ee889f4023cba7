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

using Clock = std::chrono::steady_clock;

enum class Mode { normal, waiting_boot, boot, restarting };

struct TimedEvent {
    std::uint32_t code;
    int delay_ms;
};

class Mouse {
public:
    Mouse();

    // Back to the defaults, then `config`, then the state file if it names one.
    bool configure(const Config &config, std::string &error);
    const Config &config() const { return config_; }

    // Moves on the transitions whose time has come.
    void settle();

    std::int32_t devices(const dc::device_filter &filter, void *buffer, std::int32_t size) const;
    std::int32_t device_exist(const char16_t *id);
    std::int32_t ask(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                     void *buffer, std::int32_t size) const;
    std::int32_t reset(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                       std::uint8_t *result);
    std::int32_t id_write(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                          std::int32_t field, const void *data, std::int32_t length);
    std::int32_t erase_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product);
    std::int32_t born_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                          const void *block, std::int32_t length, std::int32_t offset);
    std::int32_t check_rom(const char16_t *id, const char16_t *sub_id, std::uint32_t product,
                           std::uint32_t rom_length, std::uint32_t check_value) const;
    std::int32_t finish_update(const char16_t *id, const char16_t *sub_id, std::uint32_t product);

    // The listed mouse in normal mode, named by its ids and product.
    bool is_listed_mouse(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const;

    Mode mode() const { return mode_; }
    const std::vector<std::uint8_t> &rom() const { return rom_; }
    const IdentityRecord &identity() const { return identity_; }

    // Events the last calls caused, for the caller to deliver.
    std::vector<TimedEvent> take_events();

    // Problems the caller cannot be told about through a result code.
    std::string take_warning();

private:
    bool is_bootloader(const char16_t *id, const char16_t *sub_id, std::uint32_t product) const;
    void enter(Mode mode);
    void save();

    Config config_;
    Mode mode_ = Mode::normal;
    Clock::time_point entered_;
    int presence_tests_ = 0;
    std::vector<std::uint8_t> rom_;
    IdentityRecord identity_{};
    std::vector<TimedEvent> events_;
    std::string warning_;
};

// Texts dcDevices writes for the first and the second mouse.
struct MouseTexts {
    const char16_t *id;
    const char16_t *sub_id;
};
extern const MouseTexts mouse_texts[2];

} // namespace vyrn_sim
