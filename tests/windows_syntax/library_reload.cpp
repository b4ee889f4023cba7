// Run under Wine: loads libdc.dll as the tool does, lets the library's thread
// work, frees the library and loads it again. Freeing the last reference must
// unload it, whatever work was still pending, and the next load must be a
// fresh copy: no registration left over, no event to the old callback.
//
//   library_reload PATH_OF_LIBDC_DLL WORK_FOLDER
//
// Exit 0 when every case holds, 1 otherwise (each failure is named).
#include "dc_api.h"
#include "sim_control_api.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// Long enough for a dozen rounds of the library's state-file watch.
constexpr auto quiet_period = std::chrono::milliseconds(300);
// The mouse's return from a reset, still due when the library is freed.
constexpr int boot_delay_ms = 200;
constexpr std::uint16_t vendor_usage = 1;
constexpr std::uint16_t vendor_usage_page = 0xffa0;

std::atomic<int> events_seen{0};
std::atomic<std::uint32_t> last_code{0};

bool DC_CALL on_event(std::uint32_t code)
{
    last_code = code;
    ++events_seen;
    return true;
}

struct library {
    HMODULE module = nullptr;
    dc::fn_on_device_event on_device_event = nullptr;
    dc_sim::fn_control control = nullptr;
    dc_sim::fn_event event = nullptr;
    dc::fn_devices devices = nullptr;
    dc::fn_reset reset = nullptr;

    template <typename F> F entry(const char *name)
    {
        return reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(module, name)));
    }

    bool load(const std::wstring &path)
    {
        module = LoadLibraryW(path.c_str());
        if (!module)
            return false;
        on_device_event = entry<dc::fn_on_device_event>("dcOnDeviceEvent");
        control = entry<dc_sim::fn_control>("dcSimControl");
        event = entry<dc_sim::fn_event>("dcSimEvent");
        devices = entry<dc::fn_devices>("dcDevices");
        reset = entry<dc::fn_reset>("dcReset");
        return on_device_event && control && event && devices && reset;
    }
};

struct reload_case {
    const char *name;
    // Work the library is left with when it is freed.
    std::string config;
    bool reset_mouse;
};

// Sends the listed mouse to its bootloader: its leaving and coming back are
// events the library delivers later, on its own thread.
bool reset_mouse(library &lib)
{
    dc::device_filter filter{};
    filter.entries[0] = {vendor_usage, vendor_usage_page};
    static dc::device_list list;
    if (lib.devices(filter, list.bytes, sizeof list.bytes) != 0)
        return false;
    const auto *id = reinterpret_cast<const char16_t *>(list.bytes + dc::device_list_id_offset);
    const auto *sub_id = reinterpret_cast<const char16_t *>(list.bytes + dc::device_list_sub_id_offset);
    std::uint8_t result = 1;
    return lib.reset(id, sub_id, dc::product_code, dc::reset_mode{}, &result, 0) == 0;
}

int failures = 0;

void fail(const reload_case &c, const char *what)
{
    std::printf("FAIL %s: %s\n", c.name, what);
    ++failures;
}

void run(const reload_case &c, const std::wstring &path)
{
    library first;
    if (!first.load(path))
        return fail(c, "the library does not load");
    if (first.control(c.config.c_str()) != 0)
        return fail(c, "the library refuses the configuration");
    dc::event_callback callback = &on_event;
    if (first.on_device_event(&callback) != 0)
        return fail(c, "dcOnDeviceEvent refused the callback");
    const int before = events_seen;
    if (first.event(7) != 0 || events_seen != before + 1 || last_code != 7)
        return fail(c, "an event did not reach the callback");
    if (c.reset_mouse && !reset_mouse(first))
        return fail(c, "the mouse could not be reset");
    if (!FreeLibrary(first.module))
        return fail(c, "FreeLibrary failed");
    const int seen = events_seen;
    if (GetModuleHandleW(path.c_str()))
        fail(c, "still loaded once its last reference was freed");

    library second;
    if (!second.load(path))
        return fail(c, "the library does not load a second time");
    if (second.event(1) == 0)
        fail(c, "the reloaded library still has the first load's callback");
    std::this_thread::sleep_for(quiet_period);
    if (events_seen != seen)
        fail(c, "the old callback was called after the library was freed");
    FreeLibrary(second.module);
    std::printf("done %s\n", c.name);
}

std::wstring widen(const char *text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], size);
    return wide;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: library_reload PATH_OF_LIBDC_DLL WORK_FOLDER\n");
        return 2;
    }
    const std::wstring path = widen(argv[1]);
    const std::string state_file = std::string(argv[2]) + "\\reload-state";
    const reload_case cases[] = {
        {"callback thread idle", "", false},
        {"state file watched every 100 ms", "state=" + state_file, false},
        {"events still due", "boot_delay_ms=" + std::to_string(boot_delay_ms), true},
    };
    for (const reload_case &c : cases)
        run(c, path);
    return failures ? 1 : 0;
}
