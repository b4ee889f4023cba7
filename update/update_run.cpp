/*
 * Runs one firmware update and turns whatever happens into an outcome. run() passes two gates, the
 * image and the device library, before a chain of device steps: choosing a route, switching to the
 * bootloader if needed, erasing, writing, checking, restarting and stamping a new identity. A step
 * that fails returns false with the shared failure record filled in, which ends the chain, and
 * finish() builds the outcome from that record or from its absence. The steps report phases,
 * calls, waits and notes to two observers, the progress estimate and the log. The handler can
 * vanish during a wait, so steps fetch it again through device() instead of keeping a pointer
 * across a pause.
 */
#include "update_run.h"

#include "delay.h"
#include "identity_stamp.h"
#include "library_check.h"
#include "rom_transfer.h"
#include "sleep_inhibitor.h"

#include <QDateTime>

#include <cstring>

using namespace update_waits;

namespace {
// Status texts are reported and logged as written; the front ends show them
// translated (shown_status), so they are marked for the catalogues here.
const QString failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Update Failed!"));
const QString not_connected_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Device is not connected!"));
const QString reboot_failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Reboot the device fails..."));
const QString stamp_failed_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Write FWVer Failed..."));
const QString no_library_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Device library not found!"));
const QString unusable_library_text = QStringLiteral(QT_TRANSLATE_NOOP("status", "Device library cannot be used!"));

// Translation contexts of the texts a run explains itself with.
const char *const reason_context = "reason";
const char *const next_step_context = "next_step";

// The source has to be marked with QT_TRANSLATE_NOOP under the same context string as
// reason_context; under another context the catalogue entry would not be found and the text would
// stay untranslated.
user_text reason_text(const char *source)
{
    return user_text(reason_context, source);
}

// Like reason_text(), but for advice: the marker's context has to be "next_step".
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

// The wait used when the setup brings none. It hands the tick on to delay_ms(), so observers can
// be told how far a long wait has come.
update_wait::wait_function update_wait::real()
{
    return [](int milliseconds, const tick_function &tick) { delay_ms(milliseconds, tick_interval_ms, tick); };
}

// Adapts a wait that knows only its length. The tick is dropped, so with such a wait the observers
// hear of its start and end but nothing in between.
update_wait::wait_function update_wait::plain(plain_wait_function wait)
{
    return [wait](int milliseconds, const tick_function &) { wait(milliseconds); };
}

// Copies the setup but keeps only a reference to the image, so given.image must not be null and
// must outlive the run. The initialisers for wait and handler read the copied setup, which works
// because setup is declared before them in the class.
update_run::update_run(const run_setup &given, run_events to_tell)
    : setup(given), image(*given.image), events(std::move(to_tell)),
      wait(setup.wait ? setup.wait : update_wait::real()), handler(setup.handler),
      estimate([this](const update_progress &told) {
          // Stored before the event goes out, so a receiver that asks last_progress() from inside
          // its callback gets the very progress it is being told of.
          progress = told;
          has_progress = true;
          if (events.progress_changed)
              events.progress_changed(told);
      })
{
    // Registered with Qt's meta-type system so that both types can travel by name, for instance as
    // arguments of queued signals.
    qRegisterMetaType<update_progress>();
    qRegisterMetaType<update_outcome>();
    // Starts as what the earlier look read. choose_route() may fill it later if that look found a
    // mouse but could not read its identity.
    marked_identity = setup.identity_before;
}

update_run::~update_run() = default;

// Meant to be called once per object: the counters, flags and log it fills are not reset. Every
// path out goes through finish(), so a refused image still leaves a log with its outcome and
// reason.
update_outcome update_run::run()
{
    log.start(setup.log_folder, setup.extra_log_file);
    // Three cases: no handler gives "none", a bound one gives its library's path, and an unbound
    // one gives the path followed by "(not loaded)".
    log.header(!handler              ? QStringLiteral("none")
               : handler->is_bound() ? handler->library_path()
                                     : QStringLiteral("%1 (not loaded)").arg(handler->library_path()));
    note(QStringLiteral("image %1").arg(image.path));
    if (image.was_read())
        log.image_facts(image);
    if (!setup.mouse_before.isEmpty())
        note(QStringLiteral("mouse before the update: %1").arg(setup.mouse_before));
    // Calls made before this run existed; they are put in the log here so that they come before
    // the run's own.
    for (const QString &call : setup.look_calls)
        log.recorded_look(call);
    // Refused before the device phase is announced and before anything is asked of the library, so
    // a bad image leaves the mouse untouched and the front end unlocked. The image brings its own
    // reason and advice.
    if (!image.writable()) {
        const failure refused{outcome_kind::image_refused, failed_text, image.refusal, image.next_step};
        return finish(&refused);
    }

    // Told before the library check, so the receiver also gets this event in a run that then ends
    // for want of a usable library.
    if (events.device_phase_started)
        events.device_phase_started();
    // Held until the run's outcome; released before it is announced.
    sleep_inhibitor inhibitor;
    // Failing to hold off sleep is noted and the update goes on; it is a precaution, not a
    // condition.
    if (setup.inhibit_sleep) {
        if (inhibitor.acquire())
            note(QStringLiteral("holding off sleep and shutdown until the end"));
        else
            note(QStringLiteral("cannot hold off sleep: %1").arg(inhibitor.error()));
    }

    // Filled in advance with the usual kind and status. Steps such as erase() and check()
    // therefore set just the reason, while those that need another kind or status overwrite it.
    failure failed{outcome_kind::device_failed, failed_text, user_text()};
    bool ok = false;
    // This has to come before run_device_phase(), which calls list_devices() on the handler
    // without testing it for null.
    const library_check library = check_library(handler, QString());
    if (!library.usable()) {
        // Nothing is called on a library that could not finish the job. It is
        // named as what is wrong: a mouse may well be plugged in.
        const QString text = library.file_found ? unusable_library_text : no_library_text;
        failed = {outcome_kind::library_missing, text,
                  user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(text), library.problem)};
    } else {
        // These three connections have no receiver object that would end them along with the run,
        // and their lambdas capture this. They are cut as soon as the device phase is over, since
        // the handler belongs to others and may outlive the run.
        const QMetaObject::Connection calls = QObject::connect(handler, &devices_handler::call_logged,
                                                               [this](const QString &line) { log.device_line(line); });
        const QMetaObject::Connection recorded_calls = QObject::connect(
            handler, &devices_handler::call_recorded, [this](const QString &line) { log.recorded_call(line); });
        const QMetaObject::Connection library_events =
            QObject::connect(handler, &devices_handler::device_event, [this](quint16 code) { log.device_event(code); });
        ok = run_device_phase(failed);
        QObject::disconnect(calls);
        QObject::disconnect(recorded_calls);
        QObject::disconnect(library_events);
    }
    // Comes before finish(), which copies recorded and record_problem into the outcome.
    if (ok)
        keep_record();
    // Released while the log is still open, since finish() closes it and this note would otherwise
    // be lost.
    if (inhibitor.release())
        note(QStringLiteral("sleep and shutdown allowed again"));
    return finish(ok ? nullptr : &failed);
}

// A null pointer means success. Apart from building the outcome, this writes the log's last lines
// and closes it, so nothing should be noted after it.
update_outcome update_run::finish(const failure *failed)
{
    update_outcome outcome;
    if (failed) {
        // The braces fill update_outcome by position: kind, status, reason, next step,
        // mouse_changed, log_cut, recorded, record_problem. A member added to or moved within that
        // struct has to be matched here and in the success case below.
        outcome = {failed->kind,   status_words(failed->text),
                   failed->reason, next_step_for(*failed),
                   change_started, QString(),
                   false,          QString()};
        // The mouse may hold anything now, yet an earlier record still speaks for it.
        if (change_started && !set_aside_problem.isEmpty())
            outcome.record_problem =
                QStringLiteral("the earlier record of identity %1 could not be set aside (%2); it may still claim "
                               "what the mouse holds")
                    .arg(marked_identity, set_aside_problem);
    } else {
        outcome = {outcome_kind::success,
                   status_words(QStringLiteral(QT_TRANSLATE_NOOP("status", "Update Success。。。"))),
                   user_text(),
                   user_text(),
                   change_started,
                   QString(),
                   recorded,
                   record_problem};
        // Told only on success and before the closing notes, so that the estimate can complete the
        // progress before the outcome is returned.
        for (update_steps_observer *o : observers())
            o->succeeded();
    }
    note(QStringLiteral("outcome: %1").arg(QLatin1String(outcome_name(outcome.kind))));
    log.recorded_outcome(QLatin1String(outcome_name(outcome.kind)));
    // The log gets the written form of reason and advice, not the translated one, so that it reads
    // the same whatever the user's language.
    if (!outcome.reason.isEmpty())
        note(QStringLiteral("reason: %1").arg(outcome.reason.written()));
    if (!outcome.next_step.isEmpty())
        note(QStringLiteral("next step: %1").arg(outcome.next_step.written()));
    // Has to be last: whether the log was cut short is known only once it is closed, which is why
    // log_cut was left empty above.
    outcome.log_cut = log.finish();
    return outcome;
}

// Advice is picked in three stages: what the failing step itself gave, then what fits the kind of
// failure, then, for device_failed, the phase reached. For example, a refused block fails with
// current_phase at writing, so the user is told to keep the mouse plugged in; a bootloader that
// never appears leads to replugging it.
user_text update_run::next_step_for(const failure &failed) const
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
    case outcome_kind::device_failed:
        break;
    }
    // Before the erase the mouse still holds its old firmware; from the erase
    // on only a whole update makes it work again.
    if (current_phase == update_phase::switching_to_bootloader || current_phase == update_phase::waiting_for_bootloader)
        return next_step_text(QT_TRANSLATE_NOOP("next_step", "Unplug the mouse, plug it in again and update again."));
    return next_step_text(QT_TRANSLATE_NOOP("next_step", "Keep the mouse plugged in and update again."));
}

// A call that was not resolved has no result to show, so it is described by the missing name
// alone.
user_text update_run::describe_call(const device_call &record)
{
    const QString name = QString::fromLatin1(record.name);
    if (!record.resolved)
        return reason_text(QT_TRANSLATE_NOOP("reason", "%1 is missing from the device library")).arg(name);
    return reason_text(QT_TRANSLATE_NOOP("reason", "%1 returned %2")).arg(name, record.result);
}

// Control flows through short-circuit && chains, so the first step that returns false keeps all
// later ones from running, and failed holds that step's account. The order matters: blocks need an
// erased ROM, the check needs all blocks, and the stamp needs the mouse restarted and listed
// again.
bool update_run::run_device_phase(failure &failed)
{
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Updating。。。")));
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Find update device...")));
    // Checked as usable just before: the listing needs no check of its own.
    // Held until the end: the bootloader switch is handed addresses inside it.
    const device_reply<dc::device_list> listing = handler->list_devices();
    bool via_switch = false;
    if (!choose_route(listing, via_switch, failed))
        return false;
    // Skipped when choose_route() found a bootloader already answering: that device has no list
    // entry to switch with, and the erase can start at once.
    if (via_switch && !(switch_to_bootloader(listing.value, failed) && wait_for_bootloader(failed)))
        return false;
    return erase(failed) && write_blocks(failed) && check(failed) && restart(failed) && stamp_identity(failed);
}

// Decides between two routes. No mouse listed but a bootloader answering: write that one directly.
// Exactly one listed and no bootloader answering: switch it first. Other combinations fail here,
// before anything is changed. On success the record has been set aside and the run counts as
// changing the mouse.
bool update_run::choose_route(const device_reply<dc::device_list> &listing, bool &via_switch, failure &failed)
{
    devices_handler *device = this->device(failed.reason);
    if (!device)
        return false;
    count = device_count_of(listing.value);
    if (count == 0) {
        // A mouse left in its bootloader by an interrupted update cannot be
        // listed; it can only be recovered by writing it again.
        const device_call boot_test = device->device_exists(boot_id);
        if (!boot_test) {
            // Both calls are quoted, since either a listing that found nothing or a silent
            // bootloader could be what support has to look into.
            failed = {
                outcome_kind::no_device, not_connected_text,
                reason_text(QT_TRANSLATE_NOOP("reason", "%1 No mouse was listed (%2) and no bootloader answered (%3)"))
                    .arg(status_words(not_connected_text), describe_call(listing.call), describe_call(boot_test))};
            return false;
        }
        note(QStringLiteral("no mouse listed, but a bootloader answers: writing it again"));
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
        const device_call boot_test = device->device_exists(boot_id);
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
        // Set on this branch alone; the caller's false stands for the route with a bootloader
        // already present.
        via_switch = true;
        // Needed only if the earlier look saw a mouse without learning its identity. If this read
        // fails too, marked_identity stays empty, no record is set aside, and the update still
        // goes on.
        if (marked_identity.isEmpty() && setup.identity_unread) {
            const device_reply<dc::device_identity> asked =
                device->read_identity(first_device_id(listing.value), first_device_sub_id(listing.value));
            if (asked.call)
                marked_identity = identity_stamp::read_back_text(asked.value.identity, dc::identity_field_length);
        }
    }
    // Last gate of both routes. It comes after the checks above, so the receiver is not asked
    // about a change that would be refused anyway.
    if (!may_change_device(failed))
        return false;
    const int blocks = rom_transfer::block_count(image::rom_length(image.area));
    // Announced before the first step, so the observers know the route and the number of blocks
    // before any phase is reported.
    for (update_steps_observer *o : observers())
        o->route_chosen(via_switch, blocks);
    return true;
}

// The list must stay alive during the call, because the id and sub-id passed on point into it.
bool update_run::switch_to_bootloader(const dc::device_list &list, failure &failed)
{
    devices_handler *device = this->device(failed.reason);
    if (!device)
        return false;
    note(QStringLiteral("Switch to bootloader mode..."));
    step(update_phase::switching_to_bootloader);
    // Kept as text for stamp(), which compares them with the mouse listed after the restart. On
    // the other route they stay empty, and that comparison is skipped.
    switched_id = first_device_id_text(list);
    switched_sub_id = first_device_sub_id_text(list);
    const device_call switched = call(device->enter_bootloader(first_device_id(list), first_device_sub_id(list)));
    if (!switched)
        failed.reason = reason_text(QT_TRANSLATE_NOOP("reason", "Failed to switch to bootloader mode! %1"))
                            .arg(describe_call(switched));
    return switched.ok;
}

// The point of no return. stop_requested is read here and nowhere later, so a stop asked for after
// this has no effect.
bool update_run::may_change_device(failure &failed)
{
    if (events.about_to_change_device)
        events.about_to_change_device();
    // Tested after the callback has returned, since that callback is where stop_before_change() is
    // expected to be called.
    if (!stop_requested) {
        set_aside_record();
        // Set before the call that changes the mouse, not after it, so that a call which fails
        // halfway still counts as a change in the outcome.
        change_started = true;
        return true;
    }
    // Replaces the preset device_failed; with the kind stopped, next_step_for() gives no advice.
    failed = {outcome_kind::stopped, failed_text,
              reason_text(QT_TRANSLATE_NOOP("reason", "Stopped before the mouse was changed; nothing was written"))};
    return false;
}

// Succeeds once a later test is answered, so success takes two or three tests. If the first
// answers, the second follows at once; if it does not, two pauses come first. If the second fails,
// one more pause and a third test decide.
bool update_run::wait_for_bootloader(failure &failed)
{
    step(update_phase::waiting_for_bootloader);
    pause(after_switch_ms);
    note(QStringLiteral("Searching for Devices..."));
    for (update_steps_observer *o : observers())
        o->bootloader_search_started();
    int tests_made = 0;
    device_call last_test;
    // Each test after a pause: the handler may have gone during it.
    const auto present = [&] {
        // A missing handler and a silent bootloader both come back as false. The code after each
        // test therefore looks at handler as well, to avoid waiting for a library that is gone.
        devices_handler *device = this->device(failed.reason);
        if (!device)
            return false;
        ++tests_made;
        last_test = call(device->device_exists(boot_id));
        return last_test.ok;
    };
    // A first test at once (one that answers is asked again), a second after
    // two pauses, a third after one more.
    if (!present() && handler) {
        pause(before_second_test_ms);
        pause(before_second_test_ms);
    }
    bool answered = present();
    if (!answered && handler) {
        pause(before_third_test_ms);
        answered = present();
    }
    // device() has already put "no device library" in the reason; going on would replace it with a
    // misleading one about the bootloader.
    if (!handler)
        return false;
    if (answered) {
        for (update_steps_observer *o : observers())
            o->bootloader_answered();
        note(QStringLiteral("bootloader present after %1 tests").arg(tests_made));
        return true;
    }
    // The seconds come from an integer division, so they are rounded down: a total of 2500 ms
    // would read as 2 s.
    failed.reason =
        reason_text(QT_TRANSLATE_NOOP("reason", "Found Devices Failed! The bootloader did not appear after "
                                                "%1 presence tests over %2 s (%3)"))
            .arg(presence_tests, (after_switch_ms + bootloader_worst_case_ms) / 1000, describe_call(last_test));
    return false;
}

bool update_run::erase(failure &failed)
{
    devices_handler *device = this->device(failed.reason);
    if (!device)
        return false;
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Initializing the device...")));
    // The phase moves on before the call, so a failed erase already gets the advice for a mouse
    // whose firmware may be gone.
    step(update_phase::erasing);
    const device_call erased = call(device->erase_rom(boot_id));
    if (!erased) {
        failed.reason =
            reason_text(QT_TRANSLATE_NOOP("reason", "Clean the Rom failed... %1")).arg(describe_call(erased));
        return false;
    }
    // Reached only after a successful erase; the first block is not sent until this wait is over.
    pause(after_erase_ms);
    return true;
}

bool update_run::write_blocks(failure &failed)
{
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Writing to the device...")));
    return transfer_blocks(failed.reason);
}

// Asks the device to check its ROM against the length and check value computed here from the
// image, so both must come from the same area that transfer_blocks() copied from.
bool update_run::check(failure &failed)
{
    devices_handler *device = this->device(failed.reason);
    if (!device)
        return false;
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Start checking Rom...")));
    step(update_phase::checking);
    const quint32 rom_length = quint32(image::rom_length(image.area));
    const quint32 check_value = image::check_value(image.area);
    const device_call checked = call(device->check_rom(boot_id, rom_length, check_value));
    if (!checked) {
        // The check value is shown as eight hexadecimal digits padded with zeros: 0x1a2b appears
        // as 0x00001a2b.
        failed.reason =
            reason_text(QT_TRANSLATE_NOOP("reason", "Check Rom failure! %1 for ROM length %2, check value 0x%3"))
                .arg(describe_call(checked), rom_length,
                     QStringLiteral("%1").arg(check_value, 8, 16, QLatin1Char('0')));
        return false;
    }
    pause(after_check_ms);
    return true;
}

bool update_run::restart(failure &failed)
{
    devices_handler *device = this->device(failed.reason);
    if (!device)
        return false;
    set_status(QStringLiteral(QT_TRANSLATE_NOOP("status", "Restarting the device......")));
    step(update_phase::restarting);
    const device_call restarted = call(device->finish_update(boot_id));
    if (!restarted) {
        // This step has a status of its own, which replaces the general "Update Failed!" preset in
        // run().
        failed.text = reboot_failed_text;
        failed.reason =
            user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(reboot_failed_text), describe_call(restarted));
        return false;
    }
    pause(after_restart_ms);
    return true;
}

// Wraps stamp(), adding the status and, where the listing shows what is wrong, more exact advice
// than the phase alone would give.
bool update_run::stamp_identity(failure &failed)
{
    step(update_phase::stamping_identity);
    user_text stamp_reason;
    if (!stamp(stamp_reason)) {
        failed.text = stamp_failed_text;
        failed.reason = user_text::as_is(QStringLiteral("%1 %2")).arg(status_words(stamp_failed_text), stamp_reason);
        // listed_after_restart is still -1 if the handler was gone before the listing. Neither
        // test matches then, and next_step_for() falls back on its usual advice.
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

// Sends the ROM part of the image block by block, in ascending order, with a pause after each. It
// stops at the first failure, and nothing is sent again.
bool update_run::transfer_blocks(user_text &reason)
{
    if (!device(reason))
        return false;
    const qint64 length = image::rom_length(image.area);
    const int blocks = rom_transfer::block_count(length);
    // A negative count stands for a ROM length that cannot be split into blocks of this image;
    // stopping here keeps the copy below from running with it.
    if (blocks < 0) {
        reason = reason_text(QT_TRANSLATE_NOOP("reason", "Failed to write Rom... ROM length %1 does not fit the image"))
                     .arg(length);
        return false;
    }

    dc::rom_block block;
    for (int i = 0; i < blocks; ++i) {
        // The buffer is reused, so it is cleared each time: if a block holds fewer than its full
        // number of bytes, the rest are zeros and not leftovers of the block before.
        std::memset(block.bytes, 0, sizeof block.bytes);
        const int n = rom_transfer::block_length(length, i);
        // Counted from the start of the ROM, not of the image. For i = 2 the device is given 2 *
        // block_size, while the bytes are read from rom_offset + 2 * block_size.
        const int offset = i * rom_transfer::block_size;
        std::memcpy(block.bytes, image.area.data() + image::rom_offset + offset, std::size_t(n));
        // The loop counts from 0, but blocks are reported from 1, since 0 means that no block is
        // being written.
        step(update_phase::writing, i + 1);
        // After the last block's pause: the handler may have gone during it.
        devices_handler *device = this->device(reason);
        if (!device)
            return false;
        const device_call written = call(device->write_rom_block(boot_id, block, n, offset));
        // A refused block leaves a hole in the ROM: stop before writing past it.
        if (!written) {
            reason =
                written.resolved
                    ? reason_text(
                          QT_TRANSLATE_NOOP("reason", "Failed to write Rom... block %1 of %2, offset %3, result %4"))
                          .arg(i + 1, blocks, offset, written.result)
                    : reason_text(QT_TRANSLATE_NOOP("reason", "Failed to write Rom... %1")).arg(describe_call(written));
            return false;
        }
        pause(after_block_ms);
    }
    return true;
}

// Writes a new identity and the version to the updated mouse, then reads both back; only a match
// counts as success. Nothing is written unless exactly one mouse is listed, it is the one switched
// earlier (when that is known), and a GUID is at hand.
bool update_run::stamp(user_text &reason)
{
    const auto fail = [&reason](const user_text &why) {
        reason = why;
        return false;
    };
    devices_handler *device = this->device(reason);
    if (!device)
        return false;
    const device_reply<dc::device_list> listing = device->list_devices();
    const dc::device_list &list = listing.value;
    const int listed = device_count_of(list);
    // Kept before any test can fail, because stamp_identity() chooses its advice by this number.
    listed_after_restart = listed;
    if (listed != 1)
        return fail(
            reason_text(QT_TRANSLATE_NOOP("reason", "%1 mice listed after the restart (%2); exactly one must answer"))
                .arg(listed, describe_call(listing.call)));
    // The identity belongs to the mouse that took the firmware; another one
    // listed alone would carry it while the updated one stays unstamped.
    const QString listed_id = first_device_id_text(list);
    const QString listed_sub_id = first_device_sub_id_text(list);
    // With a bootloader found at the start, switched_id is empty and there is nothing to compare
    // with, so the single mouse listed is accepted.
    if (!switched_id.isEmpty() && (listed_id != switched_id || listed_sub_id != switched_sub_id)) {
        other_mouse_listed = true;
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "another mouse is listed after the restart (%1), not "
                                                            "the updated one (%2); nothing was written to it"))
                        .arg(listed_id, switched_id));
    }

    const QString guid = setup.guid_maker ? setup.guid_maker() : identity_stamp::fresh_guid_text();
    // Without a GUID the identity would be the bare prefix: not fresh, yet it
    // would read back fine.
    if (guid.isEmpty())
        return fail(reason_text(
            QT_TRANSLATE_NOOP("reason", "no GUID could be created for a fresh identity; nothing was written")));
    // Prefix and GUID are joined with nothing between them: "AB-" and "12" would give "AB-12".
    const QString identity = setup.deviceid + guid;
    // Named variables, because the call below takes raw pointers into these buffers; they have to
    // live until it returns.
    const QByteArray identity_utf8 = identity.toUtf8();
    const QByteArray version_utf8 = setup.fversion.toUtf8();
    const dc::text id = first_device_id(list);
    const dc::text sub_id = first_device_sub_id(list);
    const device_call written = device->write_identity(id, sub_id, identity_utf8.constData(), version_utf8.constData());
    if (!written)
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "writing the identity: %1")).arg(describe_call(written)));

    const device_reply<dc::device_identity> asked = device->read_identity(id, sub_id);
    const dc::device_identity &read_back = asked.value;
    if (!asked.call)
        return fail(
            reason_text(QT_TRANSLATE_NOOP("reason", "reading the identity back: %1")).arg(describe_call(asked.call)));
    if (identity_stamp::read_back_matches(read_back, identity, setup.fversion)) {
        note(QStringLiteral("identity %1, version %2").arg(identity, setup.fversion));
        // Set only once the read-back matched. keep_record() relies on this: an empty value means
        // there is nothing to record.
        stamped_identity = identity;
        return true;
    }
    // The identity is compared first, so when its text agrees, the mismatch is put down to the
    // version.
    const QString identity_back = identity_stamp::read_back_text(read_back.identity, dc::identity_field_length);
    if (identity_back != identity)
        return fail(reason_text(QT_TRANSLATE_NOOP("reason", "the identity read back as \"%1\", written \"%2\""))
                        .arg(identity_back, identity));
    return fail(reason_text(QT_TRANSLATE_NOOP("reason", "the version read back as \"%1\", written \"%2\""))
                    .arg(identity_stamp::read_back_text(read_back.version, dc::version_field_length), setup.fversion));
}

// The handler is held in a QPointer, which turns null by itself when the object is destroyed. Call
// this again after each pause and leave at once on null; the reason is touched only in that case.
devices_handler *update_run::device(user_text &reason) const
{
    if (!handler)
        reason = reason_text(QT_TRANSLATE_NOOP("reason", "no device library"));
    return handler;
}

// Observers hear of the start and end of each wait, however short. Ticks are passed only for waits
// of at least tick_threshold_ms; shorter ones get an empty function.
void update_run::pause(int milliseconds)
{
    for (update_steps_observer *o : observers())
        o->wait_starts(milliseconds);
    const update_wait::tick_function tick = [this, milliseconds](int waited_ms) {
        for (update_steps_observer *o : observers())
            o->waiting(milliseconds, waited_ms);
    };
    wait(milliseconds, milliseconds >= update_wait::tick_threshold_ms ? tick : update_wait::tick_function());
    for (update_steps_observer *o : observers())
        o->waited(milliseconds);
}

// The device call is made while the argument is evaluated, so observers are told after it has
// returned. The result is a reference to that argument, often a temporary: copy it in the same
// statement, as the callers do, and never bind it to a reference.
const device_call &update_run::call(const device_call &made)
{
    for (update_steps_observer *o : observers())
        o->called();
    return made;
}

void update_run::step(update_phase phase, int block)
{
    // A failing step ends the chain, so this keeps naming the phase that failed until
    // next_step_for() reads it.
    current_phase = phase;
    for (update_steps_observer *o : observers())
        o->step(phase, block);
}

void update_run::note(const QString &text)
{
    for (update_steps_observer *o : observers())
        o->note(text);
}

// The extra read files count only together with a record file; without one they are ignored and
// the default store is used.
firmware_records update_run::records() const
{
    return setup.record_file.isEmpty() ? firmware_records()
                                       : firmware_records(setup.record_file, setup.record_read_files);
}

// Called after a whole update. A record that cannot be kept does not undo the success: the outcome
// stays success, with recorded false and the cause in record_problem.
void update_run::keep_record()
{
    if (stamped_identity.isEmpty())
        return;
    firmware_record record;
    record.identity = stamped_identity;
    // Version, length, check value and hashes are taken from the image that was written, while the
    // identity is the one read back from the mouse.
    record.version = image.version();
    record.rom_length = image::rom_length(image.area);
    record.check_value = image::check_value(image.area);
    record.rom_sha256 = image::rom_sha256(image.area);
    record.sha256 = image.file_sha256();
    record.written_at = QDateTime::currentDateTimeUtc();
    record.tool_version = QStringLiteral(VYRN_VERSION);
    firmware_records store = records();
    QString why;
    recorded = store.add(record, &why);
    if (recorded) {
        note(QStringLiteral("recorded what was written in %1").arg(store.write_file()));
    } else {
        record_problem = why;
        note(QStringLiteral("what was written is not recorded: %1").arg(why));
    }
}

// Marks the earlier record as unfinished before the mouse is changed. If that fails the update
// still goes on, and set_aside_problem lets finish() warn that the old record may be wrong, should
// the run fail.
void update_run::set_aside_record()
{
    if (marked_identity.isEmpty())
        return;
    firmware_records store = records();
    if (store.mark_unfinished(marked_identity, &set_aside_problem))
        note(QStringLiteral("identity %1 set aside in %2").arg(marked_identity, store.write_file()));
    else
        note(QStringLiteral("identity %1 could not be marked as being written: %2")
                 .arg(marked_identity, set_aside_problem));
}

// The log gets the text as written; the front end gets it together with its translation. Logging
// comes first, so the line is in place before the receiver reacts.
void update_run::set_status(const QString &text)
{
    note(text);
    if (events.status_text_changed)
        events.status_text_changed(status_words(text));
}
