#include "copy_report.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The decoder knows only the states listed here. A state missing from this table can still be
// encoded, but the copy that asked would then refuse the report.
const mouse_state all_states[] = {mouse_state::absent, mouse_state::normal, mouse_state::bootloader,
                                  mouse_state::several, mouse_state::library_missing};
// Needed by the decoder in the same way as the states: a phase left out here makes a report with
// progress unreadable while that phase runs.
const update_phase all_phases[] = {update_phase::switching_to_bootloader,
                                   update_phase::waiting_for_bootloader,
                                   update_phase::erasing,
                                   update_phase::writing,
                                   update_phase::checking,
                                   update_phase::restarting,
                                   update_phase::stamping_identity,
                                   update_phase::finished};
// Both copies must carry the same number. It has to stay above 0, because a report without a
// version reads as 0 and is refused by the same comparison.
constexpr int report_version = 1;
} // namespace

QJsonObject progress_json(const update_progress &progress)
{
    return {{QStringLiteral("phase"), phase_name(progress.phase)},
            {QStringLiteral("block"), progress.block},
            {QStringLiteral("block_count"), progress.block_count},
            {QStringLiteral("fraction"), progress.fraction},
            {QStringLiteral("seconds_left"), progress.seconds_left}};
}

QByteArray encode_copy_report(const copy_report &report)
{
    QJsonObject json{{QStringLiteral("version"), report_version}, {QStringLiteral("updating"), report.updating}};
    if (report.mouse_seen) {
        const mouse_report &mouse = report.mouse;
        json.insert(QStringLiteral("mouse"),
                    QJsonObject{{QStringLiteral("state"), QLatin1String(mouse_state_name(mouse.state))},
                                {QStringLiteral("listed"), mouse.listed},
                                {QStringLiteral("bootloader"), mouse.bootloader},
                                {QStringLiteral("identity_read"), mouse.identity_read},
                                {QStringLiteral("identity"), mouse.identity},
                                {QStringLiteral("version"), mouse.version},
                                {QStringLiteral("read_problem"), mouse.read_problem.written()},
                                {QStringLiteral("tool_version"), mouse.tool_version},
                                {QStringLiteral("simulated"), mouse.simulated},
                                {QStringLiteral("library"), mouse.library.path},
                                {QStringLiteral("library_loaded"), mouse.library.loaded},
                                {QStringLiteral("library_error"), mouse.library.problem.written()}});
    }
    if (report.has_progress)
        json.insert(QStringLiteral("progress"), progress_json(report.progress));
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

bool decode_copy_report(const QByteArray &bytes, copy_report &report)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject json = document.object();
    if (json.value(QStringLiteral("version")).toInt() != report_version)
        return false;
    copy_report decoded;
    decoded.updating = json.value(QStringLiteral("updating")).toBool();
    const QJsonObject mouse = json.value(QStringLiteral("mouse")).toObject();
    if (!mouse.isEmpty()) {
        const QString state = mouse.value(QStringLiteral("state")).toString();
        bool known = false;
        for (const mouse_state candidate : all_states) {
            if (state == QLatin1String(mouse_state_name(candidate))) {
                decoded.mouse.state = candidate;
                known = true;
            }
        }
        if (!known)
            return false;
        decoded.mouse_seen = true;
        decoded.mouse.listed = mouse.value(QStringLiteral("listed")).toInt();
        decoded.mouse.bootloader = mouse.value(QStringLiteral("bootloader")).toBool();
        decoded.mouse.identity_read = mouse.value(QStringLiteral("identity_read")).toBool();
        decoded.mouse.identity = mouse.value(QStringLiteral("identity")).toString();
        decoded.mouse.version = mouse.value(QStringLiteral("version")).toString();
        decoded.mouse.read_problem = user_text::as_is(mouse.value(QStringLiteral("read_problem")).toString());
        decoded.mouse.tool_version = mouse.value(QStringLiteral("tool_version")).toString();
        decoded.mouse.simulated = mouse.value(QStringLiteral("simulated")).toBool();
        // What the mouse holds is for the asker to judge from its own records
        // and image; while the mouse is being updated it holds nothing known.
        decoded.mouse.being_written = decoded.updating;
        decoded.mouse.library.path = mouse.value(QStringLiteral("library")).toString();
        decoded.mouse.library.loaded = mouse.value(QStringLiteral("library_loaded")).toBool();
        decoded.mouse.library.problem = user_text::as_is(mouse.value(QStringLiteral("library_error")).toString());
    }
    const QJsonObject progress = json.value(QStringLiteral("progress")).toObject();
    if (!progress.isEmpty()) {
        const QString phase = progress.value(QStringLiteral("phase")).toString();
        bool known = false;
        for (const update_phase candidate : all_phases) {
            if (phase == QLatin1String(phase_name(candidate))) {
                decoded.progress.phase = candidate;
                known = true;
            }
        }
        if (!known)
            return false;
        decoded.has_progress = true;
        decoded.progress.block = progress.value(QStringLiteral("block")).toInt();
        decoded.progress.block_count = progress.value(QStringLiteral("block_count")).toInt();
        decoded.progress.fraction = qBound(0.0, progress.value(QStringLiteral("fraction")).toDouble(), 1.0);
        decoded.progress.seconds_left = qMax(0.0, progress.value(QStringLiteral("seconds_left")).toDouble());
    }
    report = decoded;
    return true;
}
