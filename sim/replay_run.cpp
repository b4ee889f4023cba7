/*
 * Plays a logged run through the update engine again and reports whether it makes the same calls
 * and reaches the same outcome. The log is read once; its bytes are parsed into a recording and
 * also copied to a temporary folder, where the simulated library reads them. The engine then runs
 * against that library and logs into the same folder, and its log goes through the same parser, so
 * both runs are compared as lists of step texts. The order matters: configure the library, run the
 * session, read its log and the library's findings, then reset the library.
 */
#include "replay_run.h"

#include "dc_call_record.h"
#include "delay.h"
#include "devices_handler.h"
#include "identity_settings.h"
#include "sim_control_api.h"
#include "update_session.h"
#include "update_wait.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A log holds one run of some hundred lines; a file far larger is no log.
constexpr qint64 max_log_bytes = 64 * 1024 * 1024;

// dcIDWrite's arguments: the field number and the data, 0-based.
constexpr int field_argument = 3;
constexpr int data_argument = 4;
// Kept as text because the arguments are cut out of the log line as strings.
const QString identity_field = QStringLiteral("1");

// When a check fails, this returns an empty array and sets *problem. An empty log gives an empty
// array too, so callers test the problem text, not the bytes.
QByteArray read_whole(const QString &path, QString *problem)
{
    // Opening a FIFO would wait for a writer that may never come.
    if (!QFileInfo(path).isFile()) {
        *problem = QStringLiteral("%1 is no regular file").arg(path);
        return QByteArray();
    }
    QFile file(path);
    // Opened without waiting for a writer: a FIFO in place of a log holds up nothing.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QByteArray();
    }
    if (file.isSequential()) {
        *problem = QStringLiteral("%1 is no regular file").arg(path);
        return QByteArray();
    }
    // Checked before readAll, which would load the whole file into memory. A file of exactly
    // 67108864 bytes still passes.
    if (file.size() > max_log_bytes) {
        *problem = QStringLiteral("%1 is too large for a log (%2 bytes)").arg(path).arg(file.size());
        return QByteArray();
    }
    return file.readAll();
}

// Cuts the argument list out of a logged call: "f(a, b) = 0" has open 1 and close 6, so the four
// characters "a, b" become two items. The closing mark is searched from the end, so a parenthesis
// inside an argument does not end the list early.
QStringList arguments_of(const QString &call_line)
{
    const int open = call_line.indexOf(QLatin1Char('('));
    const int close = call_line.lastIndexOf(QStringLiteral(") = "));
    // A line without ") = " has close -1, which is below any valid open and is caught here too.
    if (open < 0 || close < open)
        return {};
    return call_line.mid(open + 1, close - open - 1).split(QStringLiteral(", "));
}

// Goes through the log line by line and keeps what belongs to the last "format" line. Unknown
// kinds are skipped without an error.
recording parse_recording(const QByteArray &bytes)
{
    recording found;
    const QByteArray marker = QByteArray("\t") + dc_record::log_category + '\t';
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const int at = line.indexOf(marker);
        if (at < 0)
            continue;
        const QString text = QString::fromUtf8(line.mid(at + marker.size()));
        // For "call f(a) = 0" the kind is "call" and the rest is "f(a) = 0".
        const QString kind = text.section(QLatin1Char(' '), 0, 0);
        const QString rest = text.section(QLatin1Char(' '), 1);
        if (kind == QLatin1String("format")) {
            // Starting afresh drops the steps, identity and look of an earlier run in the same
            // file.
            found = recording(); // the last run counts
            found.format = rest.toInt();
            continue;
        }
        // Marked lines before the first format line belong to no run. A format number that toInt
        // cannot read is 0 as well, so its lines are skipped and the check after the loop reports
        // the missing recording.
        if (found.format == 0)
            continue;
        if (kind == QLatin1String("image")) {
            // "image 65536 sha256=ab12" gives the size 65536 and the hash "ab12".
            found.image_size = rest.section(QLatin1Char(' '), 0, 0).toLongLong();
            found.image_sha256 = rest.section(QStringLiteral("sha256="), 1);
        } else if (kind == QLatin1String("call")) {
            // The step keeps its kind word, because replay_recording later picks the calls and
            // waits out by it.
            found.steps << text;
            ++found.calls;
            const QStringList args = arguments_of(rest);
            if (rest.startsWith(QLatin1String("dcIDWrite(")) && args.size() > data_argument
                && args[field_argument] == identity_field) {
                // The data is logged as hex: "41420000" decodes to "AB" and two zero bytes, and
                // the text is cut at the first zero. If the field is written twice, the later
                // value stays.
                const QByteArray data = QByteArray::fromHex(args[data_argument].toLatin1());
                found.identity_written =
                    QString::fromUtf8(data.left(data.indexOf('\0') < 0 ? data.size() : data.indexOf('\0')));
            }
        } else if (kind == QLatin1String("look")) {
            // Remembered as a flag and not as a step, so looks take no part in the comparison.
            found.looked = true;
        } else if (kind == QLatin1String("wait")) {
            found.steps << text;
        } else if (kind == QLatin1String("outcome")) {
            found.steps << text;
            found.outcome = rest;
        }
    }
    if (found.format == 0)
        found.problem = QStringLiteral("no recording in this log (one of a version of the tool before recordings?)");
    else if (found.format > dc_record::format_version)
        found.problem = QStringLiteral("the recording is of format %1; this vyrn-replay reads formats 1 to %2")
                            .arg(found.format)
                            .arg(dc_record::format_version);
    return found;
}

// Returns lower-case hex, or an empty string when the file cannot be opened. The caller compares
// it with a recorded hash that is not empty, so a missing image counts as a different one.
QString sha256_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

recording read_recording(const QString &log_path)
{
    QString problem;
    const QByteArray bytes = read_whole(log_path, &problem);
    if (!problem.isEmpty()) {
        recording none;
        none.problem = problem;
        return none;
    }
    return parse_recording(bytes);
}

replay_result replay_recording(const QString &log_path, const replay_options &options)
{
    replay_result result;
    QElapsedTimer clock;
    clock.start();
    QString problem;
    // Parsing and copying use these same bytes, so the steps compared later and the answers the
    // library gives come from one reading of the log.
    const QByteArray bytes = read_whole(log_path, &problem);
    const recording recorded = problem.isEmpty() ? parse_recording(bytes) : recording();
    if (!problem.isEmpty() || !recorded.problem.isEmpty()) {
        result.problem = problem.isEmpty() ? recorded.problem : problem;
        return result;
    }
    result.outcome = recorded.outcome;
    result.calls = recorded.calls;

    // The library reads the copy: the file named may change or vanish meanwhile.
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("recording.log"));
    QFile out(copy);
    // The flush is part of the test because write may have only buffered the bytes; a full disk
    // can show up here.
    if (!work.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        result.problem = QStringLiteral("cannot keep a copy of the recording in a temporary folder");
        return result;
    }
    out.close();

    const QString image = options.image_path.isEmpty() ? update_session::default_image_path() : options.image_path;
    // A recording without a hash skips this check.
    if (!recorded.image_sha256.isEmpty() && sha256_of(image) != recorded.image_sha256) {
        result.problem = QStringLiteral("the recording was made with another image (SHA-256 %1), not %2; name "
                                        "that one with --image")
                             .arg(recorded.image_sha256, image);
        return result;
    }

    const QString library_path =
        options.library_path.isEmpty() ? devices_handler::default_library_path() : options.library_path;
    devices_handler handler(nullptr, library_path);
    // The same file loaded again is the handler's library, with its control entry points.
    QLibrary control(library_path);
    // resolve gives null for a name the library does not export, so the pointers are tested
    // together below before one is called.
    const auto configure = reinterpret_cast<dc_sim::fn_control>(control.resolve("dcSimControl"));
    const auto log_of = reinterpret_cast<dc_sim::fn_log>(control.resolve("dcSimLog"));
    const auto peek = reinterpret_cast<dc_sim::fn_peek>(control.resolve("dcSimPeek"));
    if (!handler.is_bound() || !handler.is_simulated() || !configure || !log_of || !peek) {
        result.problem =
            QStringLiteral("%1 is not the simulated device library, which a replay needs").arg(library_path);
        return result;
    }
    // At least 1, since the wait function below divides by it. The library gets the same factor,
    // so its replayed time and the engine's waits shrink alike.
    const int speed = qMax(1, options.speed);
    const QByteArray config = QStringLiteral("replay=%1;speed=%2").arg(copy).arg(speed).toUtf8();
    if (configure(config.constData()) != 0) {
        result.problem = QStringLiteral("the simulated library cannot replay %1").arg(log_path);
        return result;
    }

    update_session session;
    session_options run_options = options.wait
                                      ? session_options::with_wait(session_options::plain_wait_function(options.wait))
                                      : session_options::with_wait(session_options::wait_function(
                                          [speed](int milliseconds, const session_options::tick_function &tick) {
                                              // Whole-number division: at speed 100 a wait of 1000
                                              // ms becomes 10 ms, and one of 20 ms becomes 0.
                                              delay_ms(milliseconds / speed, update_wait::tick_interval_ms, tick);
                                          }));
    run_options.library_path = library_path;
    run_options.log_folder = work.filePath(QStringLiteral("logs"));
    // What a replay "writes" is no firmware of this computer's.
    run_options.record_file = work.filePath(QStringLiteral("records.jsonl"));
    run_options.record_read_files = QStringList{run_options.record_file};
    identity_settings settings;
    read_identity_settings(settings);
    // The recorded identity's GUID again, so that the calls can be the same.
    if (!recorded.identity_written.isEmpty() && recorded.identity_written.startsWith(settings.deviceid)) {
        // With the device id "AB", a written identity "AB1234" gives the GUID "1234". The lambda
        // holds its own copy because this variable is gone before the session runs.
        const QString guid = recorded.identity_written.mid(settings.deviceid.size());
        run_options.guid_maker = [guid] { return guid; };
    }
    session.set_options(run_options);
    // The handler is declared before the session, so it is destroyed after it and the pointer
    // stays valid.
    session.set_handler(&handler);
    session.set_image_path(image);
    // Looked at as the recording's front end did, answered from its look.
    if (recorded.looked)
        session.inspect_mouse();
    session.start_update();

    // Read straight after start_update, so the run must be over when that returns. A log that
    // cannot be read gives no steps, and the first recorded step is then reported as the
    // difference.
    const recording replayed = read_recording(session.last_log_file());
    result.replayed_outcome = replayed.outcome;
    result.replayed_calls = replayed.calls;
    // Runs to the longer list, so a run that stops early counts as a difference: 5 recorded steps
    // against 3 equal ones give index 4 and "(the replay ends)".
    const int steps = int(qMax(recorded.steps.size(), replayed.steps.size()));
    for (int i = 0; i < steps; ++i) {
        const QString want = recorded.steps.value(i, QStringLiteral("(the recording ends)"));
        const QString have = replayed.steps.value(i, QStringLiteral("(the replay ends)"));
        if (want != have) {
            result.difference_index = i + 1;
            result.expected = want;
            result.got = have;
            break;
        }
    }
    // Only the outcome line may differ in a run whose calls were all the same.
    QStringList recorded_calls = recorded.steps.filter(QRegularExpression(QStringLiteral("^(call|wait) ")));
    QStringList replayed_calls = replayed.steps.filter(QRegularExpression(QStringLiteral("^(call|wait) ")));
    // Both views must agree: the logged texts are equal, and the library answered as many calls as
    // were recorded. Its -1 after a differing call can never equal the count.
    result.same_calls = recorded_calls == replayed_calls && peek("replay", nullptr, 0) == recorded.calls;
    // A recording that broke off before its outcome has an empty one and does not count as the
    // same.
    result.same_outcome = !recorded.outcome.isEmpty() && recorded.outcome == replayed.outcome;
    for (const QString &line : QString::fromUtf8(log_of()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("replay: "))) {
            result.library_said = line.mid(int(qstrlen("replay: ")));
            break;
        }
    }
    // Ends the replay. It comes after peek and log_of, because a reset starts a new call log and a
    // new world.
    configure("");
    result.elapsed_ms = clock.elapsed();
    return result;
}
