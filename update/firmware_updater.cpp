/*
 * Brings one mouse from its present firmware to the one in an image file. The image is read and
 * judged first, then the device library and the connected devices, and after that come the
 * bootloader switch, the erase, the block writes, the check, the restart and the identity stamp,
 * in that fixed order. A step that fails fills the failure that run_update hands down; finish
 * turns it, or its absence, into the outcome, closes the logs and emits the result. Progress comes
 * from a time estimate in milliseconds, set before the first step and moved on by each device call
 * and pause. A run whose stamp reads back correctly ends with a record of what was written.
 */
#include "firmware_updater.h"

#include "delay.h"
#include "devices_handler.h"
#include "firmware_records.h"
#include "identity_stamp.h"
#include "library_check.h"
#include "rom_transfer.h"
#include "sleep_inhibitor.h"
#include "update_log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_WIN)
#include <objbase.h>
#endif

// The update's own steps, waits, progress and outcome; off unless
// QT_LOGGING_RULES turns it on ("vyrn.update.debug=true").
Q_LOGGING_CATEGORY(lc_update, "vyrn.update", QtWarningMsg)

namespace {
// Status texts are reported and logged as written; the front ends show them
// translated (shown_status), so they are marked for the catalogues here.
const QString failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Update Failed!"));
const QString not_connected_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Device is not connected!"));
const QString reboot_failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Reboot the device fails..."));
const QString stamp_failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Write FWVer Failed..."));

// The mouse needs a moment to drop off the bus and come back as its bootloader.
constexpr int after_switch_ms = 1000;
// The bootloader can take up to about ten seconds to appear: two more tests
// after these pauses.
constexpr int before_second_test_ms = 2000;
constexpr int before_third_test_ms = 5000;
// Has to equal the number of present() calls that wait_for_bootloader can make, since the estimate
// and the failure text are both computed from it.
constexpr int presence_tests = 3;
// The bootloader settles after an erase before it takes blocks.
constexpr int after_erase_ms = 1000;
// Paces the blocks so the bootloader's buffer keeps up.
constexpr int after_block_ms = 20;
// Lets the check's answer settle before the restart command.
constexpr int after_check_ms = 100;
// The restarted mouse needs this long before it can be addressed again.
constexpr int after_restart_ms = 14000;

// Expected cost of one library call: a HID report and its answer. Measured
// on the simulated mouse (microseconds) and rounded up for a real bus;
// small next to the waits, so a wrong guess moves the estimate little.
constexpr int expected_call_ms = 5;
// The identity stamp: a listing, three field writes and a read-back.
constexpr int expected_stamp_ms = 5 * expected_call_ms;
// The most the bootloader wait can add after the first test.
constexpr int bootloader_worst_case_ms = 2 * before_second_test_ms + before_third_test_ms;

const char *const category_update = "vyrn.update";
const char *const category_device = "vyrn.device";

// Translation contexts of the texts a run explains itself with.
const char *const reason_context = "reason";
const char *const image_context = "image";
const char *const next_step_context = "next_step";

// QT_TRANSLATE_NOOP leaves just the source text in the program; its context argument is read by
// the translation tools alone. The context given here therefore has to match the one in the macro
// at the call site, or the translation is not found.
user_text reason_text(const char *source)
{
    return user_text(reason_context, source);
}

user_text next_step_text(const char *source)
{
    return user_text(next_step_context, source);
}

// A status text as a reason's first words, as the status line shows it.
user_text status_words(const QString &status_text)
{
    return user_text::both(status_text, shown_status(status_text));
}
} // namespace

// The default wait ticks while it sleeps, which keeps progress moving through the long pauses;
// set_wait replaces it.
firmware_updater::firmware_updater(QObject *parent, const QString &image_path)
    : QObject(parent), path(image_path),
      wait([](int milliseconds, const tick_function &tick) { delay_ms(milliseconds, tick_interval_ms, tick); })
{
    // Lets both types travel through queued connections, as when the updater and its listener live
    // in different threads.
    qRegisterMetaType<update_progress>();
    qRegisterMetaType<update_outcome>();
}

// Defined here, where update_log is a complete type, which destroying the owned logs requires.
firmware_updater::~firmware_updater() = default;

QString firmware_updater::default_image_path()
{
    return find_image(QCoreApplication::applicationDirPath());
}

// The order is the order of preference: beside the program first, then the data folders as Qt
// ranks them. The first entry also serves as the default path that find_image falls back on and
// load_update_image recognises, so the program folder has to stay in front.
QStringList firmware_updater::image_search_paths(const QString &program_folder)
{
    QStringList paths{program_folder + QStringLiteral("/update.bin")};
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << folder + QStringLiteral("/vyrn-updater/update.bin");
    return paths;
}

QString firmware_updater::find_image(const QString &program_folder)
{
    const QStringList paths = image_search_paths(program_folder);
    for (const QString &candidate : paths) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // With no image anywhere the caller still gets a path. Loading it then fails with a message
    // that names the places searched.
    return paths.first();
}

// The values are used by the next stamp: the prefix goes in front of a fresh GUID to form the
// identity, and the version is written and compared as it stands.
void firmware_updater::set_identity_settings(const QString &id_prefix, const QString &version)
{
    deviceid = id_prefix;
    fversion = version;
}

// The given function gets no tick, so a long pause shows no progress while it lasts; pause() still
// adds its full length to the estimate afterwards.
void firmware_updater::set_wait(plain_wait_function plain_wait)
{
    wait = [plain_wait](int milliseconds, const tick_function &) { plain_wait(milliseconds); };
}

// Reads the file into image_area and judges it, leaving the verdict in image_refusal, where empty
// means accepted. The verdict is kept, so a later run can use it without reading the file again.
bool firmware_updater::load_update_image()
{
    image_loaded = true;
    // Stays -1 unless the file could be opened, which tells run_update that there are no image
    // facts to log.
    image_file_size = -1;
    image_refusal = user_text();
    image_next = user_text();
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone is reported as a missing file too.
    if (!info.exists()) {
        const QStringList searched = image_search_paths(QCoreApplication::applicationDirPath());
        // The default that was not found anywhere: say every place looked at.
        const bool default_path = path == searched.first();
        image_refusal = user_text(image_context, QT_TRANSLATE_NOOP("image", "Not find update.bin! No file at %1"))
                            .arg(default_path ? searched.join(QStringLiteral(", ")) : path);
        image_next =
            default_path
                ? next_step_text(QT_TRANSLATE_NOOP("next_step",
                                                   "Put update.bin beside the program or in "
                                                   "~/.local/share/vyrn-updater/, or choose another file."))
                : next_step_text(QT_TRANSLATE_NOOP("next_step", "Check the file's name, or choose another file."));
        // Bytes of a name that are not UTF-8 come here as U+FFFD, which opens
        // another name: say so rather than only that the file is missing.
        if (path.contains(QChar::ReplacementCharacter)) {
            // The first message becomes %1 of the longer one, so the path or the list of searched
            // places is still in the text.
            image_refusal =
                user_text(image_context,
                          QT_TRANSLATE_NOOP("image", "%1; its name holds bytes that are not UTF-8 (shown as %2), "
                                                     "and this tool cannot open it by that name"))
                    .arg(image_refusal, QString(QChar::ReplacementCharacter));
            image_next = next_step_text(QT_TRANSLATE_NOOP(
                "next_step", "Rename the file so that its name is UTF-8 text, or choose another file."));
        }
        emit status_text_changed(QStringLiteral(QT_TRANSLATE_NOOP("status", "Not find update.bin!")));
        return false;
    }
    QFile file(path);
    // A FIFO or a device would block the open or the read; only a regular
    // file (after links) can be an image.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        // The system's own words come as the system gives them.
        image_refusal = info.isFile()
                            ? user_text(image_context, QT_TRANSLATE_NOOP("image", "Open updateFile failed! %1 %2"))
                                  .arg(path, file.errorString())
                            : user_text(image_context,
                                        QT_TRANSLATE_NOOP("image", "Open updateFile failed! %1 is not a regular file"))
                                  .arg(path);
        image_next = next_step_text(QT_TRANSLATE_NOOP("next_step", "Choose a readable image file."));
        emit status_text_changed(QStringLiteral(QT_TRANSLATE_NOOP("status", "Open updateFile failed!")));
        return false;
    }
    const qint64 file_size = file.size();
    // Never more than the area holds; a longer file is refused below.
    const QByteArray bytes = file.read(image::size);
    // Cleared before the copy so that a short file leaves zeros, not bytes of an image loaded
    // earlier. A file of 66125 bytes, for example, leaves the last 1045 of the 67170 bytes at
    // zero.
    image_area.fill(0);
    std::memcpy(image_area.data(), bytes.constData(), std::size_t(bytes.size()));
    // size() can be smaller than what was read, for instance when the file grew in between; the
    // larger number is the one judged and later hashed.
    image_file_size = qMax<qint64>(file_size, bytes.size());

    // Sent before the verdict, so the label changes for a refused image as well.
    emit version_label_changed(image::version_label(image::version_text(image_area)));
    image_refusal = image::refusal(image_area, image_file_size);
    if (!image_refusal.isEmpty())
        image_next = next_step_text(QT_TRANSLATE_NOOP("next_step", "Choose an update.bin made for the VYRN 303."));
    return image_refusal.isEmpty();
}

// Runs one whole update and returns after finished has been emitted. A call made while the device
// phase is under way, for example from a slot or during a wait, returns at once and changes
// nothing.
void firmware_updater::run_update()
{
    if (running)
        return;
    // Started before the logs are opened, because trace() stamps each line with the time elapsed
    // since this point.
    since_click.start();
    log.reset();
    extra_log.reset();
    log_file_path.clear();
    if (!log_folder.isEmpty()) {
        log = std::make_unique<update_log>(log_folder);
        // The path is published only if the log could be started, so an empty log_file_path means
        // there is no log file to show.
        if (log->start(QDateTime::currentDateTime()))
            log_file_path = log->file_path();
    }
    if (!extra_log_file.isEmpty()) {
        extra_log = std::make_unique<update_log>(QString());
        extra_log->start_file(extra_log_file);
    }

    log_header();
    // Everything the previous run left behind is cleared here; a stop asked for before this line
    // does not count for the new run.
    stop_requested = false;
    change_started = false;
    switched_id.clear();
    switched_sub_id.clear();
    other_mouse_listed = false;
    // -1 means no listing was made after the restart. It has to differ from 0, which makes
    // run_device_phase advise plugging the mouse back in.
    listed_after_restart = -1;
    trace(category_update, QStringLiteral("image %1").arg(path));
    // Reads the file when a reload is wanted or nothing was loaded yet; otherwise the earlier
    // verdict on the bytes still in image_area stands.
    const bool image_ok = reload_image || !image_loaded ? load_update_image() : image_refusal.isEmpty();
    if (image_file_size >= 0)
        log_image_facts(image_file_size);
    if (!mouse_before.isEmpty())
        trace(category_update, QStringLiteral("mouse before the update: %1").arg(mouse_before));
    if (!image_ok) {
        // Ends the run before running is set and before device_phase_started, so no device call
        // has been made for a refused image.
        const failure refused{outcome_kind::image_refused, failed_text, image_refusal, image_next};
        finish(&refused);
        return;
    }

    running = true;
    emit device_phase_started();
    // Held until the run's outcome; released before it is announced.
    sleep_inhibitor inhibitor;
    if (inhibit_sleep) {
        if (inhibitor.acquire())
            trace(category_update, QStringLiteral("holding off sleep and shutdown until the end"));
        else
            trace(category_update, QStringLiteral("cannot hold off sleep: %1").arg(inhibitor.error()));
    }

    // The starting value for the device steps: most of them set just the reason and keep this kind
    // and text. A step that needs another kind, text or next step overwrites it.
    failure failed{outcome_kind::device_failed, failed_text, user_text()};
    bool ok = false;
    const library_check library = check_library(handler, QString());
    if (!library.usable()) {
        // Nothing is called on a library that could not finish the job: the
        // user sees what an empty listing shows, the reason says what to do.
        failed = {outcome_kind::library_missing, not_connected_text,
                  user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(not_connected_text), library.problem)};
    } else {
        // Connected for the device phase and cut right after it. A connection left in place would
        // add to the next one, and the second run would log every call twice.
        const QMetaObject::Connection calls = connect(handler, &devices_handler::call_logged, this,
                                                      [this](const QString &line) { trace(category_device, line); });
        // Cleared so that keep_record cannot file this image under the identity of an earlier run;
        // stamp() sets it again after a matching read-back.
        stamped_identity.clear();
        ok = run_device_phase(*handler, failed);
        disconnect(calls);
    }
    // The mouse is already updated here, so a record that cannot be kept costs a log line and the
    // outcome stays a success.
    if (ok)
        keep_record();
    inhibitor.release();
    // Cleared before finish() so that a slot on finished may start the next run straight away.
    running = false;
    finish(ok ? nullptr : &failed);
}

// Builds the outcome, from the failure if there is one, then logs it, closes the logs and
// announces it. The order matters: lines traced after the logs are closed would come too late, and
// listeners must find the outcome complete.
void firmware_updater::finish(const failure *failed)
{
    if (failed) {
        outcome = {failed->kind, status_words(failed->text), failed->reason, next_step_for(*failed), change_started,
                   QString()};
    } else {
        outcome = {
            outcome_kind::success, status_words(QStringLiteral(QT_TRANSLATE_NOOP("status", "Update Success。。。"))),
            user_text(),           user_text(),
            change_started,        QString()};
        // report() stops at 0.999, so the full bar has to be sent from here. A failed run leaves
        // the bar where it was.
        update_progress done;
        done.phase = update_phase::finished;
        done.fraction = 1.0;
        shown_fraction = 1.0;
        emit progress_changed(done);
    }
    trace(category_update, QStringLiteral("outcome: %1").arg(QLatin1String(outcome_name(outcome.kind))));
    if (!outcome.reason.isEmpty())
        trace(category_update, QStringLiteral("reason: %1").arg(outcome.reason.written()));
    if (!outcome.next_step.isEmpty())
        trace(category_update, QStringLiteral("next step: %1").arg(outcome.next_step.written()));
    for (update_log *l : {log.get(), extra_log.get()}) {
        if (l)
            l->finish();
    }
    // Known only now: the last lines, the outcome's among them, may not have fitted.
    outcome.log_cut = log ? log->cut_reason() : QString();
    emit finished(outcome);
}

// Picks the advice shown with a failure. A step that knows better sets its own next_step, which
// wins over the general text for the kind.
user_text firmware_updater::next_step_for(const failure &failed) const
{
    if (!failed.next_step.isEmpty())
        return failed.next_step;
    switch (failed.kind) {
    case outcome_kind::success:
    case outcome_kind::stopped: // asked for; nothing to mend
        return user_text();
    case outcome_kind::image_refused:
        return next_step_text(QT_TRANSLATE_NOOP("next_step", "Choose an update.bin made for the VYRN 303."));
    case outcome_kind::library_missing:
        return next_step_text(
                   QT_TRANSLATE_NOOP("next_step",
                                     "Put the device library %1 beside the program, then start the tool again."))
            .arg(QString::fromLatin1(dc::library_file_name));
    case outcome_kind::no_device:
        return next_step_text(QT_TRANSLATE_NOOP("next_step", "Plug the mouse in and update again."));
    case outcome_kind::several_devices:
        return next_step_text(QT_TRANSLATE_NOOP(
            "next_step", "Unplug the other mouse, keep only the VYRN 303 plugged in and update again."));
    // A device failure is judged by how far the run got: current_phase still holds what the last
    // report() set. A failed switch asks for replugging; a failed block write asks to keep the
    // mouse plugged in.
    case outcome_kind::device_failed:
        break;
    }
    // Before the erase the mouse still holds its old firmware; from the erase
    // on only a whole update makes it work again.
    if (current_phase == update_phase::switching_to_bootloader || current_phase == update_phase::waiting_for_bootloader)
        return next_step_text(QT_TRANSLATE_NOOP("next_step", "Unplug the mouse, plug it in again and update again."));
    return next_step_text(QT_TRANSLATE_NOOP("next_step", "Keep the mouse plugged in and update again."));
}

// Tells a function the library does not have from one that was called and gave a bad result, since
// the two need different remedies.
user_text firmware_updater::describe_call(const device_call &record)
{
    const QString name = QString::fromLatin1(record.name);
    if (!record.resolved)
        return reason_text(QT_TRANSLATE_NOOP("reason", "%1 is missing from the device library")).arg(name);
    return reason_text(QT_TRANSLATE_NOOP("reason", "%1 returned %2")).arg(name, record.result);
}

// The device steps in order. Each one returns false at its first failure with failed filled in,
// and adds its cost to expected_done_ms when it succeeds, so the sums here have to match the terms
// in start_estimate.
bool firmware_updater::run_device_phase(devices_handler &device, failure &failed)
{
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Updating。。。")));
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Find update device...")));

    // Held until the end: the bootloader switch is handed addresses inside it.
    const device_reply<dc::device_list> listing = device.list_devices();
    const dc::device_list &list = listing.value;
    count = device_count_of(list);
    const int blocks = rom_transfer::block_count(image::rom_length(image_area));

    if (count == 0) {
        // A mouse left in its bootloader by an interrupted update cannot be
        // listed; it can only be recovered by writing it again.
        const device_call boot_test = device.device_exists(boot_id);
        if (!boot_test) {
            failed = {
                outcome_kind::no_device, not_connected_text,
                reason_text(QT_TRANSLATE_NOOP("reason", "%1 No mouse was listed (%2) and no bootloader answered (%3)"))
                    .arg(status_words(not_connected_text), describe_call(listing.call), describe_call(boot_test))};
            return false;
        }
        // This path skips the switch and the wait and goes straight to the erase. switched_id
        // stays empty, so the stamp later has no earlier id to compare with.
        trace(category_update, QStringLiteral("no mouse listed, but a bootloader answers: writing it again"));
        if (!may_change_device(failed))
            return false;
        start_estimate(false, blocks);
    } else if (count != 1) {
        failed = {outcome_kind::several_devices, failed_text,
                  reason_text(QT_TRANSLATE_NOOP("reason",
                                                "Found conflicting device, unplug the device conflict Click Upgrade! "
                                                "%1 mice are connected; only one may be while updating"))
                      .arg(count)};
        return false;
    } else {
        // A bootloader already there would take the erase and the blocks meant
        // for the mouse about to be switched: two devices, whatever the listing says.
        const device_call boot_test = device.device_exists(boot_id);
        if (boot_test) {
            failed = {
                outcome_kind::several_devices, failed_text,
                reason_text(QT_TRANSLATE_NOOP("reason", "Found conflicting device, unplug the device conflict Click "
                                                        "Upgrade! One mouse is listed and a bootloader answers too "
                                                        "(%1); only one may be connected while updating"))
                    .arg(describe_call(boot_test)),
                next_step_text(QT_TRANSLATE_NOOP(
                    "next_step", "Unplug the working mouse, then update again to repair the other one."))};
            return false;
        }
        // The last point at which a stop counts: the switch follows, and none of the later steps
        // looks at stop_requested again.
        if (!may_change_device(failed))
            return false;
        start_estimate(true, blocks);
        trace(category_update, QStringLiteral("Switch to bootloader mode..."));
        report(update_phase::switching_to_bootloader);
        // Copied into strings before the switch. The stamp makes a new listing after the restart
        // and compares it with these to recognise the same mouse.
        switched_id = QString::fromUtf16(first_device_id(list));
        switched_sub_id = QString::fromUtf16(first_device_sub_id(list));
        const device_call switched = device.enter_bootloader(first_device_id(list), first_device_sub_id(list));
        if (!switched) {
            failed.reason = reason_text(QT_TRANSLATE_NOOP("reason", "Failed to switch to bootloader mode! %1"))
                                .arg(describe_call(switched));
            return false;
        }
        expected_done_ms += expected_call_ms;
        if (!wait_for_bootloader(device, failed))
            return false;
    }

    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Initializing the device...")));
    // From the erase until finish_update the calls go to boot_id, because the mouse is no longer
    // reachable under its listed id.
    report(update_phase::erasing);
    const device_call erased = device.erase_rom(boot_id);
    if (!erased) {
        failed.reason =
            reason_text(QT_TRANSLATE_NOOP("reason", "Clean the Rom failed... %1")).arg(describe_call(erased));
        return false;
    }
    expected_done_ms += expected_call_ms;
    pause(after_erase_ms);

    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Writing to the device...")));
    if (!transfer_blocks(device, &failed.reason))
        return false;

    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Start checking Rom...")));
    report(update_phase::checking);
    const quint32 rom_length = quint32(image::rom_length(image_area));
    const quint32 check_value = image::check_value(image_area);
    // The length and check value come from the image's own fields, not from a sum made here; the
    // restart follows only if this call succeeds.
    const device_call checked = device.check_rom(boot_id, rom_length, check_value);
    if (!checked) {
        // The check value is formatted first to get eight padded hex digits: 0x1a2b is shown as
        // 0x00001a2b.
        failed.reason =
            reason_text(QT_TRANSLATE_NOOP("reason", "Check Rom failure! %1 for ROM length %2, check value 0x%3"))
                .arg(describe_call(checked), rom_length,
                     QStringLiteral("%1").arg(check_value, 8, 16, QLatin1Char('0')));
        return false;
    }
    expected_done_ms += expected_call_ms;
    pause(after_check_ms);

    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Restarting the device......")));
    report(update_phase::restarting);
    const device_call restarted = device.finish_update(boot_id);
    if (!restarted) {
        failed.text = reboot_failed_text;
        failed.reason =
            user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(reboot_failed_text), describe_call(restarted));
        return false;
    }
    expected_done_ms += expected_call_ms;
    pause(after_restart_ms);

    report(update_phase::stamping_identity);
    user_text stamp_reason;
    // The new ROM is already written and checked at this point, yet a failed stamp still makes the
    // whole run a failure and no record is kept.
    if (!stamp(&stamp_reason)) {
        failed.text = stamp_failed_text;
        failed.reason = user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(stamp_failed_text), stamp_reason);
        // Chooses the advice by what the stamp's listing showed: two mice, or a different one,
        // means unplugging the extra mouse, and none means plugging it back in. With the right
        // mouse listed alone, next_step_for supplies the general text.
        if (other_mouse_listed || listed_after_restart > 1)
            failed.next_step = next_step_text(QT_TRANSLATE_NOOP(
                "next_step", "Unplug the other mouse, keep only the updated one plugged in and update again."));
        else if (listed_after_restart == 0)
            failed.next_step =
                next_step_text(QT_TRANSLATE_NOOP("next_step", "Plug the mouse back in and update again."));
        return false;
    }
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Update Complete!")));
    return true;
}

// The gate in front of the first change. The signal goes out before the flag is read, so a
// directly connected slot can still ask for a stop and have it obeyed. Passing sets
// change_started, which the outcome carries even if a later step fails.
bool firmware_updater::may_change_device(failure &failed)
{
    emit about_to_change_device();
    if (!stop_requested) {
        change_started = true;
        return true;
    }
    failed = {outcome_kind::stopped, failed_text,
              reason_text(QT_TRANSLATE_NOOP("reason", "Stopped before the mouse was changed; nothing was written"))};
    return false;
}

// Tests for the bootloader at about 1, 5 and 10 seconds after the switch. A miss on the first test
// costs two pauses of 2 s, a miss on the second one pause of 5 s.
bool firmware_updater::wait_for_bootloader(devices_handler &device, failure &failed)
{
    report(update_phase::waiting_for_bootloader);
    pause(after_switch_ms);
    trace(category_update, QStringLiteral("Searching for Devices..."));
    // The worst case stays in the estimate until the bootloader shows up;
    // then what it did not use comes off.
    qint64 spent_ms = 0;
    int tests_made = 0;
    device_call last_test;
    const auto present = [&] {
        ++tests_made;
        spent_ms += expected_call_ms;
        expected_done_ms += expected_call_ms;
        last_test = device.device_exists(boot_id);
        return last_test.ok;
    };
    const auto found = [&] {
        // The estimate holds 9000 ms of pauses and 3 tests of 5 ms, 9015 in all; what was not
        // spent comes off. Found at once, after two tests, 10 ms were spent and 9005 come off;
        // found after the first pauses, 4010 were spent and 5005 come off; found on the third
        // test, nothing does.
        expected_total_ms -= bootloader_worst_case_ms + presence_tests * expected_call_ms - spent_ms;
        trace(category_update, QStringLiteral("bootloader present after %1 tests").arg(tests_made));
        return true;
    };
    const auto timed_pause = [&](int milliseconds) {
        pause(milliseconds);
        spent_ms += milliseconds;
    };

    if (!present()) {
        timed_pause(before_second_test_ms);
        timed_pause(before_second_test_ms);
    }
    // Also runs when the first test succeeded, so an early answer has to be repeated before the
    // erase is sent.
    if (present())
        return found();
    timed_pause(before_third_test_ms);
    if (present())
        return found();

    // The time shown is (1000 + 9000) / 1000 = 10 s: the pause after the switch plus the longest
    // wait between tests.
    failed.reason =
        reason_text(QT_TRANSLATE_NOOP("reason", "Found Devices Failed! The bootloader did not appear after "
                                                "%1 presence tests over %2 s (%3)"))
            .arg(presence_tests, (after_switch_ms + bootloader_worst_case_ms) / 1000, describe_call(last_test));
    return false;
}

// Runs the transfer alone, without the listing, erase or check around it, and drops the reason; a
// null device gives false.
bool firmware_updater::write_rom_blocks(devices_handler *device)
{
    if (!device)
        return false;
    return transfer_blocks(*device, nullptr);
}

// Sends the ROM part of image_area block by block, in rising order, and stops at the first
// refusal. A null reason is allowed and leaves the caller with just the result.
bool firmware_updater::transfer_blocks(devices_handler &device, user_text *reason)
{
    const qint64 length = image::rom_length(image_area);
    const int blocks = rom_transfer::block_count(length);
    // A negative count marks a length that does not fit the image; going on would copy from
    // outside the area.
    if (blocks < 0) {
        if (reason)
            *reason =
                reason_text(QT_TRANSLATE_NOOP("reason", "Failed to write Rom... ROM length %1 does not fit the image"))
                    .arg(length);
        return false;
    }

    dc::rom_block block;
    for (int i = 0; i < blocks; ++i) {
        // Cleared for each block, so that when n is less than the buffer the rest is zeros and not
        // bytes of the block before.
        std::memset(block.bytes, 0, sizeof block.bytes);
        const int n = rom_transfer::block_length(length, i);
        const int offset = i * rom_transfer::block_size;
        // offset counts from the start of the ROM, so the source is shifted by rom_offset: block 0
        // starts at byte 264 of the image, while the device is told offset 0.
        std::memcpy(block.bytes, image_area.data() + image::rom_offset + offset, std::size_t(n));
        // Reported before the write and counted from 1, so the first block shows as 1 while it is
        // being sent.
        report(update_phase::writing, i + 1);
        // A refused block leaves a hole in the ROM: stop before writing past it.
        const device_call call = device.write_rom_block(boot_id, block, n, offset);
        if (!call) {
            if (reason) {
                *reason =
                    call.resolved
                        ? reason_text(QT_TRANSLATE_NOOP("reason",
                                                        "Failed to write Rom... block %1 of %2, offset %3, result %4"))
                              .arg(i + 1, blocks, offset, call.result)
                        : reason_text(QT_TRANSLATE_NOOP("reason", "Failed to write Rom... %1"))
                              .arg(describe_call(call));
            }
            return false;
        }
        // Together with the pause below this adds 25 ms per block, the same figure start_estimate
        // uses; 100 blocks come to 2500 ms.
        expected_done_ms += expected_call_ms;
        pause(after_block_ms);
    }
    return true;
}

bool firmware_updater::stamp_identity()
{
    return stamp(nullptr);
}

// Gives the one listed mouse a fresh identity and the set version, then reads both back and trusts
// the comparison rather than the write's own result. stamped_identity is set on a full match
// alone.
bool firmware_updater::stamp(user_text *reason)
{
    const auto fail = [reason](const user_text &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!handler)
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "no device library")));
    const device_reply<dc::device_list> listing = handler->list_devices();
    const dc::device_list &list = listing.value;
    const int listed = device_count_of(list);
    // Kept for run_device_phase, which chooses its advice from this number after the stamp has
    // failed.
    listed_after_restart = listed;
    if (listed != 1)
        return fail(
            reason_text(QT_TRANSLATE_NOOP("reason", "%1 mice listed after the restart (%2); exactly one must answer"))
                .arg(listed, describe_call(listing.call)));
    // The identity belongs to the mouse that took the firmware; another one
    // listed alone would carry it while the updated one stays unstamped.
    const QString listed_id = QString::fromUtf16(first_device_id(list));
    const QString listed_sub_id = QString::fromUtf16(first_device_sub_id(list));
    // Both ids must equal those saved before the switch. After a bootloader recovery none were
    // saved, so the check is skipped and the single listed mouse is accepted.
    if (!switched_id.isEmpty() && (listed_id != switched_id || listed_sub_id != switched_sub_id)) {
        other_mouse_listed = true;
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "another mouse is listed after the restart (%1), not "
                                                            "the updated one (%2); nothing was written to it"))
                        .arg(listed_id, switched_id));
    }

    const QString guid = guid_maker ? guid_maker() : make_guid_text();
    // Without a GUID the identity would be the bare prefix: not fresh, yet it
    // would read back fine.
    if (guid.isEmpty())
        return fail(reason_text(
            QT_TRANSLATE_NOOP("reason", "no GUID could be created for a fresh identity; nothing was written")));
    const QString identity = deviceid + guid;
    // Named so that the bytes outlive the call below; constData() on a temporary kept past its
    // statement would point at freed memory.
    const QByteArray identity_utf8 = identity.toUtf8();
    const QByteArray version_utf8 = fversion.toUtf8();
    // These are addresses inside listing, which therefore has to live until the read-back is done.
    const dc::text id = first_device_id(list);
    const dc::text sub_id = first_device_sub_id(list);
    const device_call written =
        handler->write_identity(id, sub_id, identity_utf8.constData(), version_utf8.constData());
    if (!written)
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "writing the identity: %1")).arg(describe_call(written)));

    const device_reply<dc::device_identity> asked = handler->read_identity(id, sub_id);
    const dc::device_identity &read_back = asked.value;
    if (!asked.call)
        return fail(
            reason_text(QT_TRANSLATE_NOOP("reason", "reading the identity back: %1")).arg(describe_call(asked.call)));
    if (identity_stamp::read_back_matches(read_back, identity, fversion)) {
        trace(category_update, QStringLiteral("identity %1, version %2").arg(identity, fversion));
        stamped_identity = identity;
        return true;
    }
    // The match above failed, so one of the two fields differs: if the identity turns out equal,
    // the version is the one reported.
    const QString identity_back = identity_stamp::read_back_text(read_back.identity, dc::identity_field_length);
    if (identity_back != identity)
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "the identity read back as \"%1\", written \"%2\""))
                        .arg(identity_back, identity));
    return fail(reason_text(QT_TRANSLATE_NOOP("reason", "the version read back as \"%1\", written \"%2\""))
                    .arg(identity_stamp::read_back_text(read_back.version, dc::version_field_length), fversion));
}

// Both platforms pass the same four GUID fields to one formatter, so the text has the same shape
// everywhere. An empty result means that no GUID was created, and stamp() then writes nothing.
QString firmware_updater::make_guid_text()
{
#if defined(Q_OS_WIN)
    GUID guid;
    if (CoCreateGuid(&guid) != S_OK) {
        std::fputs("create guid error\n", stderr);
        return QString();
    }
    return identity_stamp::format_guid_text(guid.Data1, guid.Data2, guid.Data3, guid.Data4);
#else
    const QUuid uuid = QUuid::createUuid();
    return identity_stamp::format_guid_text(uuid.data1, uuid.data2, uuid.data3, uuid.data4);
#endif
}

// Every wait of a run goes through here, so that it is traced, shown as progress and counted. The
// full length is added to expected_done_ms after the wait; until then the ticks supply the part
// already waited.
void firmware_updater::pause(int milliseconds)
{
    trace(category_update, QStringLiteral("wait %1 ms").arg(milliseconds));
    // Writing the log here, never between blocks, keeps it out of the
    // transfer's rhythm.
    if (milliseconds >= tick_threshold_ms) {
        for (update_log *l : {log.get(), extra_log.get()}) {
            if (l)
                l->flush();
        }
    }
    const update_phase phase = current_phase;
    const int block = current_block;
    // Phase and block are captured by value, so each tick repeats the step that began the wait.
    // The bound keeps a wait that overruns from counting more than its length: 1030 ms of a 1000
    // ms pause counts as 1000.
    const tick_function tick = [this, phase, block, milliseconds](int waited_ms) {
        report(phase, block, qBound(0, waited_ms, milliseconds));
    };
    wait(milliseconds, milliseconds >= tick_threshold_ms ? tick : tick_function());
    expected_done_ms += milliseconds;
}

void firmware_updater::trace(const char *category, const QString &text)
{
    // Compares addresses, not text, so callers have to pass the constant itself. Lines of the
    // device category go to the log files alone.
    if (category == category_update)
        qCDebug(lc_update).noquote() << text;
    // The clock is not running before the first run, for example when blocks are written directly;
    // such lines get time 0.
    const qint64 ms = since_click.isValid() ? since_click.elapsed() : 0;
    for (update_log *l : {log.get(), extra_log.get()}) {
        if (l)
            l->add(ms, QLatin1String(category), text);
    }
}

// Reads the fields from image_area, so it also works for a refused image, whose values help to see
// why it was refused.
void firmware_updater::log_image_facts(qint64 file_size)
{
    trace(category_update, QStringLiteral("image size %1 bytes, product %2, ROM length %3, version \"%4\", "
                                          "check value 0x%5")
                               .arg(file_size)
                               .arg(image::product_code(image_area))
                               .arg(image::rom_length(image_area))
                               .arg(image::version_text(image_area))
                               .arg(image::check_value(image_area), 8, 16, QLatin1Char('0')));
}

// A new store is built for each use. Without set_record_files it falls back on the account's
// default files.
firmware_records firmware_updater::records() const
{
    return records_set ? firmware_records(record_file, record_read_files) : firmware_records();
}

void firmware_updater::set_record_files(const QString &write_file, const QStringList &read_files)
{
    record_file = write_file;
    record_read_files = read_files;
    records_set = true;
}

// Files the image's facts under the identity just stamped, so that a later look-up of that
// identity finds them. Without a stamped identity there is nothing to file them under.
void firmware_updater::keep_record()
{
    if (stamped_identity.isEmpty())
        return;
    firmware_record record;
    record.identity = stamped_identity;
    record.version = image::version_text(image_area);
    record.rom_length = image::rom_length(image_area);
    record.check_value = image::check_value(image_area);
    // The hash covers the file's own bytes and not the zeros behind them: a file of 66125 bytes is
    // hashed over 66125, not 67170. The upper bound keeps the read inside the area.
    const int file_bytes = int(qBound<qint64>(0, image_file_size, qint64(image_area.size())));
    // fromRawData makes no copy; image_area is a member and outlives the hash.
    record.sha256 = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char *>(image_area.data()), file_bytes),
                                 QCryptographicHash::Sha256)
            .toHex());
    record.written_at = QDateTime::currentDateTimeUtc();
    record.tool_version = QStringLiteral(VYRN_VERSION);
    firmware_records store = records();
    QString why;
    if (store.add(record, &why))
        trace(category_update, QStringLiteral("recorded what was written in %1").arg(store.write_file()));
    else
        trace(category_update, QStringLiteral("what was written is not recorded: %1").arg(why));
}

void firmware_updater::log_header()
{
    const QDateTime now = QDateTime::currentDateTime();
    trace(category_update,
          QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QLatin1String(VYRN_VERSION)));
    // Converted to a fixed offset first, because ISO text of a plain local time carries no offset
    // and could not be placed in another time zone.
    trace(category_update,
          QStringLiteral("started %1 %2")
              .arg(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate), now.timeZoneAbbreviation()));
    trace(category_update, QStringLiteral("system %1, %2 %3, %4")
                               .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                                    QSysInfo::currentCpuArchitecture()));
    trace(category_update,
          QStringLiteral("device library %1")
              .arg(!handler              ? QStringLiteral("none")
                   : handler->is_bound() ? handler->library_path()
                                         : QStringLiteral("%1 (not loaded)").arg(handler->library_path())));
    QString note;
    // The order of the tests matters: the call in the middle fills note, which the last test
    // reads. The note is logged only if the run really uses the default folder.
    if (!log_folder.isEmpty() && log_folder == update_log::default_folder_with_note(&note) && !note.isEmpty())
        trace(category_update, QStringLiteral("log folder %1: %2").arg(log_folder, note));
}

// Sets the total that report() divides by and starts progress again from zero. Without a switch
// the total is 15140 ms plus 25 per block, so 64 blocks give 16740; a switch adds 10020, the
// longest bootloader wait included.
void firmware_updater::start_estimate(bool via_switch, int blocks)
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

// Turns the time done so far into a progress signal. extra_done_ms is the part of a running pause
// not yet in expected_done_ms. The phase is stored even when there is no estimate, because
// next_step_for depends on it.
void firmware_updater::report(update_phase phase, int block, int extra_done_ms)
{
    current_phase = phase;
    current_block = block;
    if (expected_total_ms <= 0)
        return;
    // Capped so that the seconds left cannot turn negative. With 13380 of 26760 ms done the
    // fraction is 0.5 and 13.38 s are left; with just the 25 ms stamp outstanding it would be
    // 0.99907 and is held at 0.999.
    const qint64 done = qMin(expected_done_ms + extra_done_ms, expected_total_ms);
    update_progress progress;
    progress.phase = phase;
    progress.block = block;
    // Zero outside the writing phase, so listeners can tell when a block number has a meaning.
    progress.block_count = phase == update_phase::writing ? blocks_total : 0;
    // Only success reaches 1; the estimate shrinking must not move it back.
    shown_fraction = qMax(shown_fraction, qMin(double(done) / double(expected_total_ms), 0.999));
    progress.fraction = shown_fraction;
    progress.seconds_left = double(expected_total_ms - done) / 1000.0;
    emit progress_changed(progress);
}

// Logs the text before the signal goes out, so lines traced by a slot's reaction come after it.
void firmware_updater::set_status(const QString &text)
{
    trace(category_update, text);
    emit status_text_changed(text);
}
