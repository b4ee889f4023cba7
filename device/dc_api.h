// Declarations of the device-control library's entry points and of the
// records exchanged with it. Byte-packed and little-endian; the static
// assertions pin every size and offset the updater relies on.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define DC_CALL __stdcall
#define DC_EXPORT extern "C" __declspec(dllexport)
#else
#define DC_CALL
#define DC_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace dc {

// The number every product-specific call carries, and the first u32 of update.bin.
constexpr std::uint32_t product_code = 4118;

// The mouse's identifier while it runs its bootloader; its sub id is empty.
constexpr const char16_t *boot_device_id = u"HID\\Vid_258a&Pid_ff12";

constexpr int device_list_size = 42102;
constexpr int device_identity_size = 73;
constexpr int rom_block_size = 2000;
constexpr int device_list_sub_id_offset = 1087;
constexpr int device_list_id_offset = 1597;

constexpr int identity_field_length = 40;
constexpr int version_field_length = 17;
constexpr int reserved_field_length = 14;

#pragma pack(push, 1)

struct filter_entry {
    std::uint16_t usage;
    std::uint16_t usage_page;
};

struct device_filter {
    filter_entry entries[20];
};

struct device_list {
    std::uint8_t bytes[device_list_size];
};

struct device_identity {
    std::uint8_t identity[identity_field_length];
    std::uint8_t version[version_field_length];
    std::uint8_t unused[16];
};

struct rom_block {
    std::uint8_t bytes[rom_block_size];
};

// Two bytes passed by value to dcReset.
struct reset_mode {
    std::uint8_t bytes[2];
};

#pragma pack(pop)

static_assert(sizeof(filter_entry) == 4, "filter entry is 4 bytes");
static_assert(sizeof(device_filter) == 80, "device_filter is 80 bytes");
static_assert(sizeof(device_list) == 42102, "device_list is 42102 bytes");
static_assert(sizeof(device_identity) == 73, "device_identity is 73 bytes");
static_assert(offsetof(device_identity, version) == 40, "version field at 40");
static_assert(sizeof(rom_block) == 2000, "rom_block is 2000 bytes");
static_assert(sizeof(reset_mode) == 2, "reset mode is two bytes");

// Callbacks the library may invoke on a thread of its own.
using event_callback = bool(DC_CALL *)(std::uint32_t code);
using data_callback = bool(DC_CALL *)(void **data_ref, std::uint32_t extra);

// Device texts are zero-terminated UTF-16.
using text = const char16_t *;

extern "C" {
using fn_device_exist = std::int32_t(DC_CALL *)(text device_id);
using fn_devices = std::int32_t(DC_CALL *)(device_filter filter, void *buffer, std::int32_t size);
using fn_on_device_event = std::int32_t(DC_CALL *)(event_callback *callback);
using fn_on_device_data = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product,
                                                  data_callback *callback);
using fn_ask = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product, void *buffer,
                                       std::int32_t size);
using fn_reset = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product, reset_mode mode,
                                         std::uint8_t *result, std::int32_t reserved);
using fn_id_write = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product,
                                            std::int32_t field, const void *data, std::int32_t length);
using fn_erase_rom = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product);
using fn_born_rom = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product,
                                            const void *block, std::int32_t length, std::int32_t offset);
using fn_check_rom = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product,
                                             std::uint32_t rom_length, std::uint32_t check_value);
using fn_finish_update_rom = std::int32_t(DC_CALL *)(text device_id, text device_sub_id, std::uint32_t product);
// Resolved for completeness but never called; their arguments are the library's own.
using fn_unused = std::int32_t(DC_CALL *)();
// Our simulated library's mark: returns 1. The vendor's library has no such name.
using fn_simulated_marker = std::int32_t(DC_CALL *)();
}

constexpr const char *simulated_marker_name = "vyrnSimulatedLibrary";

// Every exported name with its type, once, in the order the binding resolves
// them: the binding's entry points and their lookup, entry_names and the
// simulated library's exports are all checked against or made from this.
#define DC_ENTRY_POINTS(X)                                                                                             \
    X(dcDeviceExist, fn_device_exist)                                                                                  \
    X(dcDevices, fn_devices)                                                                                           \
    X(dcOnDeviceEvent, fn_on_device_event)                                                                             \
    X(dconDeviceData, fn_on_device_data)                                                                               \
    X(dcAsk, fn_ask)                                                                                                   \
    X(dcReset, fn_reset)                                                                                               \
    X(dcNotify, fn_unused)                                                                                             \
    X(dcRead, fn_unused)                                                                                               \
    X(dcWrite, fn_unused)                                                                                              \
    X(dcReadProp, fn_unused)                                                                                           \
    X(dcWriteProp, fn_unused)                                                                                          \
    X(dcScriptOut, fn_unused)                                                                                          \
    X(dcIDWrite, fn_id_write)                                                                                          \
    X(dcRebootRom, fn_unused)                                                                                          \
    X(dcFinishUpdateRom, fn_finish_update_rom)                                                                         \
    X(dcCheckRom, fn_check_rom)                                                                                        \
    X(dcBornRom, fn_born_rom)                                                                                          \
    X(dcEraseRom, fn_erase_rom)

#define DC_ENTRY_NAME(name, type) #name,
constexpr const char *entry_names[] = {DC_ENTRY_POINTS(DC_ENTRY_NAME)};
#undef DC_ENTRY_NAME
static_assert(sizeof entry_names / sizeof entry_names[0] == 18, "the library exports eighteen entry points");

// Library file name; it is always loaded from the executable's own folder.
#if defined(_WIN32)
constexpr const char *library_file_name = "libdc.dll";
#else
constexpr const char *library_file_name = "libdc.so";
#endif

} // namespace dc
