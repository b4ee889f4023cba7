/*
 * Turns the phase, progress and outcome of an update into words. One table holds the source text
 * of each phase; it goes out either as written or looked up in the loaded translation, and the
 * block numbers are filled in afterwards, so both forms carry the same figures. Two further
 * switches give fixed identifiers that bypass translation.
 */
#include "update_report.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Translation contexts: the status line's texts and the progress texts.
const char *const status_context = "status";
// The macros below must repeat this word as a literal, because lupdate collects texts from
// literals. If the two differ, the lookup at run time finds nothing and the source text is shown.
const char *const progress_context = "progress";

// QT_TRANSLATE_NOOP only marks a text for lupdate and yields the literal itself, so the pointer
// stays valid for the whole program and the caller decides whether to translate.
const char *phase_source(update_phase phase)
{
    switch (phase) {
    case update_phase::switching_to_bootloader:
        return QT_TRANSLATE_NOOP("progress", "Switching the mouse to its bootloader");
    case update_phase::waiting_for_bootloader:
        return QT_TRANSLATE_NOOP("progress", "Waiting for the bootloader");
    case update_phase::erasing:
        return QT_TRANSLATE_NOOP("progress", "Erasing the ROM");
    case update_phase::writing:
        return QT_TRANSLATE_NOOP("progress", "Writing block %1 of %2");
    case update_phase::checking:
        return QT_TRANSLATE_NOOP("progress", "Checking the ROM");
    case update_phase::restarting:
        return QT_TRANSLATE_NOOP("progress", "Restarting the mouse");
    case update_phase::stamping_identity:
        return QT_TRANSLATE_NOOP("progress", "Stamping the identity");
    case update_phase::finished:
        return QT_TRANSLATE_NOOP("progress", "Finished");
    }
    return "";
}

QString with_blocks(QString text, const update_progress &progress)
{
    // Only the writing text has places for numbers; arg() on another text would make Qt warn.
    // Block 7 of 33 gives "Writing block 7 of %2" first, then "Writing block 7 of 33".
    if (progress.phase == update_phase::writing)
        text = text.arg(progress.block).arg(progress.block_count);
    return text;
}
} // namespace

QString phase_text(const update_progress &progress)
{
    return with_blocks(QString::fromUtf8(phase_source(progress.phase)), progress);
}

QString shown_phase_text(const update_progress &progress)
{
    return with_blocks(QCoreApplication::translate(progress_context, phase_source(progress.phase)), progress);
}

QString progress_text(const update_progress &progress)
{
    if (progress.phase == update_phase::finished)
        return shown_phase_text(progress);
    // Rounded up, so 11.2 seconds read as 12 and 0 appears only when no time is left.
    return QCoreApplication::translate("progress", "%1, %2 s left")
        .arg(shown_phase_text(progress))
        .arg(std::ceil(progress.seconds_left));
}

QString keep_plugged_in_text()
{
    return QCoreApplication::translate("progress", "Keep the mouse plugged in until the update has finished.");
}

QString shown_status(const QString &status_text)
{
    // The text itself is the lookup key, so it must match the marked source text exactly; one
    // without an entry comes back unchanged.
    return QCoreApplication::translate(status_context, status_text.toUtf8().constData());
}

QString ended_progress_text(const update_progress &last)
{
    if (last.phase == update_phase::finished)
        return shown_phase_text(last);
    // Equality with the untranslated text is the sign that no translation applied. The test for
    // empty guards the access to the first character.
    QString phase = shown_phase_text(last);
    // Mid-sentence the text as written starts in lower case; a translation
    // is left as its language writes it.
    if (phase == phase_text(last) && !phase.isEmpty())
        phase[0] = phase[0].toLower();
    return QCoreApplication::translate("progress", "Stopped at %1").arg(phase);
}

// Spelled out apart from the enumerators, so renaming one of those leaves the machine-readable
// output as it was.
const char *phase_name(update_phase phase)
{
    switch (phase) {
    case update_phase::switching_to_bootloader:
        return "switching_to_bootloader";
    case update_phase::waiting_for_bootloader:
        return "waiting_for_bootloader";
    case update_phase::erasing:
        return "erasing";
    case update_phase::writing:
        return "writing";
    case update_phase::checking:
        return "checking";
    case update_phase::restarting:
        return "restarting";
    case update_phase::stamping_identity:
        return "stamping_identity";
    case update_phase::finished:
        return "finished";
    }
    return "";
}

const char *outcome_name(outcome_kind kind)
{
    switch (kind) {
    case outcome_kind::success:
        return "success";
    case outcome_kind::image_refused:
        return "image_refused";
    case outcome_kind::library_missing:
        return "library_missing";
    case outcome_kind::no_device:
        return "no_device";
    case outcome_kind::several_devices:
        return "several_devices";
    case outcome_kind::device_failed:
        return "device_failed";
    case outcome_kind::stopped:
        return "stopped";
    }
    return "";
}
