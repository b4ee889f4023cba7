// Control entry points of the simulated device library. Tests resolve them by
// name from the same libdc as the device entry points; the real vendor library
// has none of them.
#pragma once

#include "dc_api.h"

#include <cstdint>

#if defined(DC_SIM_BUILDING)
#define DC_SIM_API DC_EXPORT
#else
#define DC_SIM_API extern "C"
#endif

// Resets the simulated world to its defaults, then applies `config`
// ("key=value;key=value", see sim/README.md). Non-zero for an unknown key or a
// bad value, in which case the defaults stay in force.
DC_SIM_API std::int32_t DC_CALL dcSimControl(const char *config);

// The call log since the last reset, one call per line. Valid until the next
// call into the library.
DC_SIM_API const char *DC_CALL dcSimLog(void);

// "rom" or "identity": copies the bytes and returns their number (with a null
// buffer, only returns it), or -1 when `size` is too small. "mode": returns
// 0 normal, 1 bootloader (or waiting for it), 2 restarting. "mice": the mice
// plugged in, 0 to 2. "replay": the recorded calls answered in order so far,
// -1 once one differed; "replay_calls": the recording's calls. -1 for anything else.
DC_SIM_API std::int32_t DC_CALL dcSimPeek(const char *what, void *buffer, std::int32_t size);

// Delivers `code` through the registered event callback on the library's own
// thread and returns once it was delivered; non-zero when none is registered.
DC_SIM_API std::int32_t DC_CALL dcSimEvent(std::uint32_t code);

namespace dc_sim {

extern "C" {
using fn_control = std::int32_t(DC_CALL *)(const char *config);
using fn_log = const char *(DC_CALL *)();
using fn_peek = std::int32_t(DC_CALL *)(const char *what, void *buffer, std::int32_t size);
using fn_event = std::int32_t(DC_CALL *)(std::uint32_t code);
}

constexpr const char *control_names[4] = {"dcSimControl", "dcSimLog", "dcSimPeek", "dcSimEvent"};

// The bootloader's device id; its sub id is empty.
constexpr const char16_t *boot_device_id = u"HID\\Vid_258a&Pid_ff12";

// Results other than 0: a call the mouse cannot take (wrong mode, ids, product
// or arguments), and a failure injected with the `fail` key.
constexpr std::int32_t rc_refused = 1;
constexpr std::int32_t rc_injected = 99;
// Replaying a recording: the call differs from the recorded one (or comes
// after such a call).
constexpr std::int32_t rc_replay_differs = 97;

// Event codes delivered when the mouse leaves and comes back (restart into the
// bootloader, restart after an update). The high half is set on purpose:
// callers must look at the low 16 bits only.
constexpr std::uint32_t event_removed = 0x00018004;
constexpr std::uint32_t event_arrived = 0x00018000;

// What the data callback receives once after dconDeviceData: *data_ref points
// to these bytes, and `extra` is their number.
constexpr std::uint8_t data_report[8] = {0x06, 0x03, 0x10, 0x16, 0x01, 0x05, 0x00, 0x00};

enum peek_mode : std::int32_t { mode_normal = 0, mode_boot = 1, mode_restarting = 2 };

} // namespace dc_sim
