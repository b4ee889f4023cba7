#include "update_report.h"

#include <cmath>

QString phase_text(const update_progress &progress)
{
    switch (progress.phase) {
    case update_phase::switching_to_bootloader:
        return QStringLiteral("Switching the mouse to its bootloader");
    case update_phase::waiting_for_bootloader:
        return QStringLiteral("Waiting for the bootloader");
    case update_phase::erasing:
        return QStringLiteral("Erasing the ROM");
    case update_phase::writing:
        return QStringLiteral("Writing block %1 of %2").arg(progress.block).arg(progress.block_count);
    case update_phase::checking:
        return QStringLiteral("Checking the ROM");
    case update_phase::restarting:
        return QStringLiteral("Restarting the mouse");
    case update_phase::stamping_identity:
        return QStringLiteral("Stamping the identity");
    case update_phase::finished:
        return QStringLiteral("Finished");
    }
    return QString();
}

QString progress_text(const update_progress &progress)
{
    if (progress.phase == update_phase::finished)
        return phase_text(progress);
    return QStringLiteral("%1, %2 s left").arg(phase_text(progress)).arg(std::ceil(progress.seconds_left));
}

QString ended_progress_text(const update_progress &last)
{
    if (last.phase == update_phase::finished)
        return phase_text(last);
    QString phase = phase_text(last);
    if (!phase.isEmpty())
        phase[0] = phase[0].toLower();
    return QStringLiteral("Stopped at %1").arg(phase);
}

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
    }
    return "";
}
