/*
 * Turns what the update session finds out about the image file and the mouse into text for people
 * and JSON for programs. run_info and run_status look for themselves, while report_other_copy
 * reads only the file and takes the mouse's state from what the running copy told it. All of them
 * pass through image_json, mouse_json, mouse_line and image_line, so a fact is worded alike
 * whichever command asks. The image is inspected before a mouse is judged, because the verdict
 * that the mouse is up to date is about that file. Nothing here writes to the mouse.
 */
#include "inspect_commands.h"

#include "cli_output.h"
#include "copy_report.h"
#include "exit_codes.h"
#include "help_text.h"
#include "output_queue.h"
#include "stop_signals.h"
#include "terminal.h"
#include "update_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTime>

#include <utility>
#include <vector>

namespace {

// Padded with zeros to eight digits, so 0x1a2b becomes "0x00001a2b". In JSON this goes in as a
// string, which keeps the digits as people see them in the table.
QString hex_word(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

// Has to stay equal to the context in the QT_TRANSLATE_NOOP marks below: Qt looks a text up by
// context and source together, and a pair it does not find comes back untranslated.
const char *const context = "cli";

// For texts already marked with QT_TRANSLATE_NOOP where they are passed in. Qt's extraction tool
// reads literals, not the variable used here, so an unmarked text would work but never reach the
// translators.
QString tr_cli(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The info table: headings at the left, labelled rows under them, the
// values in one column wide enough for the longest label.
class info_table {
public:
    // Values are shown escaped: a line break in one cannot start a row.
    void heading(const QString &title, const QString &value = QString())
    {
        rows.push_back({true, title, printable(value)});
    }
    void row(const QString &label, const QString &value) { rows.push_back({false, label, printable(value)}); }

    // Goes over the rows twice: the column width depends on all the labels, so no line can be
    // built before the last label is measured. With the English labels the longest is "check
    // value", 11 columns, and the gap of 2 makes 13, which is just the least width; a translated
    // label of 16 columns would move the values to a width of 18.
    QString text() const
    {
        // As wide as the untranslated labels need, or wider for a language's.
        constexpr int least_width = 13;
        constexpr int gap = 2;
        int width = least_width;
        // Headings are left out of the measuring, so a long title does not push the values to the
        // right.
        for (const entry &e : rows) {
            if (!e.heading)
                width = qMax(width, help_text::columns(e.label) + gap);
        }
        QString out;
        for (const entry &e : rows) {
            if (e.heading && e.value.isEmpty())
                out += e.label + QLatin1Char('\n');
            else if (e.heading)
                out += padded(e.label, width) + e.value + QLatin1Char('\n');
            else
                out += QStringLiteral("  ") + padded(e.label, width) + e.value + QLatin1Char('\n');
        }
        return out;
    }

private:
    // The value is already escaped when it gets here; the label is kept as given, since callers
    // pass fixed, translated words.
    struct entry {
        bool heading;
        QString label;
        QString value;
    };
    // Measures with the same help_text::columns as text() does; counting characters here instead
    // could put the values out of line. A heading can be wider than the width, as only rows set
    // it, and then gets no padding.
    static QString padded(const QString &label, int width)
    {
        return label + QString(qMax(0, width - help_text::columns(label)), QLatin1Char(' '));
    }
    // In the order the calls were made, which is the order of the printed lines.
    std::vector<entry> rows;
};

// The path, the verdict and the problem are in every object. The other keys are there only when
// the file gave that fact, so a reader must take a missing key as "not known" and not as zero.
QJsonObject image_json(const image_report &image)
{
    QJsonObject json{{QStringLiteral("path"), QDir::toNativeSeparators(image.path)},
                     {QStringLiteral("writable"), image.writable},
                     {QStringLiteral("problem"), image.problem.written()}};
    // JSON numbers are held as doubles, which are exact for whole numbers up to 2^53.
    if (image.is_file)
        json.insert(QStringLiteral("size"), double(image.size));
    if (image.product)
        json.insert(QStringLiteral("product"), double(*image.product));
    if (image.rom_length)
        json.insert(QStringLiteral("rom_length"), double(*image.rom_length));
    if (image.version) {
        json.insert(QStringLiteral("version"), *image.version);
        json.insert(QStringLiteral("version_label"), image::version_label(*image.version));
    }
    if (image.check_value)
        json.insert(QStringLiteral("check_value"), hex_word(*image.check_value));
    return json;
}

// Without a record the object holds "known": false and nothing else, so the fields of an unset
// record are never given out as facts. The time is written in UTC, to compare between computers;
// the info table shows the same moment in local time.
QJsonObject firmware_known_json(const firmware_facts &firmware)
{
    if (!firmware.known)
        return {{QStringLiteral("known"), false}};
    return {{QStringLiteral("known"), true},
            {QStringLiteral("written_here"), true},
            {QStringLiteral("version"), firmware.version},
            {QStringLiteral("version_label"), image::version_label(firmware.version)},
            {QStringLiteral("rom_length"), double(firmware.rom_length)},
            {QStringLiteral("check_value"), hex_word(firmware.check_value)},
            {QStringLiteral("sha256"), firmware.sha256},
            {QStringLiteral("rom_sha256"), firmware.rom_sha256},
            {QStringLiteral("written_at"), firmware.written_at.toUTC().toString(Qt::ISODate)},
            {QStringLiteral("tool_version"), firmware.tool_version}};
}

// These two keys are added whether or not the firmware is known, and only when they apply:
// "unfinished" is either true or missing, never false.
QJsonObject firmware_json(const firmware_facts &firmware)
{
    QJsonObject json = firmware_known_json(firmware);
    if (firmware.unfinished)
        json.insert(QStringLiteral("unfinished"), true);
    if (!firmware.records_problem.isEmpty())
        json.insert(QStringLiteral("records_problem"), firmware.records_problem);
    return json;
}

// The state decides which keys follow. Readers should look at "state" first, then expect the keys
// that belong to it.
QJsonObject mouse_json(const mouse_report &mouse)
{
    QJsonObject json{{QStringLiteral("state"), QLatin1String(mouse_state_name(mouse.state))},
                     {QStringLiteral("library"), QDir::toNativeSeparators(mouse.library.path)},
                     {QStringLiteral("library_loaded"), mouse.library.loaded},
                     {QStringLiteral("simulated"), mouse.simulated}};
    // Without a library the mouse could not be asked anything, so the object ends here, and keys
    // such as "listed" or "firmware" are left out rather than given default values.
    if (mouse.state == mouse_state::library_missing) {
        json.insert(QStringLiteral("library_error"), mouse.library.problem.written());
        if (!mouse.library.missing_entry_points.isEmpty())
            json.insert(QStringLiteral("missing_entry_points"),
                        QJsonArray::fromStringList(mouse.library.missing_entry_points));
        return json;
    }
    json.insert(QStringLiteral("listed"), mouse.listed);
    json.insert(QStringLiteral("bootloader"), mouse.bootloader);
    json.insert(QStringLiteral("up_to_date"), mouse.up_to_date);
    json.insert(QStringLiteral("being_written"), mouse.being_written);
    json.insert(QStringLiteral("firmware"), firmware_json(mouse.firmware));
    // Just one normal mouse has an identity to give: then either "identity" and "version" are
    // present, or "identity_error" is. With a bootloader, several mice or none, neither form
    // appears.
    if (mouse.state == mouse_state::normal) {
        if (mouse.identity_read) {
            json.insert(QStringLiteral("identity"), mouse.identity);
            json.insert(QStringLiteral("version"), mouse.version);
        } else {
            json.insert(QStringLiteral("identity_error"), mouse.read_problem.written());
        }
    }
    return json;
}

// "V303_1.05 (Ver1.05) in /path/update.bin, would be written"
QString image_line(const image_report &image, const mouse_report &mouse)
{
    // A refusal comes before the up-to-date test, so a bad image is never described as one the
    // mouse holds or would get.
    if (!image.writable)
        return QCoreApplication::translate("cli", "%1 refused: %2")
            .arg(QDir::toNativeSeparators(image.path), image.problem.shown());
    const QString version = image.version.value_or(QString());
    if (mouse.up_to_date)
        return QCoreApplication::translate("cli", "%1 (%2) in %3, already in the mouse")
            .arg(version, image::version_label(version), QDir::toNativeSeparators(image.path));
    return QCoreApplication::translate("cli", "%1 (%2) in %3, would be written")
        .arg(version, image::version_label(version), QDir::toNativeSeparators(image.path));
}

} // namespace

// The order of the tests is the rule here: each sentence is reached only when the facts it needs
// have been established, and the first one that applies is returned. It stands outside the unnamed
// namespace so that other files can use the same wording.
QString mouse_line(const mouse_report &mouse)
{
    switch (mouse.state) {
    case mouse_state::absent:
        return QCoreApplication::translate("cli", "no mouse plugged in");
    case mouse_state::several:
        return QCoreApplication::translate("cli", "%1 mice plugged in: unplug all but one").arg(mouse.devices());
    case mouse_state::bootloader:
        return QCoreApplication::translate("cli", "a mouse waiting in its bootloader: flash repairs it");
    case mouse_state::library_missing:
        return mouse.library.problem.shown();
    case mouse_state::normal:
        break;
    }
    // Goes before all that was read or recorded, as that may no longer hold once writing has
    // begun. report_other_copy sets this flag from the other copy's word.
    if (mouse.being_written)
        return QCoreApplication::translate("cli", "one mouse, being written by another copy of the tool");
    if (!mouse.identity_read)
        return QCoreApplication::translate("cli", "one mouse; its version could not be read (%1)")
            .arg(mouse.read_problem.shown());
    // Must come before the record is used: after an update that did not finish, an older record
    // could name firmware the mouse no longer holds whole.
    if (mouse.firmware.unfinished)
        return QCoreApplication::translate("cli", "one mouse; its last update here did not finish, so what it holds "
                                                  "is not known");
    if (!mouse.firmware.known)
        return QCoreApplication::translate("cli", "one mouse; its firmware is not known to this computer");
    const QString held = mouse.firmware.version;
    if (mouse.up_to_date)
        return QCoreApplication::translate("cli", "one mouse, holding this image: firmware %1 (%2), written here")
            .arg(held, image::version_label(held));
    return QCoreApplication::translate("cli", "one mouse, firmware %1 (%2) written here, not this image")
        .arg(held, image::version_label(held));
}

namespace {

// Each line's parts escaped: a line break in a name cannot start a line.
QString mouse_status_line(const mouse_report &mouse)
{
    return QCoreApplication::translate("cli", "Mouse: %1").arg(printable(mouse_line(mouse)));
}

QString image_status_line(const image_report &image, const mouse_report &mouse)
{
    return QCoreApplication::translate("cli", "Image: %1").arg(printable(image_line(image, mouse)));
}

// The JSON object is whole every time; people get `human`.
void report_status(cli_output &output, const image_report &image, const mouse_report &mouse, const QString &human)
{
    // "busy" is false because this copy holds the mouse itself; report_other_copy gives the same
    // key as true. `human` may be empty during a watch, while the JSON object still goes out.
    output.report("status",
                  {{QStringLiteral("mouse"), mouse_json(mouse)},
                   {QStringLiteral("image"), image_json(image)},
                   {QStringLiteral("busy"), false}},
                  human);
}

// For a single look: both lines, without the time that a watch puts before them.
void report_status(cli_output &output, const image_report &image, const mouse_report &mouse)
{
    report_status(output, image, mouse,
                  mouse_status_line(mouse) + QLatin1Char('\n') + image_status_line(image, mouse) + QLatin1Char('\n'));
}

// What a flash would end with before touching the mouse, in the order it
// finds things out: the library, the image, then the mouse.
outcome_kind outcome_before_writing(const image_report &image, const mouse_report &mouse)
{
    // With the library missing and a damaged image at once, the answer is library_missing, as a
    // flash would stop there first.
    if (mouse.state == mouse_state::library_missing)
        return outcome_kind::library_missing;
    if (!image.writable)
        return outcome_kind::image_refused;
    switch (mouse.state) {
    case mouse_state::absent:
        return outcome_kind::no_device;
    case mouse_state::several:
        return outcome_kind::several_devices;
    case mouse_state::normal:
    case mouse_state::bootloader:
    // Already answered above; listed so that the switch names every state and a compiler can point
    // out a new one.
    case mouse_state::library_missing:
        break;
    }
    // One normal mouse or one bootloader, and an image that can be written. An image that the
    // mouse already holds counts as success too.
    return outcome_kind::success;
}

// Compares what was found out about the two files, not their bytes or dates. A file saved again
// with the same facts therefore does not by itself make the watch speak.
bool same_image(const image_report &a, const image_report &b)
{
    return a.writable == b.writable && a.problem.written() == b.problem.written() && a.size == b.size
           && a.version == b.version && a.check_value == b.check_value;
}

} // namespace

// Looks once, builds the table for people and the JSON from the same two reports, and returns the
// code a flash would end with before touching the mouse. A row appears only when its fact is
// there, as with the keys in image_json and mouse_json.
int run_info(update_session &session, cli_output &output)
{
    const image_report image = session.inspect_image();
    const mouse_report mouse = session.inspect_mouse();

    info_table table;
    table.heading(tr_cli(QT_TRANSLATE_NOOP("cli", "Image")), QDir::toNativeSeparators(image.path));
    const QString bytes = tr_cli(QT_TRANSLATE_NOOP("cli", "%1 bytes"));
    if (image.is_file)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "size")), bytes.arg(image.size));
    if (image.product)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "product")), QString::number(*image.product));
    if (image.rom_length)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "ROM length")), bytes.arg(*image.rom_length));
    if (image.version)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "version")),
                  QStringLiteral("%1 (%2)").arg(*image.version, image::version_label(*image.version)));
    if (image.check_value)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "check value")), hex_word(*image.check_value));
    // Tested in the same order as in image_line, so that the table and the status line cannot give
    // different verdicts.
    table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "verdict")),
              !image.writable ? tr_cli(QT_TRANSLATE_NOOP("cli", "refused: %1")).arg(image.problem.shown())
              : mouse.up_to_date
                  ? tr_cli(QT_TRANSLATE_NOOP("cli", "already in the mouse; flash --if-needed writes nothing"))
                  : tr_cli(QT_TRANSLATE_NOOP("cli", "would be written")));

    table.heading(tr_cli(QT_TRANSLATE_NOOP("cli", "Mouse")));
    table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "library")), QDir::toNativeSeparators(mouse.library.path));
    if (mouse.simulated)
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "simulated")),
                  tr_cli(QT_TRANSLATE_NOOP("cli", "yes: our simulated library, not a real mouse")));
    if (mouse.state == mouse_state::library_missing) {
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "problem")), mouse.library.problem.shown());
    } else {
        // The state's name is the one the JSON form gives.
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "state")), QLatin1String(mouse_state_name(mouse.state)));
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "listed")), QString::number(mouse.listed));
        if (mouse.state == mouse_state::normal) {
            const QString none = tr_cli(QT_TRANSLATE_NOOP("cli", "(none)"));
            // An identity that was read but is empty is shown as "(none)", to tell it from one
            // that could not be read, which gets the "read" row below instead.
            if (mouse.identity_read) {
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "identity")),
                          mouse.identity.isEmpty() ? none : mouse.identity);
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "stamp")), mouse.version.isEmpty() ? none : mouse.version);
                const firmware_facts &firmware = mouse.firmware;
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "firmware")),
                          firmware.known
                              ? tr_cli(QT_TRANSLATE_NOOP("cli", "%1 (%2), check value %3, written here on %4"))
                                    .arg(firmware.version, image::version_label(firmware.version),
                                         hex_word(firmware.check_value),
                                         firmware.written_at.toLocalTime().toString(Qt::ISODate))
                              : tr_cli(QT_TRANSLATE_NOOP("cli", "not known to this computer")));
            }
            if (!mouse.firmware.records_problem.isEmpty())
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "records")),
                          tr_cli(QT_TRANSLATE_NOOP("cli", "not used: %1")).arg(mouse.firmware.records_problem));
            if (mouse.up_to_date)
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "up to date")),
                          tr_cli(QT_TRANSLATE_NOOP("cli", "yes: it holds this image")));
            if (!mouse.identity_read)
                table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "read")), mouse.read_problem.shown());
        }
        table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "summary")), mouse_line(mouse));
    }

    const identity_settings &settings = session.settings();
    const QJsonObject tool_json{{QStringLiteral("identity_prefix"), settings.deviceid},
                                {QStringLiteral("version"), settings.fversion}};
    table.heading(tr_cli(QT_TRANSLATE_NOOP("cli", "Tool")));
    table.row(tr_cli(QT_TRANSLATE_NOOP("cli", "stamps")),
              tr_cli(QT_TRANSLATE_NOOP("cli", "identity %1 and a fresh GUID, version %2"))
                  .arg(settings.deviceid, settings.fversion));
    const QString text = table.text();
    // Worked out before the output because the JSON carries it as well: a program reading
    // "exit_code" gets the same number that this function returns.
    const int code = exit_code_for(outcome_before_writing(image, mouse));
    output.info({{QStringLiteral("image"), image_json(image)},
                 {QStringLiteral("mouse"), mouse_json(mouse)},
                 {QStringLiteral("tool"), tool_json},
                 {QStringLiteral("busy"), false},
                 {QStringLiteral("exit_code"), code}},
                text);
    return code;
}

// A single look returns success whatever it finds, even with no mouse plugged in; run_info is the
// one whose code tells the cases apart. With `watch`, it stays in an event loop until a stop
// arrives or the reader goes. `stops` and `out_reader` may each be null, and that way of ending is
// then not set up.
int run_status(update_session &session, cli_output &output, bool watch, stop_signals *stops, reader_watch *out_reader)
{
    image_report image = session.inspect_image();
    if (!watch) {
        report_status(output, image, session.inspect_mouse());
        return exit_code::success;
    }

    // The watch makes the first inspection itself, at once.
    bool reported = false;
    // The mouse as last reported, not as last seen: looks that changed nothing leave it alone.
    // Until `reported` is set it holds no real look and is not compared.
    mouse_report shown;
    QEventLoop loop;
    QString shown_mouse_line;
    QString shown_image_line;
    // The loop is the connection's context, so the connection ends with it when this function
    // returns. That matters because the lambda holds references to local variables, while the
    // session lives on in the caller.
    QObject::connect(&session, &update_session::mouse_inspected, &loop, [&](const mouse_report &seen) {
        const image_report now = session.inspect_image();
        // Judged against the file as it is now: one replaced since the look
        // at the mouse is not what the mouse was found to hold.
        mouse_report mouse = seen;
        session.judge(mouse);
        // Both must be unchanged to stay silent. Unplugging the mouse is reported though the file
        // is the same, and so is replacing the file though the mouse is the same.
        if (reported && mouse.same_mouse(shown) && same_image(now, image))
            return;
        reported = true;
        shown = mouse;
        image = now;
        // A watch runs for hours: each line says when it was seen, and only
        // a line that changed is said again.
        const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss "));
        // Can stay empty although something changed: if only the image's check value differs,
        // same_image says no, but neither line shows that value. Both remembered lines start out
        // empty, so the first report prints both.
        QString human;
        for (auto [line, last] : {std::pair<QString, QString *>{mouse_status_line(mouse), &shown_mouse_line},
                                  std::pair<QString, QString *>{image_status_line(image, mouse), &shown_image_line}}) {
            if (line != *last)
                human += time + line + QLatin1Char('\n');
            *last = line;
        }
        report_status(output, image, mouse, human);
    });
    if (stops) {
        // A stop that came before the connection would not be signalled again, and quitting a loop
        // that is not running yet has no effect, so what is already pending is asked for first. A
        // stop is the normal end of a watch and gives success, not 128 plus the signal.
        if (stops->take_pending())
            return exit_code::success;
        QObject::connect(stops, &stop_signals::arrived, &loop, [&loop] { loop.quit(); });
    }
    // Nobody left to read the reports: end, and let the window or a flash have the guard.
    if (out_reader) {
        // Asked before connecting for the same reason: a reader that has already gone may give no
        // further signal, and the watch would then go on holding the guard.
        if (out_reader->is_gone())
            return exit_code::success;
        QObject::connect(out_reader, &reader_watch::gone, &loop, [&loop] { loop.quit(); });
    }
    // Switched on only after everything is connected, since the first inspection comes at once and
    // its report would otherwise be missed.
    session.watch_presence(true);
    loop.exec();
    // Ends the session's looking at the mouse, which the loop's end alone does not stop.
    session.watch_presence(false);
    return exit_code::success;
}

// Serves both info and status while another copy runs; `info` picks the form. `told` is what that
// copy said, and it is copied because the verdict in it is replaced below.
int report_other_copy(update_session &session, cli_output &output, bool info, const QString &holder,
                      const copy_report &told)
{
    // Only the file is read here: the mouse is the running copy's.
    const image_report image = session.inspect_image();
    // What the mouse holds is judged here, from this copy's records and
    // image: the running copy's verdict spoke of its own image.
    copy_report report = told;
    // Carries the other copy's state into the mouse report, so that mouse_line and mouse_json
    // speak of the writing without a case of their own for this.
    report.mouse.being_written = report.updating;
    session.judge(report.mouse);
    QJsonObject other{{QStringLiteral("updating"), report.updating}, {QStringLiteral("mouse_seen"), report.mouse_seen}};
    if (report.has_progress)
        other.insert(QStringLiteral("progress"), progress_json(report.progress));
    // Busy: another copy holds the mouse, so a flash now would wait or end with 75.
    QJsonObject facts{{QStringLiteral("image"), image_json(image)},
                      {QStringLiteral("other_copy"), other},
                      {QStringLiteral("busy"), true}};
    // Left out when the other copy has not looked yet, so that default values are not taken for a
    // mouse that was seen; "mouse_seen" tells the reader why.
    if (report.mouse_seen)
        facts.insert(QStringLiteral("mouse"), mouse_json(report.mouse));

    // Three cases: the other copy is idle, it is updating and has told its progress, or it is
    // updating and has none to tell yet.
    QString doing;
    if (!report.updating)
        doing = QCoreApplication::translate("cli", "Another copy of the tool is running (%1); it is not updating the "
                                                   "mouse")
                    .arg(holder);
    else if (report.has_progress)
        doing = QCoreApplication::translate("cli", "Another copy of the tool is updating the mouse (%1): %2")
                    .arg(holder, progress_text(report.progress));
    else
        doing = QCoreApplication::translate("cli", "Another copy of the tool is updating the mouse (%1)").arg(holder);
    const QString mouse =
        report.mouse_seen
            ? QCoreApplication::translate("cli", "Mouse, as that copy last saw it: %1").arg(mouse_line(report.mouse))
            : QCoreApplication::translate("cli", "Mouse: that copy has not looked at it yet");
    const QString text = doing + QLatin1Char('\n') + mouse + QLatin1Char('\n')
                         + QCoreApplication::translate("cli", "Image: %1").arg(image_line(image, report.mouse))
                         + QLatin1Char('\n');
    // The info form adds the two keys that run_info gives as well. Its code is success, the same
    // as returned below: the question was answered, and no flash is judged while the mouse belongs
    // to another copy.
    if (info) {
        const identity_settings &settings = session.settings();
        facts.insert(QStringLiteral("tool"), QJsonObject{{QStringLiteral("identity_prefix"), settings.deviceid},
                                                         {QStringLiteral("version"), settings.fversion}});
        facts.insert(QStringLiteral("exit_code"), exit_code::success);
        output.info(facts, text);
    } else {
        output.report("status", facts, text);
    }
    return exit_code::success;
}
