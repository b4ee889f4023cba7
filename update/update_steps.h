// What the update's sequence tells about itself while it runs: the steps it
// enters, the device calls it makes, its waits and its notes. The progress
// estimate and the run's log listen; the sequence knows neither.
#pragma once

#include "update_report.h"

#include <QString>

// The update's waits, in milliseconds.
namespace update_waits {
// From this long on a wait reports its progress as it goes, and the log is
// written before it.
constexpr int long_wait_ms = 500;
// The mouse needs a moment to drop off the bus and come back as its bootloader.
constexpr int after_switch_ms = 1000;
// The bootloader can take up to about ten seconds to appear: two more tests
// after these pauses.
constexpr int before_second_test_ms = 2000;
constexpr int before_third_test_ms = 5000;
constexpr int presence_tests = 3;
// The most the bootloader wait can add after the first test.
constexpr int bootloader_worst_case_ms = 2 * before_second_test_ms + before_third_test_ms;
// The bootloader settles after an erase before it takes blocks.
constexpr int after_erase_ms = 1000;
// Paces the blocks so the bootloader's buffer keeps up.
constexpr int after_block_ms = 20;
// Lets the check's answer settle before the restart command.
constexpr int after_check_ms = 100;
// The restarted mouse needs this long before it can be addressed again.
constexpr int after_restart_ms = 14000;
} // namespace update_waits

class update_steps_observer {
public:
    virtual ~update_steps_observer() = default;

    // The mouse is about to be changed: by switching it to its bootloader
    // (via_switch) or, when it waits there already, by erasing it; the
    // transfer takes `blocks` blocks.
    virtual void route_chosen(bool via_switch, int blocks) { (void)via_switch, (void)blocks; }
    // A step starts (block: 1-based while writing, else 0).
    virtual void step(update_phase phase, int block) { (void)phase, (void)block; }
    // A device call of the steps came back.
    virtual void called() {}
    // The sequence starts to wait, is waiting (waited_ms of milliseconds;
    // long waits only), has waited.
    virtual void wait_starts(int milliseconds) { (void)milliseconds; }
    virtual void waiting(int milliseconds, int waited_ms) { (void)milliseconds, (void)waited_ms; }
    virtual void waited(int milliseconds) { (void)milliseconds; }
    // After the switch: the tests for the bootloader begin, and it answered.
    virtual void bootloader_search_started() {}
    virtual void bootloader_answered() {}
    // A line for support: what the sequence does or found, or a status text
    // as written.
    virtual void note(const QString &text) { (void)text; }
    // The run succeeded.
    virtual void succeeded() {}
};
