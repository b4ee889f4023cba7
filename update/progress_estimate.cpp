/*
 * Turns the steps of an update into a fraction and the seconds left. route_chosen must come first,
 * as it sums up the expected total; called and waited then add to the time done, while step and
 * waiting report through tell. Within one route the fraction does not fall, even when the total
 * changes.
 */
#include "progress_estimate.h"

#include <QtGlobal>

using namespace update_waits;

namespace {
// The identity stamp: a listing, three field writes and a read-back.
constexpr int expected_stamp_ms = 5 * progress_estimate::expected_call_ms;
// Short of success, the bar stops here.
constexpr double most_before_success = 0.999;
} // namespace

void progress_estimate::route_chosen(bool via_switch, int blocks)
{
    blocks_total = blocks;
    expected_done_ms = 0;
    shown_fraction = 0.0;
    expected_total_ms = expected_call_ms + after_erase_ms                      // erase
                        + qint64(blocks) * (expected_call_ms + after_block_ms) // transfer
                        + expected_call_ms + after_check_ms                    // check
                        + expected_call_ms + after_restart_ms                  // restart
                        + expected_stamp_ms;
    if (via_switch)
        expected_total_ms +=
            expected_call_ms + after_switch_ms + presence_tests * expected_call_ms + bootloader_worst_case_ms;
}

void progress_estimate::step(update_phase step_phase, int step_block)
{
    phase = step_phase;
    block = step_block;
    tell(0);
}

void progress_estimate::called()
{
    // A search's cost is also counted apart, so that bootloader_answered can tell how much of the
    // worst case was left over.
    expected_done_ms += expected_call_ms;
    if (searching)
        search_spent_ms += expected_call_ms;
}

void progress_estimate::waiting(int milliseconds, int waited_ms)
{
    // A wait under way is only shown, not added to the time done; waited does that. The bound
    // keeps a late wake-up from showing more than the wait's planned length.
    tell(qBound(0, waited_ms, milliseconds));
}

void progress_estimate::waited(int milliseconds)
{
    expected_done_ms += milliseconds;
    if (searching)
        search_spent_ms += milliseconds;
}

void progress_estimate::bootloader_search_started()
{
    searching = true;
    search_spent_ms = 0;
}

// If the worst case and its presence tests came to 5000 ms and the search spent 1200, the total
// drops by 3800. A search that spent more than allowed makes the total grow instead.
void progress_estimate::bootloader_answered()
{
    // What the search did not use comes off.
    expected_total_ms -= bootloader_worst_case_ms + presence_tests * expected_call_ms - search_spent_ms;
    searching = false;
}

void progress_estimate::succeeded()
{
    update_progress done;
    done.phase = update_phase::finished;
    done.fraction = 1.0;
    shown_fraction = 1.0;
    report(done);
}

void progress_estimate::tell(int extra_done_ms)
{
    if (expected_total_ms <= 0)
        return;
    // Steps that cost more than expected are cut off at the total, so seconds_left does not go
    // below 0.
    const qint64 done = qMin(expected_done_ms + extra_done_ms, expected_total_ms);
    update_progress progress;
    progress.phase = phase;
    progress.block = block;
    progress.block_count = phase == update_phase::writing ? blocks_total : 0;
    // Only success reaches 1; the estimate shrinking must not move it back.
    shown_fraction = qMax(shown_fraction, qMin(double(done) / double(expected_total_ms), most_before_success));
    progress.fraction = shown_fraction;
    progress.seconds_left = double(expected_total_ms - done) / 1000.0;
    report(progress);
}
