// The command line's commands run in-process against the simulated mouse:
// how every update ends (exit code, status text, reason, device calls and
// waits in their order), what info reads, the refusals before any device
// call, and the forms of the output.
#include "cli_app.h"
#include "cli_output.h"
#include "copy_report.h"
#include "exit_codes.h"
#include "firmware_image.h"
#include "image_builder.h"
#include "json_lines.h"
#include "output_queue.h"
#include "presence_rules.h"
#include "sim_library.h"
#include "stop_signals.h"
#include "test_support.h"
#include "update_outcomes.h"
#include "verdict_cases.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// QtTest keeps the cells of its data tables as metatypes, so the enum has to be declared one at
// global scope before addColumn<instance_claim>() and QFETCH use it in
// refusals_before_any_device_call.
Q_DECLARE_METATYPE(instance_claim)

namespace {
// status --watch: the mouse goes while it watches, and the watch is stopped
// once its lines are out and another look would have had time to come (the
// presence rules' least gap between two); at the latest after watch_limit_ms,
// so that a line that never comes fails the row instead of hanging it.
constexpr int watch_unplug_ms = 300;
constexpr int watch_quiet_ms = presence_rules::min_gap_ms;
constexpr int watch_limit_ms = 10000;
constexpr int watch_poll_ms = 20;

// Sends SIGTERM to the watch writing into `out` as said above, once `lines`
// lines are out.
class watch_stopper {
public:
    watch_stopper(const QBuffer &out, stop_signals &stops, int lines)
    {
        const auto stop = [&stops] { emit stops.arrived(SIGTERM); };
        quiet.setSingleShot(true);
        QObject::connect(&quiet, &QTimer::timeout, &stops, stop);
        QObject::connect(&poll, &QTimer::timeout, &stops, [this, &out, lines] {
            if (out.data().count('\n') >= lines) {
                poll.stop();
                quiet.start(watch_quiet_ms);
            }
        });
        poll.start(watch_poll_ms);
        QTimer::singleShot(watch_limit_ms, &stops, stop);
    }

private:
    QTimer poll;
    QTimer quiet;
};
// Made by loading the library, before anything the command does.
const QStringList registered = {"dcOnDeviceEvent"};
// One of these among a run's calls counts as work on the mouse. The info test demands that none
// appears, and flash_if_needed compares their presence with the "changed" the command reports, so
// a further call that changes the mouse belongs in this list or both checks would miss it.
const QStringList writing_calls = {"dcReset",    "dcEraseRom",        "dcBornRom",
                                   "dcCheckRom", "dcFinishUpdateRom", "dcIDWrite"};

// What one run() leaves behind. calls is the library's own log read after the command returned,
// names only; trace comes from the recorder that also sees the waits, so it is the one to compare
// when the order of calls and waits matters.
struct run_result {
    int code = -1;
    QByteArray out;
    QByteArray err;
    QStringList calls;
    QStringList trace; // the calls of this run, with its waits where they fell
};

// What a terminal `columns` wide (0: endless) shows after the bytes:
// carriage returns go back to the start of the row and overwrite it, line
// feeds start the next row, ESC [ K erases from the cursor to the end of the
// row, and a character past the last column wraps to the next row first.
QStringList visible_lines(const QByteArray &bytes, int columns = 0)
{
    // The rows are built as a grid with a cursor. The cursor only moves down to a new row or back
    // to column 0, so it is always in the last row, and column never exceeds that row's length: a
    // character overwrites or appends one place, and an erase cuts the row exactly at the cursor.
    const QString erase = QStringLiteral("\x1b[K");
    const QString text = QString::fromUtf8(bytes);
    QStringList rows{QString()};
    int row = 0;
    int column = 0;
    const auto next_row = [&] {
        ++row;
        column = 0;
        if (row == rows.size())
            rows << QString();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (text.midRef(i).startsWith(erase)) {
            rows[row].truncate(column);
            // The sequence is three characters long; two are skipped here and the loop's own step
            // takes the third.
            i += erase.size() - 1;
        } else if (c == QLatin1Char('\r')) {
            column = 0;
        } else if (c == QLatin1Char('\n')) {
            next_row();
        } else {
            // The wrap waits for the next character. With 4 columns "abcd" stays on one row, where
            // a carriage return can still redraw it, and only the "e" of "abcde" starts a second
            // one. Wrapping as soon as the row is full would report a broken redraw for a line
            // that exactly fits.
            if (columns > 0 && column == columns)
                next_row();
            QString &line = rows[row];
            if (column < line.size())
                line[column] = c;
            else
                line += c;
            ++column;
        }
    }
    // Output that ends in a line feed leaves the cursor on an empty row, which is no line of text.
    // Just that one is dropped; empty rows further up stay and count when human_output compares
    // the number of lines.
    if (rows.last().isEmpty())
        rows.removeLast();
    // Blanks at the end of a row cannot be seen, so padding left by a redraw must not make the
    // expected patterns fail.
    for (QString &l : rows) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
    }
    return rows;
}

// Whether a terminal would take the bytes as plain text: valid UTF-8 with no
// control character but the line feed (and the carriage return and erase of
// the progress line, when `redraws`), no C1 control and no mark that
// reorders the text. Empty when so, else what was found.
QString steering_bytes(const QByteArray &bytes, bool redraws = false)
{
    QByteArray rest = bytes;
    if (redraws)
        rest.replace("\x1b[K", "").replace('\r', "");
    const QString text = QString::fromUtf8(rest);
    // fromUtf8() puts U+FFFD in place of bytes it cannot decode, so encoding the text again gives
    // other bytes exactly where the input was malformed.
    if (text.toUtf8() != rest)
        return QStringLiteral("not UTF-8");
    // toUcs4() joins proper surrogate pairs into one code point, so a value from D800 to DFFF here
    // is an unpaired half. DEL is caught together with the C1 controls, 7F to 9F. The first hit
    // ends the search and is named in hex: an ESC comes back as "U+001b".
    for (const uint c : text.toUcs4()) {
        if ((c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E)
            || (c >= 0x2066 && c <= 0x2069) || (c >= 0xD800 && c < 0xE000))
            return QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'));
    }
    return QString();
}
} // namespace

class test_cli : public QObject, image_folder {
    Q_OBJECT

    sim_library sim;
    bool stdin_is_terminal = false;
    // Empty: the records a user's run keeps.
    QString record_file;
    QStringList record_read_files;

    // No bytes: no file.
    bool put_image(const QByteArray &bytes)
    {
        // The old file goes first, so an image from an earlier test cannot stand in for a missing
        // one. With empty bytes nothing is written and that counts as success.
        QFile::remove(image_path());
        return bytes.isEmpty() || write_image(bytes);
    }

    // One command line with the waits recorded instead of slept (each wait
    // ticks at its middle and end) and the guard always granted, so that a
    // copy of the tool running elsewhere on this machine cannot interfere.
    run_result run(const QStringList &arguments, const QString &library = QString(), bool terminal_out = false,
                   std::function<instance_claim(QString *)> claim = {}, int columns = 0,
                   std::function<running_copy(instance_question)> ask = {})
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli_streams streams;
        streams.out = &out;
        streams.err = &err;
        streams.out_is_terminal = terminal_out;
        streams.in_is_terminal = stdin_is_terminal;
        if (columns > 0)
            streams.out_columns = [columns] { return columns; };
        update_outcomes::trace_recorder trace(sim);
        cli_hooks hooks;
        hooks.session.wait = [&trace](int ms, const update_session::tick_function &tick) {
            trace.wait(ms);
            if (tick) {
                tick(ms / 2);
                tick(ms);
            }
        };
        hooks.session.library_path = library;
        hooks.session.claim = claim ? claim : [](QString *) { return instance_claim::claimed; };
        hooks.session.ask = ask;
        hooks.session.record_file = record_file;
        hooks.session.record_read_files = record_read_files;
        run_result result;
        result.code = run_command(QStringList{"vyrn-update"} + arguments, streams, hooks);
        result.out = out.data();
        result.err = err.data();
        result.calls = sim.calls();
        result.trace = trace.trace();
        return result;
    }

    // A flash looks at the mouse before it asks (calls that change nothing),
    // when the image is one it would write.
    static QStringList looked_at_first(const update_outcomes::update_case &c)
    {
        // An image the command would not write is refused before the mouse is looked at, so the
        // expected prefix is empty.
        if (c.image != QLatin1String("good"))
            return {};
        // Settings are found as text inside the row's config, and the first branch that matches
        // decides. With no mouse, or one in its bootloader, there is no listed device whose data
        // could be read, so after the listing only the bootloader is asked for: "mode=boot" gives
        // dcDevices, dcDeviceExist and then the row's own trace.
        if (c.config.contains(QLatin1String("mice=0")) || c.config.contains(QLatin1String("mode=boot")))
            return {"dcDevices", "dcDeviceExist"};
        // Two listed mice settle the matter as soon as the listing has been read, so neither the
        // bootloader nor an identity record is asked for.
        if (c.config.contains(QLatin1String("mice=2")))
            return {"dcDevices", "dconDeviceData"};
        // One listed: is a bootloader beside it? Then its record.
        return {"dcDevices", "dconDeviceData", "dcDeviceExist", "dcAsk"};
    }

private slots:
    // Each part of this test (VYRN_TEST_PART) runs its own share of the cases.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
    }

    void initTestCase()
    {
        // QtTest runs this slot first and skips the others when it fails, so a missing library is
        // reported once, with its reason, and not by every test in turn.
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
    }

    // The rows carry an index into update_outcomes::cases() and not the expectations themselves,
    // so flash_outcomes() looks the case up again.
    void flash_outcomes_data() { update_outcomes::add_rows(); }

    // Every row also holds the --json form to its promise. A library that
    // cannot carry the update ends the command before the engine runs.
    void flash_outcomes()
    {
        QFETCH(int, index);
        const update_outcomes::update_case &c = update_outcomes::cases()[std::size_t(index)];
        const QString config = update_outcomes::quick + c.config;
        const QByteArray image = update_outcomes::image_bytes(c.image);
        const bool before_the_engine = c.library != update_outcomes::library_kind::simulated;
        const QString library =
            c.library == update_outcomes::library_kind::missing   ? dir.filePath(QStringLiteral("none/libdc.so"))
            : c.library == update_outcomes::library_kind::foreign ? QStringLiteral(VYRN_FOREIGN_LIBRARY)
                                                                  : QString();
        const int code = c.exit_code;
        const QString status = before_the_engine ? QString() : c.status;
        const QString &reason = c.reason;
        QStringList trace = before_the_engine ? QStringList() : registered + looked_at_first(c) + c.trace;
        // A look that could not read the identity: the run reads it once
        // more before the switch, to set its record aside.
        if (looked_at_first(c).contains(QLatin1String("dcAsk")) && c.config.contains(QLatin1String("fail=dcAsk")))
            trace.insert(trace.indexOf(QStringLiteral("dcReset")), QStringLiteral("dcAsk"));

        QVERIFY(put_image(image));
        QVERIFY2(sim.configure(config), qPrintable(sim.error_string()));
        const run_result r = run({"flash", "--yes", "--json", "--image", image_path()}, library);

        QCOMPARE(r.code, code);
        QCOMPARE(r.trace, trace);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        const QJsonObject end = json.last();
        QCOMPARE(end.value("exit_code").toInt(), code);
        if (status.isEmpty()) {
            QCOMPARE(end.value("event").toString(), QStringLiteral("error"));
            QVERIFY2(end.value("message").toString().contains(reason), qPrintable(end.value("message").toString()));
            QVERIFY(r.err.contains(reason.toUtf8()));
            return;
        }
        QCOMPARE(end.value("event").toString(), QStringLiteral("outcome"));
        QCOMPARE(json.of("outcome").size(), 1);
        // Where the log is, said before the outcome once the mouse is worked on: a
        // run killed on the way leaves its partial log there.
        const QString log_file = end.value("log_file").toString();
        int naming_the_log = 0;
        for (const QJsonObject &s : json.of("status")) {
            if (s.contains("log_file")) {
                QCOMPARE(s.value("log_file").toString(), log_file);
                ++naming_the_log;
            }
        }
        if (end.value("changed").toBool())
            QCOMPARE(naming_the_log > 0, !log_file.isEmpty());
        // Said whenever the mouse was worked on, even when it then failed.
        QCOMPARE(end.value("changed"), QJsonValue(code == 0 || code == 74));
        QCOMPARE(end.value("status").toString(), status);
        QVERIFY2(end.value("reason").toString().contains(reason), qPrintable(end.value("reason").toString()));
        const QList<QJsonObject> progress = json.of("progress");
        if (code == 0) {
            QCOMPARE(progress.last().value("fraction").toDouble(), 1.0);
            QCOMPARE(progress.last().value("phase").toString(), QStringLiteral("finished"));
            QCOMPARE(sim.rom().left(update_outcomes::rom_size),
                     image.mid(vyrn_image::rom_offset, update_outcomes::rom_size));
            QVERIFY(sim.identity().startsWith("KTL-VRN-"));
        } else {
            for (const QJsonObject &p : progress)
                QVERIFY(p.value("fraction").toDouble() < 1.0);
        }
    }

    void info_reads_the_image_and_the_mouse_data()
    {
        QTest::addColumn<QString>("config");
        // "good", "damaged" (a field that makes it unwritable) or "short" (not an image at all).
        QTest::addColumn<QString>("image");
        // The rows show how the code comes about: 65 when the image cannot be written, 69 when
        // there is not exactly one device, 0 when both are in order. A mouse left in its
        // bootloader still gives 0, since an update can go on from there.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("bootloader");
        QTest::addColumn<bool>("identity_read");

        QTest::newRow("one mouse") << ""
                                   << "good" << 0 << "normal" << 1 << false << true;
        // A mouse in its bootloader is not among the listed ones, so listed is 0 while bootloader
        // is true, and it has no identity to read.
        QTest::newRow("left in its bootloader") << "mode=boot"
                                                << "good" << 0 << "bootloader" << 0 << true << false;
        QTest::newRow("no mouse") << "mice=0"
                                  << "good" << 69 << "absent" << 0 << false << false;
        QTest::newRow("two mice") << "mice=2"
                                  << "good" << 69 << "several" << 2 << false << false;
        // Two devices, though only one is listed: an update would refuse them.
        QTest::newRow("a bootloader beside a mouse") << "mode=boot;mice=2"
                                                     << "good" << 69 << "several" << 1 << true << false;
        // A bad image does not stop info from describing the mouse: state, count and identity are
        // expected as in the row with a good one.
        QTest::newRow("damaged image") << ""
                                       << "damaged" << 65 << "normal" << 1 << false << true;
        QTest::newRow("not an image") << ""
                                      << "short" << 65 << "normal" << 1 << false << true;
    }

    void info_reads_the_image_and_the_mouse()
    {
        QFETCH(QString, config);
        QFETCH(QString, image);
        QFETCH(int, code);
        QFETCH(QString, state);
        QFETCH(int, listed);
        QFETCH(bool, bootloader);
        QFETCH(bool, identity_read);

        const QByteArray good = valid_image();
        QByteArray damaged = good;
        damaged[4] = 1; // the reserved word
        // The two bad images fail differently. The damaged one has its full length, so its
        // version, ROM length and check value can still be reported. The short one ends after 100
        // bytes, which is enough for the product number and too little for those fields.
        const QByteArray bytes = image == "good" ? good : image == "damaged" ? damaged : good.left(100);
        QVERIFY(put_image(bytes));
        QVERIFY(sim.configure(config));
        const run_result r = run({"info", "--json", "--image", image_path()});

        QCOMPARE(r.code, code);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.events.size(), 1);
        const QJsonObject info = json.last();
        QCOMPARE(info.value("exit_code").toInt(), code);
        const QJsonObject image_facts = info.value("image").toObject();
        // "writable" and "problem" have to agree: an image that can be written has no problem
        // text, and one that cannot always gives its reason.
        QCOMPARE(image_facts.value("writable").toBool(), image == "good");
        QCOMPARE(image_facts.value("problem").toString().isEmpty(), image == "good");
        QCOMPARE(image_facts.value("size").toInt(), bytes.size());
        QCOMPARE(image_facts.value("product").toInt(), 4118);
        if (image == "short") {
            // Nothing past the file's end is made up.
            for (const char *key : {"version", "version_label", "rom_length", "check_value"})
                QVERIFY2(!image_facts.contains(QLatin1String(key)), key);
        } else {
            QCOMPARE(image_facts.value("version").toString(), QStringLiteral("V303_1.07"));
            QCOMPARE(image_facts.value("version_label").toString(), QStringLiteral("Ver1.07"));
            QCOMPARE(image_facts.value("rom_length").toInt(), 4001);
            // The expected value is computed from the 4001 ROM bytes themselves and not read back
            // from the image's header. It is padded to eight lower-case hex digits, so a checksum
            // of 1a2b would have to read "0x00001a2b".
            QCOMPARE(image_facts.value("check_value").toString(),
                     QStringLiteral("0x%1").arg(vyrn_image::crc32_of(good.mid(vyrn_image::rom_offset, 4001)), 8, 16,
                                                QLatin1Char('0')));
        }
        const QJsonObject mouse = info.value("mouse").toObject();
        QCOMPARE(mouse.value("state").toString(), state);
        QCOMPARE(mouse.value("listed").toInt(), listed);
        QCOMPARE(mouse.value("bootloader").toBool(), bootloader);
        // An identity that was not read is left out of the object altogether; an empty string
        // would look like a mouse with a blank one.
        QCOMPARE(mouse.contains("identity"), identity_read);
        QCOMPARE(info.value("tool").toObject().value("identity_prefix").toString(), QStringLiteral("KTL-VRN-"));
        // Reads only, and names only the mouse it reads.
        for (const QString &call : writing_calls)
            QVERIFY2(!r.calls.contains(call), qPrintable(r.calls.join(' ')));
        // dcAsk is the call that fetches the record, so it may appear only in the rows where one
        // ordinary mouse stands alone.
        QCOMPARE(r.calls.contains("dcAsk"), identity_read);
    }

    void info_shows_the_identity_a_flash_stamped_data()
    {
        QTest::addColumn<int>("file_size");
        QTest::newRow("the whole image area") << int(image::size);
        // Files may end right after the check value; the digest is still the file's.
        QTest::newRow("the shortest valid image") << int(image::min_file_size);
    }

    // What info says the mouse holds after a flash here: the identity stamped
    // and the digest of the very file written, as sha256sum gives it.
    void info_shows_the_identity_a_flash_stamped()
    {
        QFETCH(int, file_size);
        const QByteArray file = valid_image().left(file_size);
        QCOMPARE(file.size(), file_size);
        QVERIFY(put_image(file));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        QCOMPARE(run({"flash", "--yes", "--image", image_path()}).code, 0);
        const QByteArray stamped = sim.identity();

        const run_result r = run({"info", "--json", "--image", image_path()});
        QCOMPARE(r.code, 0);
        const QJsonObject info = json_lines(r.out).last();
        const QJsonObject mouse = info.value("mouse").toObject();
        QCOMPARE(mouse.value("identity").toString().toUtf8(), stamped.left(40));
        QCOMPARE(mouse.value("version").toString(), QStringLiteral("KTL-VRN-V1.0.0.0"));
        QCOMPARE(info.value("image").toObject().value("size").toInt(), file_size);
        const QJsonObject firmware = mouse.value("firmware").toObject();
        QCOMPARE(firmware.value("sha256").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(mouse.value("up_to_date"), QJsonValue(true));
    }

    void missing_image_is_named_by_its_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("update.bin") << "update.bin";
        QTest::newRow("a name of its own") << "firmware-106.bin";
    }

    // The refusal names the file that was asked for, not the default's name.
    void missing_image_is_named_by_its_name()
    {
        QFETCH(QString, name);
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QVERIFY(sim.configure());
        const run_result r = run({"flash", "--yes", "--json", "--image", path});
        QCOMPARE(r.code, 65);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.last().value("reason").toString(),
                 QStringLiteral("Not find %1! No file at %2").arg(name, QDir::toNativeSeparators(path)));
    }

    void refusals_before_any_device_call_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<instance_claim>("claim");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        const auto claimed = instance_claim::claimed;
        QTest::newRow("no command") << QStringList() << claimed << 64 << "name one command";
        QTest::newRow("unknown command") << QStringList{"erase"} << claimed << 64 << "unknown command \"erase\"";
        QTest::newRow("two commands") << QStringList{"info", "flash"} << claimed << 64 << "name one command";
        QTest::newRow("unknown option") << QStringList{"flash", "--force"} << claimed << 64 << "unknown option";
        QTest::newRow("image without a file")
            << QStringList{"info", "--image"} << claimed << 64 << "--image needs a value";
        QTest::newRow("--yes for info") << QStringList{"info", "--yes"} << claimed << 64 << "belong to flash";
        QTest::newRow("--watch for flash") << QStringList{"flash", "--watch"} << claimed << 64 << "belongs to status";
        QTest::newRow("--wait for status")
            << QStringList{"status", "--wait", "5"} << claimed << 64 << "belongs to flash";
        QTest::newRow("--wait without a number")
            << QStringList{"flash", "--yes", "--wait", "5s"} << claimed << 64 << "--wait takes a number";
        QTest::newRow("--wait below zero")
            << QStringList{"flash", "--yes", "--wait=-1"} << claimed << 64 << "--wait takes a number";
        QTest::newRow("flash --wait 0 while another copy runs")
            << QStringList{"flash", "--yes", "--wait", "0"} << instance_claim::other_copy_running << 75
            << "another copy";
        QTest::newRow("flash unconfirmed without a terminal")
            << QStringList{"flash"} << claimed << 64 << "no terminal to confirm on";
        QTest::newRow("flash while another copy runs")
            << QStringList{"flash", "--yes"} << instance_claim::other_copy_running << 75 << "another copy";
        QTest::newRow("info while another copy runs")
            << QStringList{"info"} << instance_claim::other_copy_running << 75 << "another copy";
        QTest::newRow("status while another copy runs")
            << QStringList{"status"} << instance_claim::other_copy_running << 75 << "another copy";
        QTest::newRow("guard cannot be made")
            << QStringList{"flash", "--yes"} << instance_claim::failed << 70 << "only one copy runs: no room";
    }

    void refusals_before_any_device_call()
    {
        QFETCH(QStringList, arguments);
        QFETCH(instance_claim, claim);
        QFETCH(int, code);
        QFETCH(QString, message);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure());
        bool asked = false;
        const run_result r = run(QStringList{"--json"} + arguments, QString(), false, [&asked, claim](QString *why) {
            // Remembers that the command got as far as the guard. The reason is filled in for each
            // row, though only the one where the guard fails is expected to show it.
            asked = true;
            *why = QStringLiteral("no room");
            return claim;
        });
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.events.size(), 1);
        QCOMPARE(json.last().value("event").toString(), QStringLiteral("error"));
        QCOMPARE(json.last().value("exit_code").toInt(), code);
        // Even the registration made on loading has to be absent, so the command must refuse
        // before it touches the library at all.
        QCOMPARE(r.calls, QStringList());
        // A usage error is found before the guard is even asked for.
        QCOMPARE(asked, code != 64);
    }

    void flash_waits_for_the_other_copy_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::addColumn<int>("refusals"); // the other copy ends after this many claims
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("retries"); // half-second waits before the first device call

        // Claims one to three are refused and the fourth is granted, which puts three waits of 500
        // ms before the first device call, well inside the 5 s.
        QTest::newRow("ends within the wait") << "5" << 3 << 0 << 3;
        // The copy never ends within the test, so the time limit decides: 2 s hold four waits of
        // 500 ms, and then the command gives up with 75.
        QTest::newRow("outlasts the wait") << "2" << 100 << 75 << 4;
        QTest::newRow("outlasts a wait that is not a whole retry") << "1" << 100 << 75 << 2;
        // The empty text leaves --wait out of the arguments. One refusal is then final, although
        // the second claim would have been granted.
        QTest::newRow("no wait asked for") << "" << 1 << 75 << 0;
    }

    // --wait tries the guard again until the other copy ends or the time is
    // up, and only then touches the mouse.
    void flash_waits_for_the_other_copy()
    {
        QFETCH(QString, wait);
        QFETCH(int, refusals);
        QFETCH(int, code);
        QFETCH(int, retries);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        int claims = 0;
        QStringList arguments{"flash", "--yes", "--json", "--image", image_path()};
        if (!wait.isEmpty())
            arguments << "--wait" << wait;
        const run_result r = run(arguments, QString(), false, [&claims, refusals](QString *) {
            // Counts before it compares, so with 3 refusals the calls numbered 1, 2 and 3 are
            // turned away and number 4 gets the guard.
            return ++claims > refusals ? instance_claim::claimed : instance_claim::other_copy_running;
        });
        QCOMPARE(r.code, code);
        QStringList waits;
        for (int i = 0; i < retries; ++i)
            waits << update_outcomes::wait_entry(500);
        // The trace has to open with the waits, so neither a device call nor the registration may
        // come before the guard is granted. When the command gives up, the waits are all there is.
        QCOMPARE(r.trace.mid(0, retries), waits);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.last().value("exit_code").toInt(), code);
        if (code == 75) {
            QCOMPARE(r.trace, waits);
        } else {
            // The 5 is the wait of the one row that succeeds; another such row with a different
            // wait would need this text to follow its column.
            QVERIFY2(r.err.contains("waiting up to 5 s"), r.err.constData());
            QCOMPARE(json.last().value("event").toString(), QStringLiteral("outcome"));
        }
    }

    // A real stop signal at each phase of a flash, raised inside one of its
    // waits as a user's would come: a wait processes events, so the request
    // is reported there, while the command does something else. Before the
    // first change it ends the command with the signal's code and nothing
    // written; from that change on it is held off, said once, and the mouse
    // is finished.
    void a_stop_at_each_phase_data()
    {
        QTest::addColumn<int>("wait_ms"); // the first wait this long takes the request
        QTest::addColumn<int>("signal_number");
        QTest::addColumn<bool>("stops");

        const struct {
            const char *phase;
            int wait_ms;
            bool stops;
        } phases[] = {
            {"waiting for another copy", 500, true},
            {"waiting for the bootloader", 1000, false},
            {"writing", 20, false},
            {"checking", 100, false},
            {"the restart wait", 14000, false},
        };
        const struct {
            const char *name;
            int number;
        } signals_sent[] = {
            {"Ctrl+C", SIGINT}, {"SIGTERM", SIGTERM}, {"closed terminal", SIGHUP}, {"Ctrl+\\", SIGQUIT}};
        for (const auto &phase : phases) {
            for (const auto &sent : signals_sent)
                QTest::addRow("%s, %s", phase.phase, sent.name) << phase.wait_ms << sent.number << phase.stops;
        }
    }

    void a_stop_at_each_phase()
    {
        QFETCH(int, wait_ms);
        QFETCH(int, signal_number);
        QFETCH(bool, stops);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli_streams streams;
        streams.out = &out;
        streams.err = &err;
        update_outcomes::trace_recorder trace(sim);
        stop_signals requests;
        bool raised = false;
        cli_hooks hooks;
        hooks.stops = &requests;
        hooks.session.wait = [&](int ms, const update_session::tick_function &tick) {
            trace.wait(ms);
            if (ms == wait_ms && !raised) {
                raised = true;
                ::raise(signal_number);
            }
            // As the real waits do.
            QCoreApplication::processEvents();
            if (tick)
                tick(ms);
        };
        int claims = 0;
        hooks.session.claim = [&claims](QString *) {
            return ++claims > 2 ? instance_claim::claimed : instance_claim::other_copy_running;
        };
        const int code = run_command(
            {"vyrn-update", "flash", "--yes", "--json", "--wait", "5", "--image", image_path()}, streams, hooks);
        QVERIFY(raised);
        const QStringList calls = sim.calls();
        const json_lines json(out.data());
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        const QByteArray held_off = "the mouse is being written";
        if (stops) {
            QCOMPARE(code, 128 + signal_number);
            QCOMPARE(json.last().value("event").toString(), QStringLiteral("error"));
            QVERIFY2(err.data().contains("nothing was changed"), err.data().constData());
            for (const QString &call : writing_calls)
                QVERIFY2(!calls.contains(call), qPrintable(trace.trace().join(QLatin1Char(' '))));
        } else {
            QVERIFY2(code == 0, err.data().constData());
            QCOMPARE(json.last().value("outcome").toString(), QStringLiteral("success"));
            QCOMPARE(err.data().count(held_off), 1);
            QVERIFY(sim.identity().startsWith("KTL-VRN-"));
        }
    }

    void looking_while_another_copy_runs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("same_user"); // another account's copy answers, but says nothing more
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");

        // has_progress and mouse_seen tell which parts of a report are filled in. This one has
        // progress and no mouse, at_rest has a mouse and no progress, so between them they show
        // that info and status leave out the part that is not there.
        copy_report updating;
        updating.updating = true;
        updating.has_progress = true;
        updating.progress.phase = update_phase::writing;
        updating.progress.block = 7;
        updating.progress.block_count = 33;
        updating.progress.fraction = 0.25;
        updating.progress.seconds_left = 12;
        copy_report at_rest;
        at_rest.mouse_seen = true;
        at_rest.mouse.state = mouse_state::normal;
        at_rest.mouse.listed = 1;
        at_rest.mouse.identity_read = true;
        at_rest.mouse.identity = QStringLiteral("KTL-VRN-0123");
        at_rest.mouse.version = QStringLiteral("KTL-VRN-V1.0.0.0");
        const QByteArray writing = encode_copy_report(updating);
        const QByteArray resting = encode_copy_report(at_rest);
        // A bootloader answering beside the one listed mouse is a second device.
        copy_report beside;
        // The count people are told is 2 although listed is 1: the bootloader is added to the
        // listed mouse.
        beside.mouse_seen = true;
        beside.mouse.state = mouse_state::several;
        beside.mouse.listed = 1;
        beside.mouse.bootloader = true;

        QTest::newRow("status during its update") << "status" << true << writing << 0 << "writing block 7 of 33";
        QTest::newRow("info while it rests") << "info" << true << resting << 0 << "as that copy last saw it: one mouse";
        QTest::newRow("a bootloader beside its mouse")
            << "status" << true << encode_copy_report(beside) << 0 << "2 mice plugged in";
        // The other copy answers here, but it belongs to another account and gives no report. The
        // command can then only refuse with 75 and say whose window is in the way.
        QTest::newRow("another account's copy") << "status" << false << QByteArray() << 75 << "another user's window";
        // Valid JSON with the right version can still be no report. The unknown state has to make
        // decoding fail as a whole, after which the command behaves as if nothing had been
        // answered.
        QTest::newRow("an answer that is no report")
            << "info" << true << QByteArray("{\"version\":1,\"mouse\":{\"state\":\"on fire\"}}") << 75
            << "another copy";
        // A usable report does not help a flash: it needs the mouse itself, so it is refused as
        // before.
        QTest::newRow("flash still gives way") << "flash" << true << writing << 75 << "another copy";
    }

    // info and status ask the running copy instead of the mouse: no device
    // call, exit 0; only a report of the same account counts.
    void looking_while_another_copy_runs()
    {
        QFETCH(QString, command);
        QFETCH(bool, same_user);
        QFETCH(QByteArray, report);
        QFETCH(int, code);
        QFETCH(QString, said);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure());
        QStringList arguments{command, "--json", "--image", image_path()};
        if (command == QLatin1String("flash"))
            arguments << "--yes";
        // Starts at the other question, so a command that never asks counts as not having asked
        // for a report. Only info and status may leave it at report.
        instance_question asked = instance_question::identify;
        const run_result r = run(
            arguments, QString(), false, [](QString *) { return instance_claim::other_copy_running; }, 0,
            [&](instance_question question) {
                asked = question;
                running_copy copy;
                copy.answered = true;
                copy.same_user = same_user;
                copy.holder_known = true;
                copy.account = QStringLiteral("alice");
                copy.program = QStringLiteral("vyrn-updater");
                copy.pid = 4242;
                // The running copy sends its report only when asked for one, so a command that put
                // the wrong question would find the field empty and fail the checks below.
                if (question == instance_question::report)
                    copy.report = report;
                return copy;
            });
        QCOMPARE(r.code, code);
        QCOMPARE(r.calls, QStringList());
        QCOMPARE(asked == instance_question::report, command != QLatin1String("flash"));
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.events.size(), 1);
        const QJsonObject line = json.last();
        if (code == 75) {
            QCOMPARE(line.value("event").toString(), QStringLiteral("error"));
            QVERIFY2(r.err.contains(said.toUtf8()), r.err.constData());
            return;
        }
        QCOMPARE(line.value("event").toString(), command);
        // The image is still read by this command itself; only the facts about the mouse come from
        // the other copy.
        QCOMPARE(line.value("image").toObject().value("writable"), QJsonValue(true));
        const QJsonObject other = line.value("other_copy").toObject();
        copy_report expected;
        // The report is decoded here with the program's own decoder, and the output has to agree
        // with that. This also makes sure that a row expecting 0 really holds a readable report.
        QVERIFY(decode_copy_report(report, expected));
        QCOMPARE(other.value("updating"), QJsonValue(expected.updating));
        QCOMPARE(other.contains("progress"), expected.has_progress);
        QCOMPARE(line.contains("mouse"), expected.mouse_seen);
        if (expected.mouse_seen)
            QCOMPARE(line.value("mouse").toObject().value("version").toString(), expected.mouse.version);
        // 7 is the block set in the one report of the table that has progress.
        if (expected.has_progress)
            QCOMPARE(other.value("progress").toObject().value("block").toInt(), 7);
        // The same in words, on stdout without --json.
        const run_result human = run(
            {command, "--image", image_path()}, QString(), false,
            [](QString *) { return instance_claim::other_copy_running; }, 0,
            [&](instance_question) {
                running_copy copy;
                copy.answered = true;
                copy.same_user = true;
                copy.report = report;
                return copy;
            });
        QCOMPARE(human.code, 0);
        // Both sides are lowered because the same words can open a line with a capital letter or
        // stand inside a sentence.
        QVERIFY2(human.out.toLower().contains(said.toLower().toUtf8()), human.out.constData());
    }

    void looking_beside_another_copy_judges_here_data()
    {
        QTest::addColumn<bool>("updating");
        QTest::addColumn<bool>("own_image"); // the image this computer wrote into the mouse, or another
        QTest::addColumn<bool>("claimed");   // the report says, as older copies did, that it is up to date
        QTest::addColumn<bool>("up_to_date");

        QTest::newRow("at rest, this image") << false << true << false << true;
        // The other copy watches with the image the mouse holds; this reader has another.
        QTest::newRow("at rest, another image, the other copy's verdict said yes") << false << false << true << false;
        QTest::newRow("updating, this image") << true << true << false << false;
        QTest::newRow("updating, this image, the other copy's verdict said yes") << true << true << true << false;
    }

    // What the mouse holds is judged by the one who asks, from its own records
    // and image; while the other copy updates, the mouse is being written.
    void looking_beside_another_copy_judges_here()
    {
        QFETCH(bool, updating);
        QFETCH(bool, own_image);
        QFETCH(bool, claimed);
        QFETCH(bool, up_to_date);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(quick));
        QCOMPARE(run({"flash", "--yes", "--image", image_path()}).code, 0);
        copy_report told;
        told.updating = updating;
        told.mouse_seen = true;
        told.mouse.state = mouse_state::normal;
        told.mouse.listed = 1;
        told.mouse.identity_read = true;
        told.mouse.identity = QString::fromUtf8(sim.identity().left(dc::identity_field_length)).remove(QChar(0));
        told.mouse.up_to_date = claimed;
        told.mouse.firmware.known = claimed;
        QJsonObject report = QJsonDocument::fromJson(encode_copy_report(told)).object();
        if (claimed) {
            // As a copy of the version before sent it.
            QJsonObject mouse = report.value("mouse").toObject();
            mouse.insert("up_to_date", true);
            mouse.insert("firmware_known", true);
            report.insert("mouse", mouse);
        }
        if (!own_image)
            QVERIFY(put_image(valid_image(4001, 6, QStringLiteral("V303_1.06"))));

        for (const QString command : {"info", "status"}) {
            const int calls_before = sim.calls().size();
            const run_result r = run(
                {command, "--json", "--image", image_path()}, QString(), false,
                [](QString *) { return instance_claim::other_copy_running; }, 0,
                [&](instance_question) {
                    running_copy copy;
                    copy.answered = true;
                    copy.same_user = true;
                    copy.report = QJsonDocument(report).toJson(QJsonDocument::Compact);
                    return copy;
                });
            QCOMPARE(r.code, 0);
            QCOMPARE(r.calls.mid(calls_before), QStringList());
            const QJsonObject line = json_lines(r.out).last();
            QCOMPARE(line.value("busy"), QJsonValue(true));
            const QJsonObject mouse = line.value("mouse").toObject();
            QCOMPARE(mouse.value("up_to_date"), QJsonValue(up_to_date));
            QCOMPARE(mouse.value("being_written"), QJsonValue(updating));
            QCOMPARE(mouse.value("firmware").toObject().value("known"), QJsonValue(true));
        }
    }

    void verdicts_of_the_command_line_data() { verdict_cases::add_rows(); }

    // "Up to date" as info says it (beside a copy that updates: as that copy's
    // report is judged here), and what flash --if-needed then does.
    void verdicts_of_the_command_line()
    {
        QFETCH(int, index);
        const verdict_cases::verdict_case &c = verdict_cases::cases()[std::size_t(index)];
        const QString folder = dir.filePath(QStringLiteral("verdicts/cli-%1").arg(index));
        const verdict_cases::record_files files = verdict_cases::files_in(folder);
        const QString mouse = quick + QStringLiteral("state=") + folder + QStringLiteral("/mouse.state;");
        const auto records_back = qScopeGuard([this] {
            record_file.clear();
            record_read_files.clear();
        });
        verdict_cases::runner front;
        front.flash = [&](const QByteArray &image, const QString &settings, const QString &file) {
            if (!put_image(image) || !sim.configure(mouse + settings))
                return -1;
            record_file = file;
            record_read_files = QStringList{file};
            return run({"flash", "--yes", "--image", image_path()}).code;
        };
        front.judge = [&](const QByteArray &image, bool busy) {
            verdict_cases::runner::verdict seen;
            if (!put_image(image) || !sim.configure(mouse))
                return seen;
            record_file = files.own;
            record_read_files = files.read();
            copy_report told;
            told.updating = true;
            told.mouse_seen = true;
            told.mouse.state = mouse_state::normal;
            told.mouse.listed = 1;
            told.mouse.identity_read = true;
            told.mouse.identity = verdict_cases::identity_of(sim);
            const run_result r = busy ? run(
                                     {"info", "--json", "--image", image_path()}, QString(), false,
                                     [](QString *) { return instance_claim::other_copy_running; }, 0,
                                     [&](instance_question) {
                                         running_copy copy;
                                         copy.answered = true;
                                         copy.same_user = true;
                                         copy.report = encode_copy_report(told);
                                         return copy;
                                     })
                                      : run({"info", "--json", "--image", image_path()});
            const QJsonObject line = json_lines(r.out).last();
            const QJsonObject mouse_json = line.value("mouse").toObject();
            seen.known = mouse_json.value("firmware").toObject().value("known").toBool();
            seen.up_to_date = mouse_json.value("up_to_date").toBool();
            seen.busy = line.value("busy").toBool();
            return seen;
        };
        QString why;
        if (!verdict_cases::prepare(c, sim, files, front, &why)) {
            if (why.startsWith(QLatin1String("skip: ")))
                QSKIP(qPrintable(why));
            QFAIL(qPrintable(why));
        }
        const bool busy = c.extra == verdict_cases::twist::busy;
        const verdict_cases::runner::verdict seen = front.judge(verdict_cases::image_bytes(QStringLiteral("A")), busy);
        QCOMPARE(seen.known, c.known);
        QCOMPARE(seen.up_to_date, c.up_to_date);
        QCOMPARE(seen.busy, busy);
        if (busy)
            return;
        // What --if-needed does with that verdict; the ROM is the witness.
        const run_result flashed = run({"flash", "--if-needed", "--yes", "--json", "--image", image_path()});
        QCOMPARE(flashed.code, 0);
        QCOMPARE(json_lines(flashed.out).last().value("changed"), QJsonValue(!c.up_to_date));
        const QByteArray rom = verdict_cases::image_bytes(QStringLiteral("A")).mid(vyrn_image::rom_offset, 4001);
        QCOMPARE(sim.rom().left(rom.size()), rom);
    }

    void unrecorded_run_says_so_data()
    {
        QTest::addColumn<QString>("odd"); // what is where the records or their lock should be
        QTest::addColumn<QString>("said");
        QTest::newRow("a FIFO as the lock") << "fifo lock"
                                            << "is not a regular file";
        QTest::newRow("a FIFO as the records") << "fifo records"
                                               << "is not a regular file";
        QTest::newRow("another account's folder") << "foreign folder"
                                                  << "belongs to another account";
    }

    // A whole update whose record cannot be kept ends at once with its
    // outcome, and says so there, in JSON and in words; the next
    // --if-needed writes the mouse again.
    void unrecorded_run_says_so()
    {
        QFETCH(QString, odd);
        QFETCH(QString, said);
        const QString folder = dir.filePath(QStringLiteral("unrecorded/%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString records = folder + QStringLiteral("/firmware-records.jsonl");
        if (odd == QLatin1String("fifo lock"))
            QCOMPARE(::mkfifo(QFile::encodeName(records + QStringLiteral(".lock")).constData(), 0600), 0);
        if (odd == QLatin1String("fifo records"))
            QCOMPARE(::mkfifo(QFile::encodeName(records).constData(), 0600), 0);
        if (odd == QLatin1String("foreign folder")) {
            const passwd *other = ::getpwnam("vyrn-test-other");
            if (::geteuid() != 0 || !other)
                QSKIP("needs root and the account vyrn-test-other");
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), other->pw_uid, other->pw_gid), 0);
        }
        const auto records_back = qScopeGuard([this] {
            record_file.clear();
            record_read_files.clear();
        });
        record_file = records;
        record_read_files = QStringList{records};
        QVERIFY(put_image(valid_image()));
        const QString mouse = quick + QStringLiteral("state=") + folder + QStringLiteral("/mouse.state");
        QVERIFY(sim.configure(mouse));

        QElapsedTimer took;
        took.start();
        const run_result json = run({"flash", "--yes", "--json", "--image", image_path()});
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(json.code, 0);
        const QJsonObject end = json_lines(json.out).last();
        QCOMPARE(end.value("recorded"), QJsonValue(false));
        QVERIFY2(end.value("record_problem").toString().contains(said),
                 qPrintable(end.value("record_problem").toString()));
        const run_result human = run({"flash", "--yes", "--image", image_path()});
        QCOMPARE(human.code, 0);
        QCOMPARE(human.err.count("what this run wrote is not recorded: "), 1);
        QVERIFY2(human.err.contains(said.toUtf8()), human.err.constData());

        const run_result again = run({"flash", "--if-needed", "--yes", "--json", "--image", image_path()});
        QCOMPARE(json_lines(again.out).last().value("changed"), QJsonValue(true));
    }

    void flash_if_needed_data()
    {
        // Flashes of the same mouse before, each "<image> <extra settings>": image A
        // (the one --if-needed is given), B (another), or twin (another ROM of A's
        // length and CRC-32).
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("changed");

        QTest::newRow("written here with this image") << QStringList{"A"} << "" << 0 << false;
        QTest::newRow("written here with another image") << QStringList{"B"} << "" << 0 << true;
        QTest::newRow("not known here") << QStringList() << "" << 0 << true;
        QTest::newRow("written here, then left in its bootloader by a failed update")
            << QStringList{"A", "A fail=dcBornRom@2"} << "" << 0 << true;
        // The ROM holds B, the identity and its old record still speak of A.
        QTest::newRow("written here, then another image failed at the stamp")
            << QStringList{"A", "B fail=dcIDWrite"} << "" << 0 << true;
        // Its look could not read the identity: the run reads it once before the switch.
        QTest::newRow("written here, then another image, unread at the look, failed at the stamp")
            << QStringList{"A", "B fail=dcAsk@1,dcIDWrite"} << "" << 0 << true;
        QTest::newRow("written here with a ROM of the same length and CRC-32")
            << QStringList{"twin"} << "" << 0 << true;
        // The identity names the write; the stamp's version text says only which tool wrote it.
        QTest::newRow("written here, stamp's version reads back wrong")
            << QStringList{"A"} << "corrupt=version" << 0 << false;
        // The read-back after the new stamp is wrong again, so this ends in 74: but the mouse was written.
        QTest::newRow("written here, identity reads back short")
            << QStringList{"A"} << "corrupt=short_identity" << 74 << true;
        QTest::newRow("written here, record unreadable") << QStringList{"A"} << "fail=dcAsk@1" << 0 << true;
        QTest::newRow("two mice") << QStringList() << "mice=2" << 69 << false;
    }

    // Leaves the mouse alone only when this computer wrote this very image
    // into it; the simulated mouse's ROM is the witness of what it holds.
    void flash_if_needed()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, config);
        QFETCH(int, code);
        QFETCH(bool, changed);

        const QByteArray rom_a = vyrn_image::pseudo_random_rom(4001, 5);
        const QByteArray twin = same_crc_rom(rom_a);
        QVERIFY(!twin.isEmpty() && twin != rom_a && vyrn_image::crc32_of(twin) == vyrn_image::crc32_of(rom_a));
        const QMap<QString, QByteArray> images{
            {"A", valid_image()},
            {"B", vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 6), QStringLiteral("V303_1.06"))},
            {"twin", vyrn_image::build_image(twin, QStringLiteral("V303_1.07"))}};
        const QString state = dir.filePath(QStringLiteral("mouse.state"));
        QFile::remove(state);
        const QString mouse = QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;state=") + state;
        for (const QString &earlier : before) {
            const QString image = earlier.section(QLatin1Char(' '), 0, 0);
            const QString settings = earlier.section(QLatin1Char(' '), 1);
            QVERIFY(put_image(images.value(image)));
            QVERIFY(sim.configure(mouse + QLatin1Char(';') + settings));
            QCOMPARE(run({"flash", "--yes", "--image", image_path()}).code, settings.isEmpty() ? 0 : 74);
        }
        QVERIFY(put_image(valid_image()));
        QVERIFY2(sim.configure(mouse + QLatin1Char(';') + config), qPrintable(sim.error_string()));
        const QByteArray identity_before = sim.identity();
        const QByteArray rom_before = sim.rom();
        const run_result r = run({"flash", "--if-needed", "--yes", "--json", "--image", image_path()});

        QCOMPARE(r.code, code);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        const QJsonObject end = json.last();
        QCOMPARE(end.value("event").toString(), QStringLiteral("outcome"));
        QCOMPARE(end.value("changed"), QJsonValue(changed));
        QCOMPARE(end.value("exit_code").toInt(), code);
        bool wrote = false;
        for (const QString &call : writing_calls)
            wrote = wrote || r.calls.contains(call);
        QCOMPARE(wrote, changed);
        const QByteArray rom = valid_image().mid(vyrn_image::rom_offset, 4001);
        if (code == 0)
            QCOMPARE(sim.rom().left(rom.size()), rom);
        if (code == 0 && !changed) {
            QCOMPARE(json.events.size(), 1);
            QVERIFY2(end.value("status").toString().contains("V303_1.07"), qPrintable(end.value("status").toString()));
            QCOMPARE(end.value("log_file").toString(), QString());
            QCOMPARE(sim.identity(), identity_before);
            QCOMPARE(sim.rom(), rom_before);
            // Read as info reads, and info says the same.
            QCOMPARE(r.calls, registered + QStringList({"dcDevices", "dconDeviceData", "dcDeviceExist", "dcAsk"}));
            const run_result info = run({"info", "--json", "--image", image_path()});
            const QJsonObject seen = json_lines(info.out).last().value("mouse").toObject();
            QCOMPARE(seen.value("up_to_date"), QJsonValue(true));
            QCOMPARE(seen.value("firmware").toObject().value("version"), QJsonValue("V303_1.07"));
            QCOMPARE(seen.value("simulated"), QJsonValue(true));
        }
    }

    // The digest is checked before the guard and any device call; a good one lets the command go on.
    void sha256_pins_the_image_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("digest"); // "right", "RIGHT" (upper case) or the text given
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        // Has the form of a digest, 64 hex digits, and is not the image's own. The rows that use
        // it whole get past the check of the form and fail on the comparison, with 65 and not 64.
        const QString other = QString(64, QLatin1Char('a'));
        QTest::newRow("flash, other digest") << "flash" << other << 65 << "its SHA-256 is ";
        QTest::newRow("info, other digest") << "info" << other << 65 << "its SHA-256 is ";
        QTest::newRow("info, right digest") << "info"
                                            << "right" << 0 << "";
        QTest::newRow("flash, right digest in upper case") << "flash"
                                                           << "RIGHT" << 0 << "";
        // One digit short: a digest of the wrong form is a usage error, whatever the image holds.
        QTest::newRow("not a digest") << "flash" << other.left(63) << 64 << "64 hex digits";
        QTest::newRow("not hex") << "info" << QString(64, QLatin1Char('g')) << 64 << "64 hex digits";
    }

    void sha256_pins_the_image()
    {
        QFETCH(QString, command);
        QFETCH(QString, digest);
        QFETCH(int, code);
        QFETCH(QString, message);

        const QByteArray image = valid_image();
        QVERIFY(put_image(image));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        const QString actual = QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
        // The words "right" and "RIGHT" stand for the real digest, which is known only once the
        // image is built; any other text is passed on unchanged.
        const QString given = digest == "right" ? actual : digest == "RIGHT" ? actual.toUpper() : digest;
        bool guarded = false;
        QStringList arguments{command, "--json", "--sha256", given, "--image", image_path()};
        if (command == "flash")
            arguments << "--yes";
        const run_result r = run(arguments, QString(), false, [&guarded](QString *) {
            guarded = true;
            return instance_claim::claimed;
        });

        QCOMPARE(r.code, code);
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.last().value("exit_code").toInt(), code);
        // The guard may be asked for only after the digest has matched, so a refused image leaves
        // a copy running elsewhere undisturbed.
        QCOMPARE(guarded, code == 0);
        if (code == 0) {
            // dcDevices is the first look at the mouse and shows that a matching digest did not
            // end the command early.
            QVERIFY(r.calls.contains("dcDevices"));
            return;
        }
        QCOMPARE(r.calls, QStringList());
        const QString said = json.last().value("message").toString();
        QVERIFY2(said.contains(message), qPrintable(said));
        if (code == 65) {
            // Both digests have to be in the message, the one found and the one asked for, so a
            // person can see which of the two is off.
            QVERIFY2(said.contains(actual) && said.contains(digest), qPrintable(said));
            QVERIFY(r.err.contains(actual.toUtf8()));
        }
    }

    void sha256_reads_no_more_than_an_image_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("info") << "info";
        QTest::newRow("flash") << "flash";
    }

    // A file far longer than any image is refused as such at once: its size
    // is looked at before a byte of it is hashed.
    void sha256_reads_no_more_than_an_image()
    {
        QFETCH(QString, command);
        // 8 GiB, or 8589934592 bytes, is more than an int can hold; the cast has to come before
        // the shift.
        constexpr qint64 huge = qint64(8) << 30; // sparse: takes no room on the disk
        constexpr int at_once_ms = 5000;
        QFile file(dir.filePath(QStringLiteral("huge.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(huge));
        file.close();
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        // The digest would not match in any case, so the text of the answer shows which check came
        // first: "too long" for the size, "SHA-256" for the hash.
        QStringList arguments{command, "--json", "--sha256", QString(64, QLatin1Char('a')), "--image", file.fileName()};
        if (command == "flash")
            arguments << "--yes";
        QElapsedTimer clock;
        clock.start();
        const run_result r = run(arguments);
        // Read before the file is removed, so that the time limit covers the command alone.
        const qint64 took_ms = clock.elapsed();
        // Removed ahead of the checks, because a failed one returns from the test and would leave
        // the huge file in the folder for the tests after it.
        file.remove();

        QCOMPARE(r.code, 65);
        QVERIFY2(took_ms < at_once_ms, qPrintable(QString::number(took_ms)));
        QVERIFY2(r.out.contains("too long") && !r.out.contains("SHA-256"), r.out.constData());
        // Only the reset is ruled out here and not each call, since info goes on to describe the
        // mouse when the image is bad.
        QVERIFY2(!r.calls.contains("dcReset"), qPrintable(r.calls.join(' ')));
    }

    // A script reading JSON cannot answer, so --json never asks, even with a terminal there.
    void output_nobody_can_take_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("full_disk"); // stdout on /dev/full; else a pipe whose reader closed it
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("warned");

        const QStringList info{"info", "--json"};
        const QStringList flash{"flash", "--yes", "--json"};
        QTest::newRow("info, its reader gone") << info << false << 0 << false;
        QTest::newRow("info into a full disk") << info << true << 74 << true;
        QTest::newRow("flash, its reader gone") << flash << false << 0 << false;
        QTest::newRow("flash into a full disk") << flash << true << 0 << true;
    }

    // Through the program's own writer: a reader that went away wanted no
    // more (no word, the command's own code); output that cannot be written
    // is said on stderr and fails a command that only tells, never a flash
    // that finished the mouse.
    void output_nobody_can_take()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, full_disk);
        QFETCH(int, code);
        QFETCH(bool, warned);
        if (full_disk && !QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        int out_fd = -1;
        if (full_disk) {
            out_fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        } else {
            int ends[2];
            QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
            ::close(ends[0]);
            out_fd = ends[1];
        }
        QVERIFY(out_fd >= 0);
        const auto close_out = qScopeGuard([out_fd] { ::close(out_fd); });
        QTemporaryFile err_file;
        QVERIFY(err_file.open());

        int ended = -1;
        {
            stop_signals stops; // SIGPIPE is ignored meanwhile, as in the program
            output_queue queue(out_fd, err_file.handle());
            queued_stream out(queue, output_queue::stream::out);
            queued_stream err(queue, output_queue::stream::err);
            reader_watch out_reader(queue, out_fd);
            cli_streams streams;
            streams.out = &out;
            streams.err = &err;
            streams.queue = &queue;
            streams.out_reader = &out_reader;
            cli_hooks hooks;
            hooks.session.wait = [](int, const update_session::tick_function &) {};
            hooks.session.claim = [](QString *) { return instance_claim::claimed; };
            hooks.stops = &stops;
            ended = run_command(QStringList{"vyrn-update"} + arguments + QStringList{"--image", image_path()}, streams,
                                hooks);
            QVERIFY(queue.drain());
        }
        err_file.seek(0);
        const QByteArray said = err_file.readAll();
        QCOMPARE(ended, code);
        QVERIFY2(said.contains("could not be written") == warned, said.constData());
        QCOMPARE(sim.calls().contains(QStringLiteral("dcIDWrite")), arguments.first() == QLatin1String("flash"));
    }

    // A script reading JSON cannot answer, so --json never asks, even with a terminal there.
    void json_never_asks()
    {
        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure());
        // Set for this one run and put back before the first check, so a failure here cannot leave
        // later tests with a terminal.
        stdin_is_terminal = true;
        const run_result r = run({"flash", "--json", "--image", image_path()});
        stdin_is_terminal = false;
        QCOMPARE(r.code, 64);
        QCOMPARE(r.calls, QStringList());
        QVERIFY2(!r.err.contains("[y/N]"), r.err.constData());
        const json_lines json(r.out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        // The refusal is a single line of JSON that names --yes, which tells a script's author
        // what to add.
        QCOMPARE(json.events.size(), 1);
        QVERIFY(json.last().value("message").toString().contains("--yes"));
    }

    void help_and_version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("help")
            << QStringList{"--help"}
            << QStringList{
                   "info|status|flash", "--json", "--log <file>", "64 ", "65 ", "69 ", "70 ", "74 ", "75 ", "130 "};
        QTest::newRow("version") << QStringList{"--version"} << QStringList{"vyrn-update 1.0.0.1"};
        // --json holds for every line on stdout, these too.
        QTest::newRow("version as JSON") << QStringList{"--version", "--json"}
                                         << QStringList{"\"event\":\"version\"", "\"version\":\"1.0.0.1\""};
        QTest::newRow("help as JSON") << QStringList{"--json", "--help"}
                                      << QStringList{"\"event\":\"help\"", "info|status|flash"};
    }

    void help_and_version()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const run_result r = run(arguments);
        QCOMPARE(r.code, 0);
        // Only pieces are looked for, so the wording around them may change freely. The blank
        // after each exit code keeps a longer number from passing for it.
        for (const QString &piece : expected)
            QVERIFY2(r.out.contains(piece.toUtf8()), qPrintable(piece));
        QVERIFY(r.err.isEmpty());
        if (arguments.contains(QStringLiteral("--json"))) {
            const json_lines json(r.out);
            QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
            QCOMPARE(json.events.size(), 1);
        }
    }

    // The manual's table of exit codes names the codes the help is made
    // from, in the same order, and --help lists each with its meaning.
    void exit_codes_as_documented()
    {
        QFile manual(QStringLiteral(VYRN_SOURCE_DIR) + QStringLiteral("/docs/command-line.md"));
        QVERIFY(manual.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'));
        const int header = lines.indexOf(QStringLiteral("| exit code | meaning |"));
        QVERIFY(header >= 0);
        QList<int> documented;
        // Two lines down skips the header and the rule below it; the table ends at the first line
        // that does not begin with a bar.
        for (int i = header + 2; i < lines.size() && lines.at(i).startsWith(QLatin1Char('|')); ++i) {
            // "| 130, 131, 143, 129 | stopped …": the first code names the row.
            const QString codes = lines.at(i).section(QLatin1Char('|'), 1, 1).trimmed();
            bool number = false;
            // Section 0 of a row is the empty text before its first bar, so the codes are in
            // section 1. For the row of 130, 131, 143, 129 that leaves 130, and a row without a
            // number at its start fails by name.
            documented << codes.section(QLatin1Char(','), 0, 0).toInt(&number);
            QVERIFY2(number, qPrintable(lines.at(i)));
        }
        QList<int> tabled;
        for (const exit_code::meaning &row : exit_code::table)
            tabled << row.code;
        // The lists are compared as a whole, so a missing row, an extra one and a changed order
        // all fail.
        QCOMPARE(documented, tabled);

        const QString help = QString::fromUtf8(run({"--help"}).out);
        for (const exit_code::meaning &row : exit_code::table) {
            // The code is set to the left in five places, so 64 is looked for as two blanks, "64",
            // three blanks to fill up, one more, and then the start of the meaning. Just 20
            // characters of that are compared, so where the help breaks a long line does not
            // matter.
            const QString item = QStringLiteral("  %1 ").arg(row.code, -5) + QString::fromUtf8(row.text).left(20);
            QVERIFY2(help.contains(item), qPrintable(item));
        }
    }

    // Texts from the image file and its name reach people escaped and
    // scripts as valid JSON, whatever they hold.
    void hostile_texts_data()
    {
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QString>("version");
        // How the human form shows the text that holds them.
        QTest::addColumn<QString>("shown");
        // What the JSON form holds for it (the version, or the file name).
        QTest::addColumn<QString>("in_json");

        QTest::newRow("terminal sequence in the version")
            << "update.bin" << QStringLiteral("V303_\x1b[2J\x1b[H") << QStringLiteral("V303_\\x1b[2J\\x1b[H")
            << QStringLiteral("V303_\x1b[2J\x1b[H");
        // A lone surrogate has no UTF-8 form, so the JSON cannot carry it and holds U+FFFD in its
        // place. The human form can still show which one it was.
        QTest::newRow("unpaired surrogate in the version")
            << "update.bin" << QStringLiteral("V303_1.0") + QChar(0xD800) << QStringLiteral("V303_1.0\\ud800")
            << QStringLiteral("V303_1.0\ufffd");
        QTest::newRow("C1 control and DEL in the version")
            << "update.bin" << QStringLiteral("V303_\u009b1m\u007f") << QStringLiteral("V303_\\x9b1m\\x7f")
            << QStringLiteral("V303_\u009b1m\u007f");
        QTest::newRow("title sequence in the file name")
            << QStringLiteral("up\x1b]0;owned\x07.bin") << "V303_1.07" << QStringLiteral("up\\x1b]0;owned\\x07.bin")
            << QStringLiteral("up\x1b]0;owned\x07.bin");
        QTest::newRow("reordering mark in the file name")
            << QStringLiteral("update\u202enib.exe") << "V303_1.07" << QStringLiteral("update\\u202enib.exe")
            << QStringLiteral("update\u202enib.exe");
        QTest::newRow("line break in the file name")
            << QStringLiteral("x\nReason: fake.bin") << "V303_1.07" << QStringLiteral("x\\x0aReason: fake.bin")
            << QStringLiteral("x\nReason: fake.bin");
    }

    void hostile_texts()
    {
        QFETCH(QString, file_name);
        QFETCH(QString, version);
        QFETCH(QString, shown);
        QFETCH(QString, in_json);

        // Written under its own path and not through put_image(), because the file's name is part
        // of what is tested.
        const QString path = dir.filePath(file_name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString error;
        const QByteArray image = vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 5), version, &error);
        QVERIFY2(!image.isEmpty(), qPrintable(error));
        QCOMPARE(file.write(image), qint64(image.size()));
        file.close();
        QVERIFY(sim.configure(QStringLiteral("mice=0")));

        const run_result human = run({"info", "--image", path});
        // 69 stands for the missing mouse. The image itself is in order and is described all the
        // same, and that description is what this test looks at.
        QCOMPARE(human.code, 69);
        QVERIFY2(steering_bytes(human.out).isEmpty(), qPrintable(steering_bytes(human.out)));
        QVERIFY2(human.out.contains(shown.toUtf8()), human.out.constData());

        const run_result json = run({"info", "--json", "--image", path});
        // Strict: Qt's own parser would take escaped halves of surrogate pairs.
        QCOMPARE(QString::fromUtf8(json.out).toUtf8(), json.out);
        QVERIFY2(
            !QRegularExpression(QStringLiteral("\\\\u[dD][89a-fA-F]")).match(QString::fromUtf8(json.out)).hasMatch(),
            json.out.constData());
        const json_lines lines(json.out);
        QVERIFY2(lines.problem.isEmpty(), qPrintable(lines.problem));
        const QJsonObject facts = lines.last().value("image").toObject();
        // Rows with the plain file name have the odd text in the version, the others in the path,
        // and in_json holds whichever of the two is meant.
        if (file_name == QStringLiteral("update.bin"))
            QCOMPARE(facts.value("version").toString(), in_json);
        else
            QCOMPARE(facts.value("path").toString(), dir.filePath(in_json));
        QFile::remove(path);
    }

    void watch_says_when_and_only_what_changed()
    {
        // A watch runs for hours: every line starts with its time, and a
        // change of the mouse says the mouse again, not the image.
        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(QStringLiteral("mice=1")));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli_streams streams;
        streams.out = &out;
        streams.err = &err;
        stop_signals stops;
        cli_hooks hooks;
        hooks.session.claim = [](QString *) { return instance_claim::claimed; };
        hooks.stops = &stops;
        QTimer::singleShot(watch_unplug_ms, [this] {
            sim.configure(QStringLiteral("mice=0"));
            sim.event(0);
        });
        const QStringList expected{"Mouse: one mouse", "Image: ", "Mouse: no mouse plugged in"};
        const watch_stopper stopper(out, stops, int(expected.size()));
        const int code = run_command({"vyrn-update", "status", "--watch", "--image", image_path()}, streams, hooks);
        QCOMPARE(code, 0);
        const QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == expected.size(), out.data().constData());
        const QRegularExpression time(QStringLiteral("^[0-2][0-9]:[0-5][0-9]:[0-5][0-9] "));
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(time.match(lines[i]).hasMatch(), qPrintable(lines[i]));
            QVERIFY2(lines[i].mid(9).startsWith(expected[i]), qPrintable(lines[i]));
        }
    }

    // A file replaced while the watch runs is judged as it is now: never
    // "up to date" for a line that names the new file's version.
    void watch_judges_the_image_as_it_is_now()
    {
        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(quick));
        QCOMPARE(run({"flash", "--yes", "--image", image_path()}).code, 0);
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli_streams streams;
        streams.out = &out;
        streams.err = &err;
        stop_signals stops;
        cli_hooks hooks;
        hooks.session.claim = [](QString *) { return instance_claim::claimed; };
        hooks.stops = &stops;
        QTimer::singleShot(watch_unplug_ms, [this] {
            QVERIFY(put_image(valid_image(4001, 6, QStringLiteral("V303_1.06"))));
            sim.event(0);
        });
        // The look before the file was replaced, and the one after.
        const watch_stopper stopper(out, stops, 2);
        QCOMPARE(run_command({"vyrn-update", "status", "--watch", "--json", "--image", image_path()}, streams, hooks),
                 0);
        const json_lines lines(out.data());
        QVERIFY2(lines.problem.isEmpty(), qPrintable(lines.problem));
        QStringList seen;
        for (const QJsonObject &line : lines.events) {
            const QString version = line.value("image").toObject().value("version").toString();
            const bool up_to_date = line.value("mouse").toObject().value("up_to_date").toBool();
            seen << QStringLiteral("%1 %2").arg(version, up_to_date ? "up to date" : "not");
        }
        QCOMPARE(seen, QStringList({"V303_1.07 up to date", "V303_1.06 not"}));
    }

    void no_forged_lines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("flash, a missing image") << QStringList{"flash", "--yes"};
        QTest::newRow("status") << QStringList{"status"};
        QTest::newRow("info") << QStringList{"info"};
    }

    // A line break in a name never starts a line of its own: every line the
    // human form writes is one the program meant.
    void no_forged_lines()
    {
        QFETCH(QStringList, arguments);
        // With no mouse plugged in nothing can be written. The image named below is never created,
        // so its name also turns up in the messages about a file that cannot be read.
        QVERIFY(sim.configure(QStringLiteral("mice=0")));
        const run_result r =
            run(arguments + QStringList{"--image", dir.filePath(QStringLiteral("x\nReason: fake.bin"))});
        // Both streams are searched, since a terminal shows them mixed and a forged line would
        // mislead on either.
        for (const QByteArray &line : (r.out + r.err).split('\n'))
            QVERIFY2(!line.startsWith("Reason: fake"), (r.out + r.err).constData());
        // The escaped name has to be there, or the loop above would also pass for output that
        // simply left the name out.
        QVERIFY2((r.out + r.err).contains("x\\x0aReason: fake.bin"), (r.out + r.err).constData());
    }

    void human_output_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("terminal");
        // The terminal's width; 0: endless.
        QTest::addColumn<int>("columns");
        // Patterns of the lines left visible.
        QTest::addColumn<QStringList>("lines");

        // The expected lines are regular expressions, so that a few can leave the check value or
        // the percentage open. Fixed texts have to be escaped first, or the dots in "Find update
        // device..." would match any character.
        const auto exactly = [](const QStringList &texts) {
            QStringList patterns;
            for (const QString &text : texts)
                patterns << QRegularExpression::escape(text);
            return patterns;
        };
        const QStringList statuses = exactly(
            {"Updating\u3002\u3002\u3002", "Find update device...", "Initializing the device...",
             "Writing to the device...", "Start checking Rom...", "Restarting the device......", "Update Complete!"});
        // The failing rows stop while the ROM is being checked, so only the first five status
        // lines have been written by then.
        const QStringList checked = statuses.mid(0, 5);
        const QStringList failed = exactly({"Update Failed!"})
                                   + QStringList{"Reason: Check Rom failure! dcCheckRom returned 99 for ROM length "
                                                 "4001, check value 0x[0-9a-f]{8}"}
                                   + exactly({"Next step: Keep the mouse plugged in and update again."});
        QTest::newRow("piped success") << "" << false << 0 << statuses + exactly({success_text});
        QTest::newRow("piped failure") << "fail=dcCheckRom" << false << 0 << checked + failed;
        // On a terminal the progress line is redrawn under the status lines;
        // the last one drawn stays above the outcome.
        const QStringList finished = exactly({"Finished  [####################] 100%", success_text});
        // The bar stays visible only on a terminal; piped output has the same status lines and the
        // outcome, without it.
        QTest::newRow("terminal success") << "" << true << 0 << statuses + finished;
        QTest::newRow("terminal failure")
            << "fail=dcCheckRom" << true
            << 0
            // Frozen where it stopped, without the seconds it no longer has.
            << checked + QStringList{"Stopped at checking the ROM  \\[#+-+\\] +[1-9][0-9]?%"} + failed;
        // Every progress line fits, so each redraw stays on its row: a
        // wrapped one would leave a copy above for every redraw.
        QTest::newRow("terminal of 64 columns") << "" << true << 64 << statuses + finished;
        QTest::newRow("terminal of 48 columns") << "" << true << 48 << statuses + finished;
    }

    void human_output()
    {
        QFETCH(QString, config);
        QFETCH(bool, terminal);
        QFETCH(int, columns);
        QFETCH(QStringList, lines);

        QVERIFY(put_image(valid_image()));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;") + config));
        const run_result r = run({"flash", "--yes", "--image", image_path()}, QString(), terminal, {}, columns);

        // A carriage return in piped output would end up in log files, so it may occur only when
        // stdout is a terminal, and there it must.
        QCOMPARE(r.out.contains('\r'), terminal);
        const QStringList shown = visible_lines(r.out, columns);
        // The count is checked first because the loop below reads shown at the positions of lines.
        QVERIFY2(shown.size() == lines.size(), qPrintable(shown.join(QLatin1Char('\n'))));
        for (int i = 0; i < lines.size(); ++i) {
            // Anchored, so a line has to match from end to end and leftovers of a longer progress
            // line behind it are noticed.
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(lines[i]));
            QVERIFY2(pattern.match(shown[i]).hasMatch(), qPrintable(shown[i] + QStringLiteral(" !~ ") + lines[i]));
        }
        // Once, as the first change of the mouse begins, beside the status lines.
        QCOMPARE(r.err.count(keep_plugged_in_text().toUtf8()), 1);
        // Where to look when it failed goes to stderr with the warnings.
        QCOMPARE(r.err.contains("the log of this run is"), !config.isEmpty());
        // A line is drawn again only when its text changed.
        QStringList drawn = QString::fromUtf8(r.out).split(QLatin1Char('\r'));
        // Compares each piece with the one before it, hence the start at 1. Empty pieces may
        // repeat, since they come from carriage returns with no text between them.
        for (int i = 1; i < drawn.size(); ++i)
            QVERIFY2(drawn[i] != drawn[i - 1] || drawn[i].isEmpty(), qPrintable(drawn[i]));
    }

    void progress_line_fits_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("columns");
        // Kept as int in the table, so the enum needs no metatype of its own; the test casts it
        // back.
        const int switching = int(update_phase::switching_to_bootloader);
        const int writing = int(update_phase::writing);
        // Each width is tried with both phases, twelve rows in all, from a line with room to spare
        // down to one that can hold little more than the percentage.
        for (const int columns : {80, 63, 47, 30, 12, 4}) {
            QTest::addRow("switching, %d columns", columns) << switching << columns;
            QTest::addRow("writing, %d columns", columns) << writing << columns;
        }
    }

    void progress_line_fits()
    {
        QFETCH(int, phase);
        QFETCH(int, columns);
        update_progress progress;
        // The same figures are used for each phase: block 17 of 33, 0.42 done, which has to show
        // as "42%", and 12.3 seconds left.
        progress.phase = update_phase(phase);
        progress.block = 17;
        progress.block_count = 33;
        progress.fraction = 0.42;
        progress.seconds_left = 12.3;
        // Drawn without a width, as the full text that the shortened line is measured against.
        const QString unlimited = progress_line(progress);
        const QString line = progress_line(progress, false, columns);
        QVERIFY2(line.size() <= columns, qPrintable(line));
        // Shortening is for lines that would not fit. Where the full text has room, it has to come
        // out unchanged.
        if (unlimited.size() <= columns)
            QCOMPARE(line, unlimited);
        // The share done is the last thing to go.
        if (columns >= 4)
            QVERIFY2(line.contains(QStringLiteral("42%")), qPrintable(line));
    }
};

// Supplies the QCoreApplication that applicationDirPath() and the timers of the watch test need,
// without opening a display. The moc output is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(test_cli)
#include "test_cli.moc"
