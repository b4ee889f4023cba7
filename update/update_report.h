// What the update tells its front ends besides the status line: where it is,
// how far, how long still, and how it ended and why.
#pragma once

#include "user_text.h"

#include <QMetaType>
#include <QString>

enum class update_phase {
    switching_to_bootloader,
    waiting_for_bootloader,
    erasing,
    writing,
    checking,
    restarting,
    stamping_identity,
    finished,
};

struct update_progress {
    update_phase phase = update_phase::switching_to_bootloader;
    // 1-based block being written and the number of blocks; 0 outside the transfer.
    int block = 0;
    int block_count = 0;
    // Share of the whole update's expected time that is behind us: 0..1,
    // never going down, 1 only after success.
    double fraction = 0.0;
    double seconds_left = 0.0;
};

// Coarse classes of outcome; the command line maps them to exit codes.
enum class outcome_kind {
    success,
    image_refused,   // missing, unreadable, damaged or for another product
    library_missing, // no device library, or one that lacks an entry point the update calls
    no_device,
    several_devices,
    device_failed, // the mouse was being worked on and a step failed
    stopped,       // asked to stop before the mouse was changed; nothing was written
};

struct update_outcome {
    outcome_kind kind = outcome_kind::success;
    // What the status line shows at the end.
    user_text status;
    // Why, for support: the step, the call and its result.
    user_text reason;
    // What the user does now, in a short sentence; empty after success.
    user_text next_step;
    // Whether a call that changes the mouse was made: a failing mouse may
    // have been changed before it failed.
    bool mouse_changed = false;
    // Why the run's log file stops short of the run's end (a write failed,
    // e.g. on a full disk); empty when it is whole or none was kept.
    QString log_cut;
    // Whether this run's record of what it wrote was kept (only a whole
    // update makes one), and why not when that matters: a successful run
    // not recorded, or an earlier record that could not be set aside.
    bool recorded = false;
    QString record_problem;
    bool succeeded() const { return kind == outcome_kind::success; }
};

// "Writing block 7 of 33", "Checking the ROM", …: as written, for logs and
// machine-readable output.
QString phase_text(const update_progress &progress);
// The same in the user's language, for people.
QString shown_phase_text(const update_progress &progress);
// "Writing block 7 of 33, 12 s left", in the user's language.
QString progress_text(const update_progress &progress);
// The last progress of a run that has ended: "Stopped at writing block 7 of
// 33", "Finished"; no time left is promised any more.
QString ended_progress_text(const update_progress &last);
// What people are asked while the mouse is being changed, in their language.
QString keep_plugged_in_text();
// A status text of the update (it reports and logs them as written) in the
// user's language, for the status line and the command line's human output.
QString shown_status(const QString &status_text);
// Stable lower-case names for machine-readable output: "writing", "restarting", …
const char *phase_name(update_phase phase);
const char *outcome_name(outcome_kind kind);

Q_DECLARE_METATYPE(update_progress)
Q_DECLARE_METATYPE(update_outcome)
