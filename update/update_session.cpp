/*
 * Drives one mouse update from the first look at the device to its recorded outcome. A look lists
 * the devices, reads the identity, judges it against the records and the image, and leaves the
 * result in last_report, from which the next run's setup is filled. The non-null run pointer is
 * the lock: while it is set, a second start returns at once, setters refuse and looks return the
 * stored report. Claim first, then hand over the handler, then confirm the claim, because the
 * loaded library can change which one-copy name applies. Presence events lead back into the same
 * look.
 */
#include "update_session.h"

#include "copy_report.h"
#include "delay.h"
#include "devices_handler.h"
#include "firmware_records.h"
#include "identity_stamp.h"
#include "image_source.h"
#include "library_mark.h"
#include "presence_watch.h"
#include "resume_watch.h"
#include "update_log.h"
#include "update_run.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>

Q_DECLARE_LOGGING_CATEGORY(lc_update)

namespace {
// The last look at the mouse, for the run's log: support wants to know what
// it carried before it was written.
QString describe_for_log(const mouse_report &report, bool inspected)
{
    // The caller passes this flag because a report that was never filled in cannot be told from a
    // real one by its state.
    if (!inspected)
        return QStringLiteral("not looked at before this run");
    switch (report.state) {
    case mouse_state::normal:
        if (!report.identity_read)
            return QStringLiteral("one mouse, not read (%1)").arg(report.read_problem.written());
        return QStringLiteral("identity \"%1\", version \"%2\", %3")
            .arg(report.identity, report.version,
                 report.firmware.known ? QStringLiteral("firmware \"%1\" written here").arg(report.firmware.version)
                                       : QStringLiteral("firmware not known to this computer"));
    case mouse_state::bootloader:
        return QStringLiteral("waiting in its bootloader");
    case mouse_state::several:
        return report.bootloader ? QStringLiteral("%1 mouse listed and a bootloader answering").arg(report.listed)
                                 : QStringLiteral("%1 mice listed").arg(report.listed);
    case mouse_state::absent:
        return QStringLiteral("none found");
    case mouse_state::library_missing:
        return QStringLiteral("not looked at: no usable device library");
    }
    // Reached only when the state matches no case above; the log line then carries an empty
    // description.
    return QString();
}
} // namespace

update_session::update_session(QObject *parent) : QObject(parent), presence(new presence_watch(this))
{
    // Registered so that these types can be carried as arguments of queued signal connections,
    // which look them up by name at run time.
    qRegisterMetaType<mouse_report>();
    qRegisterMetaType<update_progress>();
    qRegisterMetaType<update_outcome>();
    connect(presence, &presence_watch::due, this, &update_session::inspect_for_presence);
}

// Defined here and not in the header, because destroying the unique_ptr to update_run needs the
// complete type, which the header only forward-declares.
update_session::~update_session() = default;

session_options session_options::with_wait(plain_wait_function plain_wait)
{
    session_options options;
    // The tick function is dropped, so a caller's per-tick work does not happen under a plain
    // wait.
    options.wait = [plain_wait](int milliseconds, const tick_function &) { plain_wait(milliseconds); };
    return options;
}

session_options session_options::with_wait(wait_function wait_with_ticks)
{
    session_options options;
    options.wait = std::move(wait_with_ticks);
    return options;
}

QString session_options::default_log_folder()
{
    return update_log::default_folder();
}

bool update_session::set_options(const session_options &chosen)
{
    if (run)
        return false;
    options = chosen;
    return true;
}

void update_session::pause(int milliseconds)
{
    // The wait is called with an empty tick function, so a replacement must test it before calling
    // it.
    if (options.wait)
        options.wait(milliseconds, {});
    else
        delay_ms(milliseconds);
}

// True also when the variable is empty, as there is then no name to judge. guard_named is
// therefore set for ordinary claims too, and confirm_claim() leaves those alone because this
// answer stays true.
bool update_session::name_setting_applies() const
{
    if (qEnvironmentVariableIsEmpty(single_instance::name_variable))
        return true;
    // Only copies that cannot write a real mouse may keep apart by name; with
    // any other library (or none yet) the machine-wide name holds. Once a
    // library is loaded, it is what decides: the file may have been replaced
    // since it was read.
    if (handler)
        return handler->is_simulated();
    // Read again only when the file changed: flash --wait claims again every
    // half second, and the file may be swapped meanwhile.
    const QString path = library_path();
    const QFileInfo file(path);
    // Path, size and both times form the key of the cached answer. The metadata time catches a
    // file swapped for one of equal size and modification time. A missing file gives a steady text
    // as well, so its later appearance is noticed.
    const QString seen = QStringLiteral("%1 %2 %3 %4")
                             .arg(path)
                             .arg(file.size())
                             .arg(file.lastModified().toMSecsSinceEpoch())
                             .arg(file.metadataChangeTime().toMSecsSinceEpoch());
    if (seen != name_rule_library) {
        name_rule_library = seen;
        name_rule_simulated = library_file_is_simulated(path);
        // Logged inside the changed-file branch, so repeated claims on the same file do not repeat
        // the line.
        if (!name_rule_simulated)
            qCDebug(lc_update) << single_instance::name_variable
                               << "is not used: the device library is not the simulated one, so the machine-wide "
                                  "one-copy name holds";
    }
    return name_rule_simulated;
}

instance_claim update_session::claim_instance(instance_role role, QString *why)
{
    if (options.claim)
        return options.claim(why);
    // Asking again while the guard is held succeeds without a new claim; the role passed this time
    // is ignored.
    if (guard)
        return instance_claim::claimed;
    // Judged once, before the claim, and kept in guard_named: handing over a handler later can
    // change the answer, and confirm_claim() must know which rule this claim was made under.
    const bool named = name_setting_applies();
    auto made = std::make_unique<single_instance>(role);
    made->set_name_setting_honoured(named);
    // Called later, when another copy asks, so it reads the session's state at that moment. It
    // captures this, which holds because the session owns the guard.
    made->set_report([this] {
        copy_report report;
        report.updating = is_running();
        report.mouse_seen = inspections > 0;
        report.mouse = last_report;
        // The pointer belongs to the run and may be null before the first progress, so the value
        // is copied into the report before encoding.
        const update_progress *progress = run ? run->last_progress() : nullptr;
        report.has_progress = report.updating && progress;
        if (progress)
            report.progress = *progress;
        return encode_copy_report(report);
    });
    const instance_claim claim = made->claim(why);
    if (claim == instance_claim::claimed) {
        // The one before it, if any, only now.
        guard = std::move(made);
        guard_role = role;
        guard_named = named;
        connect(guard.get(), &single_instance::bring_to_front_requested, this,
                &update_session::bring_to_front_requested);
    }
    return claim;
}

instance_claim update_session::confirm_claim(QString *why)
{
    // Claimed here means that nothing has to move, which includes the case of no guard at all.
    // Call claim_instance() first; this answer alone does not show that a name is held.
    if (options.claim || !guard || !guard_named || name_setting_applies())
        return instance_claim::claimed;
    qCDebug(lc_update) << "the device library loaded is not the simulated one: the claim moves to the machine-wide "
                          "one-copy name";
    // Moving the guard out leaves the member null, without which claim_instance() would return
    // early with claimed. The old claim lives on in the local until the new one is decided, so
    // there is no moment in between when this copy holds neither.
    std::unique_ptr<single_instance> named = std::move(guard);
    const instance_claim claim = claim_instance(guard_role, why);
    // Without the machine-wide name this copy may not work on the mouse, and
    // keeps no name of its own either.
    named.reset();
    return claim;
}

running_copy update_session::ask_running_copy(instance_question question) const
{
    if (options.ask)
        return options.ask(question);
    single_instance asker(instance_role::command_line);
    // The asker must follow the same naming rule as a claim, or it would put its question to a
    // different name than the one the running copy holds.
    asker.set_name_setting_honoured(name_setting_applies());
    return asker.ask_running_copy(question);
}

bool update_session::read_settings()
{
    // Only success is remembered; after a failure the next call tries again.
    if (!settings_read) {
        settings_read = read_identity_settings(identity);
    }
    return settings_read;
}

bool update_session::set_handler(devices_handler *device_handler)
{
    if (run)
        return false;
    // Null is accepted: library_path() then falls back to the options, and name_setting_applies()
    // to reading the file.
    handler = device_handler;
    if (device_handler)
        connect(device_handler, &devices_handler::device_event, this, &update_session::on_device_event);
    return true;
}

QString update_session::library_path() const
{
    if (handler)
        return handler->library_path();
    return options.library_path.isEmpty() ? devices_handler::default_library_path() : options.library_path;
}

bool update_session::set_image_path(const QString &path)
{
    if (run)
        return false;
    // Only the path changes. The bytes in loaded stay those of the former file until the next
    // read, so with image_reload off, call load_update_image() before starting an update.
    image_file = path;
    return true;
}

QString update_session::image_path() const
{
    return image_file;
}

QString update_session::default_image_path()
{
    return image_source::default_path();
}

void update_session::stop_before_change()
{
    if (run)
        run->stop_before_change();
}

void update_session::note_in_log(const QString &text)
{
    if (run)
        run->note_aside(text);
}

library_check update_session::check_library()
{
    // The leading :: picks the free function; without it the name would resolve to this member.
    return ::check_library(handler, library_path());
}

void update_session::read_image_file()
{
    // Set even when the read fails. With image_reload off, a start after a failed load therefore
    // does not read the file again and goes on with the refused result.
    image_loaded = true;
    loaded_image fresh = image_source::load(image_file);
    // A file that cannot be read leaves the last image's bytes in place.
    if (!fresh.was_read())
        fresh.area = loaded.area;
    loaded = std::move(fresh);
    if (loaded.was_read())
        emit version_label_changed(image::version_label(image::version_text(loaded.area)));
    else
        emit status_text_changed(loaded.status);
}

bool update_session::load_update_image()
{
    // The run holds a pointer to loaded, so the image must not be replaced under it; the answer
    // describes the image in use.
    if (run)
        return loaded.writable();
    read_image_file();
    // Dropped before comparing, since compared_image() prefers an earlier look over the image just
    // loaded. The stored report is judged again without a mouse_inspected signal.
    looked_at.reset();
    compare_with_image(last_report);
    return loaded.writable();
}

void update_session::compare_with_image(mouse_report &report) const
{
    // The ROM's own bytes: a length and a CRC-32 are easily matched by another ROM.
    const loaded_image &compared = compared_image();
    // An image that may not be written gives an empty digest, and the isEmpty() test below then
    // keeps up_to_date false, even against a record whose digest is empty too.
    const QString rom = compared.writable() ? image::rom_sha256(compared.area) : QString();
    report.up_to_date =
        !report.being_written && report.firmware.known && !rom.isEmpty() && report.firmware.rom_sha256 == rom;
}

void update_session::look_up_firmware(mouse_report &report) const
{
    // Cleared first, so facts in a report from another copy, or from an earlier judgement, do not
    // survive when no record is found here.
    report.firmware = firmware_facts();
    if (report.state != mouse_state::normal || !report.identity_read)
        return;
    const record_lookup found = records().find(report.identity);
    report.firmware.records_problem = found.problem;
    if (!found.record)
        return;
    const firmware_record &written = *found.record;
    // Noted before the early return: an interrupted write is reported as unfinished while its
    // version and digests are left out.
    report.firmware.unfinished = written.unfinished;
    // Records from before the ROM's digest was kept cannot tell two ROMs apart.
    if (written.unfinished || written.rom_sha256.isEmpty())
        return;
    report.firmware.known = true;
    report.firmware.version = written.version;
    report.firmware.rom_length = written.rom_length;
    report.firmware.check_value = written.check_value;
    report.firmware.sha256 = written.sha256;
    report.firmware.rom_sha256 = written.rom_sha256;
    report.firmware.written_at = written.written_at;
    report.firmware.tool_version = written.tool_version;
}

void update_session::judge(mouse_report &report) const
{
    // The lookup must come first, because the comparison reads the firmware facts it fills in.
    look_up_firmware(report);
    compare_with_image(report);
}

const loaded_image &update_session::image() const
{
    return loaded;
}

image_report update_session::inspect_image()
{
    // Kept apart from loaded, so the bytes a run would write do not change. Comparisons use this
    // look until load_update_image() or the end of a run discards it.
    looked_at = std::make_unique<loaded_image>(image_source::load(image_path()));
    const loaded_image &compared = *looked_at;
    image_report report;
    report.path = image_path();
    report.writable = compared.writable();
    report.problem = compared.refusal;
    const QFileInfo file(report.path);
    report.is_file = file.isFile();
    if (!report.is_file)
        return report;
    report.size = file.size();
    // A file that could not be read has no fields to tell.
    if (!compared.was_read())
        return report;
    const image::area &area = compared.area;
    // Tells whether the file itself covers a field, so that bytes past its end are not reported as
    // content. A 3-byte file fails reaches(0, 4) and gets no product code; a 4-byte file passes.
    // The sum is done in 64 bits to match the file size.
    const auto reaches = [&report](int offset, int length) { return report.size >= qint64(offset) + length; };
    if (reaches(0, 4))
        report.product = image::product_code(area);
    // The version text ends at its first zero, so a file cut inside the
    // field still holds a text; only the field's start must be there.
    if (reaches(image::version_offset, 2))
        report.version = image::version_text(area);
    if (reaches(image::rom_length_offset, 8))
        report.rom_length = image::rom_length(area);
    if (reaches(image::check_value_offset, 4))
        report.check_value = image::check_value(area);
    return report;
}

mouse_report update_session::inspect_mouse()
{
    // A look's device calls must not mix with those of a running update, and the waits of a run
    // let events such as a presence look arrive here.
    if (run)
        return last_report;
    ++inspections;
    inspected_since_run = true;
    read_settings();
    mouse_report report;
    report.tool_version = identity.fversion;
    devices_handler *device = handler;
    report.library = ::check_library(device, library_path());
    // Without a handler this is false. The branch below dereferences device, so it relies on
    // check_library() not calling a null handler usable.
    report.simulated = device && device->is_simulated();
    if (!report.library.usable()) {
        report.state = mouse_state::library_missing;
    } else {
        // The look goes into the next run's recording: a replay answers the
        // front end's look before the run as the mouse did.
        QStringList look;
        // The slot writes into a local list by reference, so the connection must not outlive this
        // block.
        const QMetaObject::Connection recorded =
            connect(device, &devices_handler::call_recorded, this, [&look](const QString &line) { look << line; });
        // Declared after the list, so it runs before the list is destroyed: it disconnects first,
        // then keeps the calls for the next run's setup.
        const auto forget = qScopeGuard([&] {
            disconnect(recorded);
            last_look_calls = look;
        });
        // Only reads: a listing, then the identity record or a presence test.
        const device_reply<dc::device_list> listing = device->list_devices();
        const dc::device_list &list = listing.value;
        report.listed = device_count_of(list);
        // A bootloader beside a listed mouse is a second device: an update
        // refuses it, so the look at rest says so too.
        if (report.listed == 1)
            report.bootloader = device->device_exists(dc::boot_device_id).ok;
        // One listed mouse plus an answering bootloader counts as several, as do two listed mice,
        // for which the bootloader is not asked. None listed leads to the last branch, where the
        // bootloader's answer decides between bootloader and absent.
        if (report.listed > 1 || report.bootloader) {
            report.state = mouse_state::several;
        } else if (report.listed == 1) {
            report.state = mouse_state::normal;
            const device_reply<dc::device_identity> asked =
                device->read_identity(first_device_id(list), first_device_sub_id(list));
            const dc::device_identity &read = asked.value;
            report.identity_read = asked.call.ok;
            if (report.identity_read) {
                report.identity = identity_stamp::read_back_text(read.identity, dc::identity_field_length);
                report.version = identity_stamp::read_back_text(read.version, dc::version_field_length);
                judge(report);
            } else {
                // The state stays normal although the read failed: the mouse is there, but its
                // identity is unknown. Such a report is not judged, so it does not claim any
                // firmware.
                report.read_problem = update_run::describe_call(asked.call);
            }
        } else {
            report.bootloader = device->device_exists(dc::boot_device_id).ok;
            report.state = report.bootloader ? mouse_state::bootloader : mouse_state::absent;
        }
    }
    qCDebug(lc_update).noquote() << "inspected: mouse" << mouse_state_name(report.state);
    // Stored before the signal, so a slot that calls last_mouse_report() gets this look and not
    // the one before.
    last_report = report;
    emit mouse_inspected(report);
    return report;
}

void update_session::start_update()
{
    if (run)
        return;
    read_settings();
    // Held until after finished was emitted, so the watch knows of the update for its whole
    // length.
    presence->set_busy(true);
    // With image_reload off, the bytes already loaded are written, whatever has happened to the
    // file since; it is read here only if no load was tried yet.
    if (options.image_reload || !image_loaded)
        read_image_file();

    run_setup setup;
    setup.handler = handler;
    // A pointer, not a copy: loaded must stay unchanged until the run is reset.
    setup.image = &loaded;
    setup.deviceid = identity.deviceid;
    setup.fversion = identity.fversion;
    setup.wait = options.wait;
    setup.guid_maker = options.guid_maker;
    setup.record_file = options.record_file;
    setup.record_read_files = options.record_read_files;
    setup.log_folder = options.log_folder;
    setup.extra_log_file = options.extra_log_file;
    setup.mouse_before = describe_for_log(last_report, inspections > 0);
    // A look made before the previous run belongs to that run's recording and is not handed over
    // twice.
    if (inspected_since_run)
        setup.look_calls = last_look_calls;
    // The mouse's newest identity: from the look before this run, or, when
    // UPDATE comes again before the look after the last run, what that run stamped.
    const bool identity_seen = inspections > 0 && last_report.state == mouse_state::normal && last_report.identity_read;
    setup.identity_before = identity_seen ? last_report.identity : QString();
    // Example: a look reads identity A, a run stamps B, and a second start comes with no look
    // between. last_report still says A, but inspected_since_run is false, so B is used. If the
    // run stamped nothing, A stands.
    if (!inspected_since_run && !run_identity.isEmpty())
        setup.identity_before = run_identity;
    // Separates a mouse that was seen but could not be read from one that was not seen; both leave
    // identity_before empty.
    setup.identity_unread = setup.identity_before.isEmpty() && inspections > 0 && inspected_since_run
                            && last_report.state == mouse_state::normal && !last_report.identity_read;
    setup.inhibit_sleep = true;
    run_events events;
    events.status_text_changed = [this](const user_text &text) { emit status_text_changed(text); };
    events.device_phase_started = [this] { emit device_phase_started(); };
    events.about_to_change_device = [this] { emit about_to_change_device(); };
    events.progress_changed = [this](const update_progress &progress) { emit progress_changed(progress); };
    // Assigned before run() is called, because slots and events during the run rely on the pointer
    // to refuse changes and to reach the run.
    run = std::make_unique<update_run>(setup, std::move(events));
    outcome = run->run();
    // Log path, device count and stamped identity are copied out now, since they are lost with the
    // run at the reset below.
    log_file = run->log_file();
    count = run->device_count();
    run_identity = run->stamped();
    inspected_since_run = false;
    run.reset();
    // The mouse is compared with what the run wrote.
    looked_at.reset();
    // Sent after the reset, so slots already find is_running() false and last_outcome() filled.
    emit finished(outcome);
    // The watch looks at the mouse again once the outcome is shown.
    presence->set_busy(false);
}

std::optional<update_outcome> update_session::outcome_if_not_needed(const mouse_report &before) const
{
    // The image tested here is loaded, while up_to_date may have been judged against a later
    // inspect_image(). Take or judge the report after load_update_image(), so that both speak of
    // the same bytes.
    if (!loaded.writable() || !before.up_to_date)
        return std::nullopt;
    update_outcome unchanged;
    const QString version = loaded.version();
    unchanged.status = user_text::as_is(
        QCoreApplication::translate("cli", "Up to date: the mouse already holds %1 (%2); nothing was written")
            .arg(version, image::version_label(version)));
    unchanged.reason =
        user_text::as_is(QStringLiteral("--if-needed: this computer wrote this image into the mouse (identity %1)")
                             .arg(before.identity));
    return unchanged;
}

QStringList update_session::record_files() const
{
    if (options.record_file.isEmpty()) {
        QStringList files = firmware_records::default_read_files();
        const QString own = firmware_records::own_file();
        // Added at the front only when missing, so no file is listed twice: own file X with read
        // files Y gives X, Y.
        if (!files.contains(own))
            files.prepend(own);
        return files;
    }
    QStringList files = options.record_read_files;
    if (!files.contains(options.record_file))
        files.prepend(options.record_file);
    return files;
}

QString update_session::last_log_file() const
{
    // The stored path is replaced only when a run ends, so during a run it would still name the
    // previous log.
    return run ? run->log_file() : log_file;
}

firmware_records update_session::records() const
{
    return options.record_file.isEmpty() ? firmware_records()
                                         : firmware_records(options.record_file, options.record_read_files);
}

void update_session::watch_presence(bool on)
{
    if (!on) {
        // The resume watch is kept, and switching presence on again reuses it instead of
        // connecting a second one.
        presence->stop();
        return;
    }
    if (!resume) {
        // Listens in the background: a bus that never answers holds up nothing here.
        resume = new resume_watch(this);
        connect(resume, &resume_watch::resumed, presence, &presence_watch::resumed);
        connect(resume, &resume_watch::unavailable, this, [](const QString &why) {
            qCDebug(lc_update).noquote() << "not watching for the machine waking:" << why;
        });
        // Started after the connections are made, so that a signal sent during the start is not
        // lost.
        resume->start();
    }
    presence->start(true);
}

void update_session::on_device_event()
{
    // The event goes to the watch and not straight to a look; the watch's due signal decides when
    // inspect_for_presence() runs.
    presence->library_event();
}

void update_session::inspect_for_presence()
{
    // The returned report is not needed here: listeners receive it through mouse_inspected.
    inspect_mouse();
}
