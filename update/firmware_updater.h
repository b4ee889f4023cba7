// The firmware update behind the UPDATE button, free of widgets: the window,
// the command line and the tests drive it and learn through signals what to
// show.
//
// The handler rule: the handler can only go away through the window's close
// slot, which stays disabled for the whole device phase, so a run checks it
// once at its start and uses it unchecked after that. The public steps that
// can be called on their own (write_rom_blocks, stamp_identity) check it.
#pragma once

#include "devices_handler.h"
#include "firmware_image.h"
#include "firmware_records.h"
#include "image_source.h"
#include "progress_estimate.h"
#include "run_log.h"
#include "update_report.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class firmware_updater : public QObject {
    Q_OBJECT

public:
    // Called during a long wait with the milliseconds waited so far.
    using tick_function = std::function<void(int waited_ms)>;
    // Every pause of the update goes through this. A wait of
    // tick_threshold_ms or more must call `tick` at least every
    // tick_interval_ms of it, so that progress keeps moving.
    using wait_function = std::function<void(int milliseconds, const tick_function &tick)>;
    using plain_wait_function = std::function<void(int milliseconds)>;

    static constexpr int tick_interval_ms = 80;
    static constexpr int tick_threshold_ms = update_waits::long_wait_ms;

    explicit firmware_updater(QObject *parent = nullptr, const QString &image_path = image_source::default_path());
    ~firmware_updater() override;

    void set_handler(devices_handler *device_handler) { handler = device_handler; }
    void set_identity_settings(const QString &id_prefix, const QString &version);
    // Tests record the waits instead of sleeping.
    void set_wait(wait_function wait_with_ticks) { wait = std::move(wait_with_ticks); }
    void set_wait(plain_wait_function plain_wait);
    // The real waits: they keep processing events and tick as they go.
    static wait_function real_wait();
    // Where each run leaves its log file; empty keeps no log.
    void set_log_folder(const QString &folder) { log_folder = folder; }
    // A further file that receives the same lines (the command line's --log).
    void set_extra_log_file(const QString &file_path) { extra_log_file = file_path; }
    // What the mouse carried when it was last looked at, for the log's
    // "mouse before the update" line; the run itself reads nothing extra, so
    // its calls stay those of the update.
    void set_mouse_before(const QString &description) { mouse_before = description; }
    // The identity that look read from the mouse (empty: none read). Its
    // records are set aside before the first change, so that a run which
    // does not finish leaves a mouse not known here.
    void set_identity_before(const QString &identity) { identity_before = identity; }
    // Where a successful run records what it wrote (see firmware_records);
    // an empty write_file: the account's own file, read back with the system's.
    void set_record_files(const QString &write_file, const QStringList &read_files);
    // The store those files make (the default one until they are set).
    firmware_records records() const;
    // Whether a run holds off sleep and shutdown while the mouse is written.
    void set_inhibit_sleep(bool inhibit) { inhibit_sleep = inhibit; }
    // Another image than update.bin beside the program.
    void set_image_path(const QString &image_path) { path = image_path; }
    QString image_path() const { return path; }

    // true (the window): every run reads the file again at its start and
    // writes what it holds then. false (the command line): a run writes the
    // bytes of the last load_update_image, the ones that were shown and
    // confirmed; it loads only when nothing was loaded yet.
    void set_image_reload(bool reload) { reload_image = reload; }

    // Reads the image file again: the version label follows, or the status
    // line says why it could not be read (the last bytes then stay).
    bool load_update_image();
    // What the last load found.
    const loaded_image &loaded() const { return image; }
    // The whole update; ends with finished whether or not the device phase
    // was reached.
    void run_update();
    // Ends the run before its first change of the mouse, with outcome
    // `stopped`, when called from a slot of about_to_change_device. Once the
    // mouse is being changed nothing stops the run.
    void stop_before_change() { stop_requested = true; }
    bool write_rom_blocks(devices_handler *device);
    bool stamp_identity();
    static QString make_guid_text();
    // "dcEraseRom returned 99", "dcBornRom is missing from the device library",
    // in both forms: the call's name stays as the library exports it.
    static user_text describe_call(const device_call &record);
    // Tests make GUID creation fail; empty restores the platform's.
    void set_guid_maker(std::function<QString()> maker) { guid_maker = std::move(maker); }

    bool is_running() const { return running; }
    int device_count() const { return count; }
    const image::area &update_image() const { return image.area; }
    const update_outcome &last_outcome() const { return outcome; }
    // The log file of the last run, empty when none was kept.
    QString last_log_file() const { return log.file_path(); }

signals:
    void status_text_changed(const user_text &text);
    void version_label_changed(const QString &label);
    // From here until the outcome the user must not start or close anything.
    void device_phase_started();
    // Right before the run's first call that changes the mouse (the switch to
    // its bootloader, or the erase of one found there); nothing has been
    // changed yet. A slot may call stop_before_change.
    void about_to_change_device();
    void progress_changed(const update_progress &progress);
    void finished(const update_outcome &outcome);

private:
    struct failure {
        outcome_kind kind;
        QString text;
        user_text reason;
        user_text next_step = user_text(); // empty: the usual one for the kind and the phase reached
    };

    // The steps, in their order; each false with `failed` filled in.
    bool run_device_phase(devices_handler &device, failure &failed);
    bool choose_route(devices_handler &device, const device_reply<dc::device_list> &listing, bool &via_switch,
                      failure &failed);
    bool may_change_device(failure &failed);
    bool switch_to_bootloader(devices_handler &device, const dc::device_list &list, failure &failed);
    bool wait_for_bootloader(devices_handler &device, failure &failed);
    bool erase(devices_handler &device, failure &failed);
    bool write_blocks(devices_handler &device, failure &failed);
    bool transfer_blocks(devices_handler &device, user_text *reason);
    bool check(devices_handler &device, failure &failed);
    bool restart(devices_handler &device, failure &failed);
    bool stamp_restarted(failure &failed);
    bool stamp(user_text *reason);
    void finish(const failure *failed);
    user_text next_step_for(const failure &failed) const;
    void keep_record();
    void set_aside_record();

    // What the steps tell their observers.
    void step(update_phase phase, int block = 0);
    const device_call &call(const device_call &made);
    void pause(int milliseconds);
    void note(const QString &text);
    void set_status(const QString &text);
    std::array<update_steps_observer *, 2> observers() { return {&estimate, &log}; }

    QPointer<devices_handler> handler;
    QString path;
    QString deviceid;
    QString fversion;
    QString log_folder;
    QString extra_log_file;
    QString mouse_before;
    QString identity_before;
    // Why the record of identity_before could not be set aside; empty when it was.
    QString set_aside_problem;
    bool recorded = false;
    QString record_problem;
    QString record_file;
    QStringList record_read_files;
    // The identity the last successful stamp wrote; empty until then.
    QString stamped_identity;
    wait_function wait;
    std::function<QString()> guid_maker;
    loaded_image image;
    int count = 0;
    const char16_t *boot_id = dc::boot_device_id;
    bool running = false;
    bool inhibit_sleep = false;
    bool reload_image = true;
    bool image_loaded = false;
    bool stop_requested = false;
    // A call that changes the mouse was made in this run.
    bool change_started = false;
    // The texts of the mouse this run switched to its bootloader; empty when
    // it found one there already. Only that mouse is stamped after the restart.
    QString switched_id;
    QString switched_sub_id;
    bool other_mouse_listed = false;
    int listed_after_restart = -1;
    update_outcome outcome;

    // The phase the run reached, for the next step after a failure.
    update_phase current_phase = update_phase::switching_to_bootloader;
    run_log log;
    progress_estimate estimate;
};
