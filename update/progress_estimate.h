// How far an update is: every step's expected cost in milliseconds (its
// device call and its wait), summed up as the steps pass. The bootloader's
// worst case stays in the total until it answers.
#pragma once

#include "update_steps.h"

#include <functional>

class progress_estimate : public update_steps_observer {
public:
    // Expected cost of one library call: a HID report and its answer. Measured
    // on the simulated mouse (microseconds) and rounded up for a real bus;
    // small next to the waits, so a wrong guess moves the estimate little.
    static constexpr int expected_call_ms = 5;

    using report_function = std::function<void(const update_progress &)>;
    explicit progress_estimate(report_function report_to) : report(std::move(report_to)) {}

    void route_chosen(bool via_switch, int blocks) override;
    void step(update_phase phase, int block) override;
    void called() override;
    void waiting(int milliseconds, int waited_ms) override;
    void waited(int milliseconds) override;
    void bootloader_search_started() override;
    void bootloader_answered() override;
    void succeeded() override;

private:
    void tell(int extra_done_ms);

    report_function report;
    update_phase phase = update_phase::switching_to_bootloader;
    int block = 0;
    int blocks_total = 0;
    qint64 expected_total_ms = 0;
    qint64 expected_done_ms = 0;
    // While the bootloader is looked for: what the search has cost so far.
    bool searching = false;
    qint64 search_spent_ms = 0;
    double shown_fraction = 0.0;
};
