/*
 * Collects a run's lines and hands each one to up to two logs, the folder's and the extra file's.
 * A run begins with start, which restarts the clock and replaces both logs, and ends with finish,
 * which completes them. In between, the other methods format their facts and pass them to add, the
 * one place that stamps the time and picks the logs. Lines for people and lines for a replay share
 * the logs and differ by category.
 */
#include "run_log.h"

#include "dc_call_record.h"
#include "firmware_image.h"
#include "image_source.h"
#include "update_log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSysInfo>

// The update's own steps, waits, progress and outcome; off unless
// QT_LOGGING_RULES turns it on ("vyrn.update.debug=true").
Q_LOGGING_CATEGORY(lc_update, "vyrn.update", QtWarningMsg)

namespace {
const char *const category_update = "vyrn.update";
const char *const category_device = "vyrn.device";
const char *const category_recording = dc_record::log_category;
} // namespace

// Defined here, where update_log is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
run_log::run_log() = default;
run_log::~run_log() = default;

void run_log::start(const QString &log_folder, const QString &extra_file)
{
    since_click.start();
    log.reset();
    extra_log.reset();
    path.clear();
    folder = log_folder;
    if (!folder.isEmpty()) {
        log = std::make_unique<update_log>(folder);
        // The path is set only once the file has started, so an empty path means there is no file
        // to point the user to.
        if (log->start(QDateTime::currentDateTime()))
            path = log->file_path();
    }
    if (!extra_file.isEmpty()) {
        // Needs no folder, since start_file is given the file's own name.
        extra_log = std::make_unique<update_log>(QString());
        extra_log->start_file(extra_file);
    }
    // Added once the logs exist, and before any other line, so that a reader meets the format
    // version first.
    add(category_recording, QStringLiteral("format %1").arg(dc_record::format_version));
}

void run_log::header(const QString &library)
{
    const QDateTime now = QDateTime::currentDateTime();
    note(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QLatin1String(VYRN_VERSION)));
    // Converted to a fixed offset because ISO text of a plain local time carries none; this way
    // the line ends in something like +02:00.
    note(QStringLiteral("started %1 %2")
             .arg(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate), now.timeZoneAbbreviation()));
    note(QStringLiteral("system %1, %2 %3, %4")
             .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                  QSysInfo::currentCpuArchitecture()));
    note(QStringLiteral("device library %1").arg(library));
    QString why_not_default;
    // The call fills in the reason, so it has to come before the isEmpty test. A folder other than
    // the default gets no note.
    if (!folder.isEmpty() && folder == update_log::default_folder_with_note(&why_not_default)
        && !why_not_default.isEmpty())
        note(QStringLiteral("log folder %1: %2").arg(folder, why_not_default));
}

void run_log::image_facts(const loaded_image &image)
{
    note(QStringLiteral("image size %1 bytes, product %2, ROM length %3, version \"%4\", check value 0x%5")
             .arg(image.file_size)
             .arg(image::product_code(image.area))
             .arg(image::rom_length(image.area))
             .arg(image::version_text(image.area))
             .arg(image::check_value(image.area), 8, 16, QLatin1Char('0')));
    // A replay needs these very bytes: the recording names them.
    const int file_bytes = int(qBound<qint64>(0, image.file_size, qint64(image.area.size())));
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char *>(image.area.data()), file_bytes),
                                 QCryptographicHash::Sha256);
    add(category_recording,
        QStringLiteral("image %1 sha256=%2").arg(image.file_size).arg(QString::fromLatin1(digest.toHex())));
}

void run_log::device_line(const QString &line)
{
    add(category_device, line);
}

void run_log::recorded_call(const QString &line)
{
    // The redactor finds recorded calls by "call " right after the category, so this prefix and
    // its search must change together.
    add(category_recording, QStringLiteral("call ") + line);
}

void run_log::recorded_look(const QString &line)
{
    // A prefix of its own keeps these calls apart from the run's.
    add(category_recording, QStringLiteral("look ") + line);
}

void run_log::device_event(quint16 code)
{
    add(category_recording, QStringLiteral("event %1").arg(code));
}

void run_log::recorded_outcome(const QString &outcome_name)
{
    add(category_recording, QStringLiteral("outcome ") + outcome_name);
}

QString run_log::finish()
{
    for (update_log *l : {log.get(), extra_log.get()}) {
        if (l)
            l->finish();
    }
    // Known only now: the last lines, the outcome's among them, may not have fitted.
    return log ? log->cut_reason() : QString();
}

void run_log::note(const QString &text)
{
    // The logging category may be switched off; the run's own logs get the line regardless.
    qCDebug(lc_update).noquote() << text;
    add(category_update, text);
}

void run_log::wait_starts(int milliseconds)
{
    note(QStringLiteral("wait %1 ms").arg(milliseconds));
    // The same wait again as a bare number, for the replay; the line above is for people.
    add(category_recording, QStringLiteral("wait %1").arg(milliseconds));
    // Writing here, never between blocks, keeps the log out of the
    // transfer's rhythm.
    if (milliseconds < update_waits::long_wait_ms)
        return;
    for (update_log *l : {log.get(), extra_log.get()}) {
        if (l)
            l->flush();
    }
}

void run_log::add(const char *category, const QString &text)
{
    // Read once, so both logs carry the same time for a line. Before the first start the clock is
    // not valid and the time is 0.
    const qint64 ms = since_click.isValid() ? since_click.elapsed() : 0;
    for (update_log *l : {log.get(), extra_log.get()}) {
        if (l)
            l->add(ms, QLatin1String(category), text);
    }
}
