// One firmware update, from the image check to its outcome, free of widgets.
// The session builds a run from its fixed setup for each update and drops it
// afterwards: what belongs to one run (its phase, the mouse it switched, its
// log, its progress, its outcome) lives and dies with it, so nothing is reset
// by hand.
//
// The handler rule: the run watches its handler and checks it is still there
// before each call that follows a wait; a handler gone mid-run fails the run
// there ("no device library"), whatever a window's buttons allow.
#pragma once

#include "devices_handler.h"
#include "firmware_image.h"
#include "firmware_records.h"
#include "image_source.h"
#include "progress_estimate.h"
#include "run_log.h"
#include "update_report.h"
#include "update_wait.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

// What a run is built from; whoever starts it holds these and changes none of
// them while it lives.
struct run_setup {
    // May be null or unbound: the run then fails as a missing library.
    devices_handler *handler = nullptr;
    // The bytes to write and what reading them found; required.
    const loaded_image *image = nullptr;
    // The identity prefix and the version text stamped after the restart.
    QString deviceid;
    QString fversion;
    // Empty: the real waits.
    update_wait::wait_function wait;
    // Makes the GUID of a fresh identity; empty: the platform's.
    std::function<QString()> guid_maker;
    // Where a success is recorded (see firmware_records); an empty
    // record_file: the account's own file, read back with the system's.
    QString record_file;
    QStringList record_read_files;
    // Where the run leaves its log file (empty keeps none), and a further
    // file that receives the same lines (the command line's --log).
    QString log_folder;
    QString extra_log_file;
    // What the mouse carried when it was last looked at, for the log's
    // "mouse before the update" line; the run itself reads nothing extra, so
    // its calls stay those of the update.
    QString mouse_before;
    // The device calls of that look, for the recording (run_log's "look" lines).
    QStringList look_calls;
    // The identity that look read from the mouse (empty: none read). Its
    // records are set aside before the first change, so that a run which
    // does not finish leaves a mouse not known here.
    QString identity_before;
    // That look found one mouse but could not read its identity: the run
    // reads it once, before its first change (a call that changes nothing),
    // so that it can be set aside too.
    bool identity_unread = false;
    // Whether the run holds off sleep and shutdown while the mouse is written.
    bool inhibit_sleep = false;
};

// What a run tells the one who started it, as it goes; any may be left empty.
struct run_events {
    std::function<void(const user_text &text)> status_text_changed;
    // From here until the outcome the user must not start or close anything.
    std::function<void()> device_phase_started;
    // Right before the run's first call that changes the mouse (the switch
    // to its bootloader, or the erase of one found there); nothing has been
    // changed yet. The receiver may call stop_before_change.
    std::function<void()> about_to_change_device;
    std::function<void(const update_progress &progress)> progress_changed;
};

class update_run {
public:
    update_run(const run_setup &setup, run_events events);
    ~update_run();
    update_run(const update_run &) = delete;
    update_run &operator=(const update_run &) = delete;

    // The whole update, once; ends with the outcome whether or not the
    // device phase was reached.
    update_outcome run();
    // Ends the run before its first change of the mouse, with outcome
    // `stopped`, when called from about_to_change_device. Once the mouse is
    // being changed nothing stops the run.
    void stop_before_change() { stop_requested = true; }
    // A line of the front end's in the run's log.
    void note_aside(const QString &text) { note(text); }

    // The mice the run's listing found.
    int device_count() const { return count; }
    // The last progress told, if any.
    const update_progress *last_progress() const { return has_progress ? &progress : nullptr; }
    // The run's log file, empty when none is kept.
    QString log_file() const { return log.file_path(); }
    // The identity the run stamped and read back; empty when it did not.
    QString stamped() const { return stamped_identity; }

    // The steps run() takes, in its order, each false with `failed` filled
    // in; a step may also be run alone on a fresh run against a mouse in the
    // state it expects.
    struct failure {
        outcome_kind kind = outcome_kind::device_failed;
        QString text;
        user_text reason;
        user_text next_step = user_text(); // empty: the usual one for the kind and the phase reached
    };
    bool write_blocks(failure &failed);
    bool stamp_identity(failure &failed);

    // "dcEraseRom returned 99", "dcBornRom is missing from the device library",
    // in both forms: the call's name stays as the library exports it.
    static user_text describe_call(const device_call &record);

private:
    bool run_device_phase(failure &failed);
    bool choose_route(const device_reply<dc::device_list> &listing, bool &via_switch, failure &failed);
    bool may_change_device(failure &failed);
    bool switch_to_bootloader(const dc::device_list &list, failure &failed);
    bool wait_for_bootloader(failure &failed);
    bool erase(failure &failed);
    bool transfer_blocks(user_text &reason);
    bool check(failure &failed);
    bool restart(failure &failed);
    bool stamp(user_text &reason);
    // The handler, or null with `reason` saying it is gone.
    devices_handler *device(user_text &reason) const;
    update_outcome finish(const failure *failed);
    user_text next_step_for(const failure &failed) const;
    void keep_record();
    void set_aside_record();
    firmware_records records() const;

    // What the steps tell their observers.
    void step(update_phase phase, int block = 0);
    const device_call &call(const device_call &made);
    void pause(int milliseconds);
    void note(const QString &text);
    void set_status(const QString &text);
    std::array<update_steps_observer *, 2> observers() { return {&estimate, &log}; }

    const run_setup setup;
    const loaded_image &image;
    const run_events events;
    const update_wait::wait_function wait;
    QPointer<devices_handler> handler;
    const char16_t *const boot_id = dc::boot_device_id;

    int count = 0;
    bool stop_requested = false;
    // A call that changes the mouse was made in this run.
    bool change_started = false;
    // The texts of the mouse this run switched to its bootloader; empty when
    // it found one there already. Only that mouse is stamped after the restart.
    QString switched_id;
    QString switched_sub_id;
    bool other_mouse_listed = false;
    int listed_after_restart = -1;
    // The identity the stamp wrote; empty until then.
    QString stamped_identity;
    // The identity set aside before the first change: identity_before, or
    // the one the run read itself.
    QString marked_identity;
    // Why the record of marked_identity could not be set aside; empty when it was.
    QString set_aside_problem;
    bool recorded = false;
    QString record_problem;
    // The phase the run reached, for the next step after a failure.
    update_phase current_phase = update_phase::switching_to_bootloader;
    update_progress progress;
    bool has_progress = false;
    run_log log;
    progress_estimate estimate;
};
