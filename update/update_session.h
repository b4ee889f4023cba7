// The one front door to the engine: the window and the command line build a
// session and render what it reports; neither calls the device.
//
// Each front end makes its device handler and hands it over (set_handler);
// the session owns the built-in identity settings, the log policy, the sleep
// lock (through the run) and the one-copy guard, and offers:
// - check_library(): whether the device library can carry an update, before
//   any device call;
// - inspect_mouse() / inspect_image(): what is plugged in and what would be
//   written, changing nothing;
// - start_update(): the whole update, as a run built from what the session
//   holds (update_run); it returns once finished(outcome) was emitted (its
//   waits keep the event loop running meanwhile). While the run lives the
//   session refuses a second start and any change of what the run uses;
// - presence: with watch_presence(true) it inspects again when the library
//   reports plugging or unplugging, after every update and after the machine
//   wakes, and reports each inspection through mouse_inspected.
#pragma once

#include "firmware_image.h"
#include "identity_settings.h"
#include "image_source.h"
#include "inspection.h"
#include "library_check.h"
#include "single_instance.h"
#include "update_report.h"
#include "update_wait.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class devices_handler;
class firmware_records;
class presence_watch;
class update_run;
class resume_watch;

// What tests and benchmarks replace; as it comes, the session works as the
// window and the command line need it.
struct session_options {
    using tick_function = update_wait::tick_function;
    using wait_function = update_wait::wait_function;
    using plain_wait_function = update_wait::plain_wait_function;

    // Every pause of the update and of flash --wait goes through this
    // (see update_wait); empty: the real waits.
    wait_function wait;
    // Where the device library is looked for (the one-copy name and the
    // library check, before a handler is handed); empty: beside the program.
    QString library_path;
    // A log file per run in this folder; empty keeps none.
    QString log_folder = default_log_folder();
    // Where successful updates are recorded and looked up (firmware_records);
    // empty: the account's own file and the system's.
    QString record_file;
    QStringList record_read_files;
    // Makes the GUID of a fresh identity; empty: the platform's.
    std::function<QString()> guid_maker;
    // A further file that receives the lines of each run's log (--log).
    QString extra_log_file;
    // true (the window): every update reads the file again at its start.
    // false (the command line): it writes the bytes of the last load, the
    // ones that were shown and confirmed.
    bool image_reload = true;
    // Stand-ins for the one-copy guard: the claim, and the question to the
    // copy that holds it; empty: the guard's own.
    std::function<instance_claim(QString *why)> claim;
    std::function<running_copy(instance_question question)> ask;

    // The usual options with other waits (a plain one ticks nothing).
    static session_options with_wait(plain_wait_function plain_wait);
    static session_options with_wait(wait_function wait_with_ticks);
    static QString default_log_folder();
};

class update_session : public QObject {
    Q_OBJECT

public:
    using tick_function = session_options::tick_function;
    using wait_function = session_options::wait_function;

    explicit update_session(QObject *parent = nullptr);
    ~update_session() override;

    // Before the claim and the first look: the seams all at once. Refused
    // (false), like every other change below, while a run lives.
    bool set_options(const session_options &options);
    // A pause through the options' wait (flash --wait's retries).
    void pause(int milliseconds);

    // The one copy of the tool that may work on the mouse; the claim lasts
    // until the session is destroyed.
    instance_claim claim_instance(instance_role role, QString *why = nullptr);
    // After set_handler: the claim's name was judged on the library file
    // before it was loaded; judged on the library loaded, a claim made under
    // VYRN_INSTANCE_NAME moves to the machine-wide name unless it is the
    // simulation. Anything but claimed: this copy must not work on the mouse.
    instance_claim confirm_claim(QString *why = nullptr);
    // After other_copy_running: what holds the claim; with bring_to_front a
    // window of the same user comes to the front.
    // With instance_question::report, a copy of the same account (or root)
    // says what it is doing (copy_report.h), and no device call is made here.
    running_copy ask_running_copy(instance_question question) const;

    // The built-in identity prefix and version text; false when the program
    // carries none.
    bool read_settings();
    const identity_settings &settings() const { return identity; }

    // The front end's handler, made by it from library_path() and kept by
    // it until after the session's last call; the session uses it, never
    // deletes it, and sees when it is gone.
    bool set_handler(devices_handler *handler);
    QString library_path() const;

    bool set_image_path(const QString &path);
    QString image_path() const;
    static QString default_image_path();

    library_check check_library();
    // Where each run leaves its log, and the files of what this computer
    // wrote (the account's own first), for a report.
    QString log_folder() const { return options.log_folder; }
    QStringList record_files() const;
    // Reads the image a run writes again (the version label follows, or the
    // status line says why it could not be read); the last mouse report is
    // compared with it again. While a run lives its image stays.
    bool load_update_image();
    // What that load found: the bytes, the file's size, why it is refused.
    const loaded_image &image() const;
    // A look at the file as it is now: reads it, keeps nothing for a run and
    // tells no window; what the mouse holds is compared with it from now on.
    image_report inspect_image();
    // Device calls that change nothing; never during an update (then the
    // last report comes back).
    mouse_report inspect_mouse();
    const mouse_report &last_mouse_report() const { return last_report; }
    // What this copy's records say the mouse of `report` holds, and whether
    // that is the image last loaded or looked at: a report another copy
    // gave, or one made before the image was looked at again, is judged here.
    void judge(mouse_report &report) const;

    // flash --if-needed: when `before` says the mouse holds the image last
    // loaded, the outcome of the update that is not needed (it writes
    // nothing); otherwise none.
    std::optional<update_outcome> outcome_if_not_needed(const mouse_report &before) const;

    // Nothing happens while a run lives.
    void start_update();
    // From a slot of about_to_change_device: the update ends there, before
    // its first change of the mouse, with outcome `stopped`.
    void stop_before_change();
    // A line of the front end's in the running update's log; none without a run.
    void note_in_log(const QString &text);
    bool is_running() const { return run != nullptr; }
    const update_outcome &last_outcome() const { return outcome; }
    // The log file of the last run, empty when none was kept.
    // While a run lives, its own log (so that its status lines can name it).
    QString last_log_file() const;
    // The mice the last run's listing found.
    int device_count() const { return count; }

    // Presence on or off (the window: while shown; status --watch: always).
    void watch_presence(bool on);
    // Inspections made so far (for the tests' and the benchmark's counts).
    int inspections_made() const { return inspections; }

signals:
    void status_text_changed(const user_text &text);
    void version_label_changed(const QString &label);
    // From here until finished the user must not start or close anything.
    void device_phase_started();
    // Right before the update's first call that changes the mouse.
    void about_to_change_device();
    void progress_changed(const update_progress &progress);
    void finished(const update_outcome &outcome);
    // After every inspection, whoever asked for it.
    void mouse_inspected(const mouse_report &report);
    // A second window of the same user started: show this one.
    void bring_to_front_requested();

private:
    // Whether VYRN_INSTANCE_NAME may choose the guard's name: only with the
    // simulated library beside the program (read without loading it).
    bool name_setting_applies() const;
    // The library file name_setting_applies() last read (its path, size and
    // times), and what it found.
    mutable QString name_rule_library;
    mutable bool name_rule_simulated = false;
    void on_device_event();
    void inspect_for_presence();
    // Whether what the mouse holds is the image last loaded or looked at.
    void compare_with_image(mouse_report &report) const;
    void look_up_firmware(mouse_report &report) const;
    // The image the mouse is compared with: the last one looked at, else
    // the one a run writes.
    const loaded_image &compared_image() const { return looked_at ? *looked_at : loaded; }
    void read_image_file();
    firmware_records records() const;

    // First, so that it is released last: after the library is unloaded.
    std::unique_ptr<single_instance> guard;
    instance_role guard_role = instance_role::window;
    // The guard was claimed under VYRN_INSTANCE_NAME's name.
    bool guard_named = false;
    presence_watch *presence;
    resume_watch *resume = nullptr;
    QPointer<devices_handler> handler;
    session_options options;
    identity_settings identity;
    bool settings_read = false;
    QString image_file = image_source::default_path();
    // What a run writes: read at each start (reload), or the bytes of the
    // last load, the ones that were shown and confirmed.
    loaded_image loaded;
    bool image_loaded = false;
    // A look at the file since, when it was read again (inspect_image).
    std::unique_ptr<loaded_image> looked_at;
    mouse_report last_report;
    // The device calls of the last look, as the recording writes them.
    QStringList last_look_calls;
    // Whether last_report was taken after the last run; if not, the identity
    // that run stamped is the mouse's newest.
    bool inspected_since_run = true;
    QString run_identity;
    int inspections = 0;
    // Lives from start_update until its outcome.
    std::unique_ptr<update_run> run;
    update_outcome outcome;
    QString log_file;
    int count = 0;
};
