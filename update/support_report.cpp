/*
 * Builds the support report as one UTF-8 byte buffer and saves it in one piece.
 * make_support_report() reads the session's settings, then appends titled sections in turn; files
 * it quotes or hashes go through read_regular(). A library, records file or log that cannot be
 * read becomes a line saying why, and the report goes on. Redaction comes last, over the finished
 * text. write_report_file() replaces its target only once the whole report is written.
 */
#include "support_report.h"

#include "firmware_image.h"
#include "inspection.h"
#include "library_check.h"
#include "library_mark.h"
#include "redaction.h"
#include "update_session.h"

#include "file_version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

namespace {

// A log or records file far larger than a run's is cut to its end.
constexpr qint64 largest_section_bytes = 4 * 1024 * 1024;
// The newest records of each file: the mouse's own is among them when this
// computer wrote it lately, and a long history says little more.
constexpr int records_shown = 50;

// A regular file's bytes, never waiting on a FIFO, at most the last `limit`.
QByteArray read_regular(const QString &path, qint64 limit, QString *problem)
{
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone gives "none" and not the message
    // below.
    if (!info.exists()) {
        *problem = QStringLiteral("none");
        return QByteArray();
    }
    // isFile() looks through a link at its target, hence the separate isSymLink(). Both are asked
    // before the open, because opening a FIFO to read would wait for a writer.
    if (!info.isFile() || info.isSymLink()) {
        *problem = QStringLiteral("not a regular file, not read");
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.isSequential()) {
        *problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return QByteArray();
    }
    // A 5 MiB file with a 4 MiB limit is read from offset 1 MiB, so the bytes may begin in the
    // middle of a line. Callers take an untouched `problem` as success, also for an empty file.
    if (file.size() > limit)
        file.seek(file.size() - limit);
    return file.read(limit);
}

QString sha256_of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString kind_text(const library_kind &kind)
{
    return kind.bits ? QStringLiteral("%1-bit %2").arg(kind.bits).arg(kind.machine) : QStringLiteral("unknown");
}

void section(QByteArray &out, const QString &title)
{
    out += "\n== " + title.toUtf8() + '\n';
}

void line(QByteArray &out, const QString &text)
{
    out += text.toUtf8() + '\n';
}

} // namespace

QByteArray make_support_report(update_session &session, const support_report_options &options)
{
    // Comes before the other uses of the session, so the library path and the redactor's device id
    // are asked for after the settings are read.
    session.read_settings();
    QByteArray out;
    line(out, QStringLiteral("VYRN 303 firmware updater: report for support"));
    line(out, QStringLiteral("written %1 by %2 %3%4")
                  .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate), QCoreApplication::applicationName(),
                       QStringLiteral(VYRN_VERSION),
                       options.redact ? QStringLiteral(", redacted: identities, device instance paths and the home "
                                                       "folder masked")
                                      : QString()));

    section(out, QStringLiteral("tool"));
    line(out, QStringLiteral("version %1").arg(QStringLiteral(VYRN_VERSION)));
    line(out, QStringLiteral("program %1").arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath())));
    line(out, QStringLiteral("platform %1, %2 %3, %4 (built for %5)")
                  .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                       QSysInfo::currentCpuArchitecture(), QSysInfo::buildAbi()));
    line(out, QStringLiteral("program kind %1").arg(kind_text(program_kind())));

    section(out, QStringLiteral("device library"));
    const QString library = session.library_path();
    line(out, QStringLiteral("path %1").arg(QDir::toNativeSeparators(library)));
    QString problem;
    const QByteArray library_bytes = read_regular(library, largest_library_file, &problem);
    if (!problem.isEmpty()) {
        line(out, QStringLiteral("file %1").arg(problem));
    } else {
        line(out, QStringLiteral("size %1 bytes").arg(QFileInfo(library).size()));
        line(out, QStringLiteral("sha256 %1").arg(sha256_of(library_bytes)));
        line(out, QStringLiteral("kind %1").arg(kind_text(library_kind_of(library_bytes))));
        const QStringList record = file_version_record(library);
        line(out, QStringLiteral("version record %1")
                      .arg(record.isEmpty() ? QStringLiteral("none") : record.join(QStringLiteral("; "))));
        const library_exports exports = read_library_exports(library_bytes);
        // A shared library that exports no names leaves the list blank, which the other text keeps
        // apart from a file that is no shared library.
        line(out, QStringLiteral("exports %1")
                      .arg(exports.shared_library ? exports.names.join(QLatin1Char(' '))
                                                  : QStringLiteral("(not a shared library)")));
    }
    // Stands outside the branch above, so the report has this line even when the library's bytes
    // could not be read.
    const library_check check = session.check_library();
    line(out, QStringLiteral("usable %1").arg(check.usable() ? QStringLiteral("yes") : check.problem.written()));

    section(out, QStringLiteral("image"));
    const image_report image = session.inspect_image();
    line(out, QStringLiteral("path %1").arg(QDir::toNativeSeparators(image.path)));
    if (image.is_file) {
        QString ignored;
        // The size goes in first, then the texts in a single arg() call, which does not search
        // what it inserts for markers: a version holding "%4" comes out unchanged. A missing
        // version shows as empty quotes.
        line(out, QStringLiteral("size %1 bytes, sha256 %2, version \"%3\", %4")
                      .arg(image.size)
                      .arg(sha256_of(read_regular(image.path, largest_section_bytes, &ignored)),
                           image.version.value_or(QString()),
                           image.writable ? QStringLiteral("would be written")
                                          : QStringLiteral("refused: %1").arg(image.problem.written())));
    } else {
        line(out, QStringLiteral("no file"));
    }

    section(out, QStringLiteral("mouse now"));
    {
        const mouse_report mouse = session.inspect_mouse();
        line(out, QStringLiteral("state %1, %2 listed, bootloader %3%4")
                      .arg(QLatin1String(mouse_state_name(mouse.state)))
                      .arg(mouse.listed)
                      .arg(mouse.bootloader ? QStringLiteral("answers") : QStringLiteral("silent"),
                           mouse.simulated ? QStringLiteral(", simulated library") : QString()));
        // In any other state the state line stands alone. In this one the firmware line follows
        // even when the identity could not be read.
        if (mouse.state == mouse_state::normal) {
            if (mouse.identity_read)
                line(out, QStringLiteral("identity \"%1\", version \"%2\"").arg(mouse.identity, mouse.version));
            else
                line(out, QStringLiteral("not read: %1").arg(mouse.read_problem.written()));
            line(out, mouse.firmware.known
                          ? QStringLiteral("firmware \"%1\" written here %2 by %3%4")
                                .arg(mouse.firmware.version, mouse.firmware.written_at.toString(Qt::ISODate),
                                     mouse.firmware.tool_version,
                                     mouse.up_to_date ? QStringLiteral(", the image above") : QString())
                          : QStringLiteral("firmware not known to this computer"));
        }
    }

    section(out, QStringLiteral("records of what this computer wrote"));
    for (const QString &file : session.record_files()) {
        QString why;
        QList<QByteArray> records = read_regular(file, largest_section_bytes, &why).split('\n');
        // The newline ending the last record makes split() return an empty piece after it, as does
        // a file that gave no bytes; neither may count as a record.
        records.removeAll(QByteArray());
        const int all = int(records.size());
        // With 120 records this is mid(70), the last 50; with 30 it is mid(0), all of them. For a
        // file over the size limit `all` counts only the tail that was read.
        records = records.mid(qMax(0, all - records_shown));
        line(out, QStringLiteral("-- %1: %2")
                      .arg(QDir::toNativeSeparators(file),
                           why.isEmpty() ? QStringLiteral("%1 records, the last %2 here").arg(all).arg(records.size())
                                         : why));
        for (const QByteArray &record : records)
            out += record + '\n';
    }

    // Oldest first: the newest run is the file's last, the one a replay takes.
    section(out, QStringLiteral("last runs' logs"));
    const QString folder = session.log_folder();
    // An empty folder name must not reach QDir, which would take it for the current directory.
    // Names carry the start time from year to second, so sorting by name puts older runs first.
    QStringList logs = folder.isEmpty() ? QStringList()
                                        : QDir(folder).entryList({QStringLiteral("update-*.log")},
                                                                 QDir::Files | QDir::NoSymLinks, QDir::Name);
    // Twelve logs and `runs` at 5 give mid(7), the five newest; three logs give mid(0), all three.
    logs = logs.mid(qMax(0, int(logs.size()) - options.runs));
    if (logs.isEmpty())
        line(out, QStringLiteral("none in %1").arg(QDir::toNativeSeparators(folder)));
    for (const QString &name : logs) {
        QString why;
        const QByteArray log = read_regular(QDir(folder).filePath(name), largest_section_bytes, &why);
        line(out, QStringLiteral("-- %1 (%2 bytes)%3")
                      .arg(name)
                      .arg(log.size())
                      .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
        out += log;
        // A log that stops in mid-line gets a line end, or the next log's heading would continue
        // its last line.
        if (!log.isEmpty() && !log.endsWith('\n'))
            out += '\n';
    }

    if (!options.redact)
        return out;
    // learn() gets the whole report before apply() masks it, so what turns up only in the last log
    // can still be masked in the sections above.
    redactor masks(session.settings().deviceid);
    masks.learn(out);
    return masks.apply(out);
}

bool write_report_file(const QString &path, const QByteArray &report, QString *why)
{
    // Must precede the open: QSaveFile resolves a link and would replace the file behind it.
    if (QFileInfo(path).isSymLink()) {
        *why = QStringLiteral("%1 is a link; name the file itself").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile file(path);
    // Written beside and renamed into place, or not at all.
    file.setDirectWriteFallback(false);
    // The order matters: permissions are narrowed while the file is still empty, and commit() runs
    // only after a full-length write. A failure ends the chain uncommitted, which leaves what
    // stood at `path` as it was.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(report) != report.size() || !file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}
