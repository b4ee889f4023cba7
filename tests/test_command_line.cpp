// vyrn-update's decisions that need no mouse, file or process: what a
// command line asks for or why it is refused, and what stop requests do to a
// flash before and after the first change of the mouse.
#include "command_line.h"
#include "stop_policy.h"
#include "update_session.h"

#include <QtTest>

namespace {
// The --sha256 option takes 64 hex digits and 'a' is one, so this value passes the digest check.
// The short-digest case further down gives "abc" instead and is refused.
const QString hex64 = QString(64, QLatin1Char('a'));

// The fields of a line that differ from a bare command, in a fixed order.
QString described(const command_line &line)
{
    // The command is the one part that is there for every line, so a bare "info" is described as
    // just "info". A later part is added only where its field differs from the default.
    QStringList parts{line.command};
    // Compared with the session's own default rather than a literal path, so a changed default
    // needs no change in the expected texts.
    if (line.image_path != update_session::default_image_path())
        parts << QStringLiteral("image=") + line.image_path;
    if (!line.log_file.isEmpty())
        parts << QStringLiteral("log=") + line.log_file;
    // Four digits are enough to show that the digest arrived in the right field, and they keep the
    // expected text short: hex64 reads "sha256=aaaa".
    if (!line.sha256.isEmpty())
        parts << QStringLiteral("sha256=") + line.sha256.left(4);
    if (!line.output_file.isEmpty())
        parts << QStringLiteral("output=") + line.output_file;
    // The order here sets the order in the text, whatever the arguments' order was: "status
    // --watch --json" is described as "status json watch". A new flag needs an entry here, or no
    // case would notice it being set by mistake.
    const std::pair<bool, const char *> flags[] = {{line.json, "json"},           {line.yes, "yes"},
                                                   {line.if_needed, "if_needed"}, {line.verbose, "verbose"},
                                                   {line.watch, "watch"},         {line.redact, "redact"}};
    for (const auto &[set, name] : flags) {
        if (set)
            parts << QLatin1String(name);
    }
    // Zero counts as no wait, so a line whose wait is 0 reads the same as one without the option.
    if (line.wait_seconds != 0)
        parts << QStringLiteral("wait=%1").arg(line.wait_seconds);
    return parts.join(QLatin1Char(' '));
}
} // namespace

// QVariant needs this to carry the enum in a data column. It has to stand outside the unnamed
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(parsed_command_line::action)

class test_command_line : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this table by the "_data" suffix and calls parse() once for each row. The
    // values of a row must follow the columns in order and type; plain string literals go in as
    // QString.
    void parse_data()
    {
        using action = parsed_command_line::action;
        QTest::addColumn<QStringList>("arguments");
        // Handed to the parser as a plain value, so the outcome does not depend on where the tests
        // are run from.
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<action>("what");
        // run: the line, described; refused: the message; help: a piece of it.
        QTest::addColumn<QString>("expected");
        // Rows that run, help or print the version expect 0; the refused ones expect 64.
        QTest::addColumn<int>("code");
        // Checked for refused lines as well: a line that asked for JSON must still say so when it
        // is turned down.
        QTest::addColumn<bool>("json");

        QTest::newRow("info") << QStringList{"info"} << false << action::run << "info" << 0 << false;
        QTest::newRow("status --watch --json")
            << QStringList{"status", "--watch", "--json"} << false << action::run << "status json watch" << 0 << true;
        // Mixes the short forms -y and -v with long options and puts the values in arguments of
        // their own, to show that none of them swallows its neighbour.
        QTest::newRow("flash with every option")
            << QStringList{"flash",       "-y",       "--image", "/tmp/u.bin", "--log", "/tmp/run.log",
                           "--if-needed", "--sha256", hex64,     "--wait",     "30",    "-v"}
            << false << action::run
            << "flash image=/tmp/u.bin log=/tmp/run.log sha256=aaaa yes if_needed verbose wait=30" << 0 << false;
        // The line is accepted but "yes" stays unset, so being on a terminal is not taken as
        // consent: the question is still to be asked.
        QTest::newRow("flash asks on a terminal")
            << QStringList{"flash"} << true << action::run << "flash" << 0 << false;
        // The upper bound is inclusive: 86400 is 24 * 60 * 60 seconds, and 86401 is refused below.
        QTest::newRow("the longest wait") << QStringList{"flash", "--yes", "--wait", "86400"} << false << action::run
                                          << "flash yes wait=86400" << 0 << false;
        QTest::newRow("help") << QStringList{"info", "--help"} << false << action::help << "Exit codes:" << 0 << false;
        // There is no command here, which alone would be refused; a request for help wins over
        // that.
        QTest::newRow("help as JSON") << QStringList{"--json", "-h"} << false << action::help
                                      << "info|status|flash|report" << 0 << true;
        // Nothing compares the version text, so the expected string is empty and only the action,
        // the code and the JSON flag count.
        QTest::newRow("version") << QStringList{"--version"} << false << action::version << "" << 0 << false;

        QTest::newRow("flash without a terminal")
            << QStringList{"flash"} << false << action::refused
            << "no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed" << 64
            << false;
        // The terminal is there in this row, so the refusal can only come from --json and not from
        // the check for a terminal.
        QTest::newRow("flash --json asks nothing")
            << QStringList{"flash", "--json"} << true << action::refused
            << "--json never asks: add --yes to write the mouse; nothing was changed" << 64 << true;
        QTest::newRow("unknown command")
            << QStringList{"bogus"} << false << action::refused
            << "unknown command \"bogus\": name one command: info, status, flash or report (see --help)" << 64 << false;
        QTest::newRow("no command") << QStringList{} << false << action::refused
                                    << "name one command: info, status, flash or report (see --help)" << 64 << false;
        // Neither name is taken as the command, and the message is the same as for no command at
        // all.
        QTest::newRow("two commands") << QStringList{"info", "flash"} << false << action::refused
                                      << "name one command: info, status, flash or report (see --help)" << 64 << false;
        QTest::newRow("unknown option, said in JSON")
            << QStringList{"--json", "--frobnicate", "info"} << false << action::refused
            << "unknown option \"--frobnicate\" (see --help)" << 64 << true;
        QTest::newRow("unknown short option") << QStringList{"-q", "info"} << false << action::refused
                                              << "unknown option \"-q\" (see --help)" << 64 << false;
        // The option stands last, so there is no argument left to serve as its value. An empty
        // argument is a different case: it is a value, and the rows for empty names expect another
        // message.
        QTest::newRow("an option without its value") << QStringList{"info", "--image"} << false << action::refused
                                                     << "--image needs a value (see --help)" << 64 << false;
        // The flag is refused for its value, yet the line still counts as one that asked for JSON.
        QTest::newRow("a value for an option that takes none")
            << QStringList{"--json=yes", "info"} << false << action::refused << "--json takes no value (see --help)"
            << 64 << true;
        QTest::newRow("--yes outside flash")
            << QStringList{"info", "--yes"} << false << action::refused
            << "--yes, --log and --if-needed belong to flash (see --help)" << 64 << false;
        QTest::newRow("--log outside flash")
            << QStringList{"status", "--log", "x.log"} << false << action::refused
            << "--yes, --log and --if-needed belong to flash (see --help)" << 64 << false;
        QTest::newRow("--watch outside status") << QStringList{"info", "--watch"} << false << action::refused
                                                << "--watch belongs to status (see --help)" << 64 << false;
        QTest::newRow("--wait outside flash") << QStringList{"status", "--wait", "3"} << false << action::refused
                                              << "--wait belongs to flash (see --help)" << 64 << false;
        QTest::newRow("a wait past a day")
            << QStringList{"flash", "--yes", "--wait", "86401"} << false << action::refused
            << "--wait takes a number of seconds from 0 to 86400 (see --help)" << 64 << false;
        QTest::newRow("a wait that is no number")
            << QStringList{"flash", "--yes", "--wait", "soon"} << false << action::refused
            << "--wait takes a number of seconds from 0 to 86400 (see --help)" << 64 << false;
        QTest::newRow("an empty image name") << QStringList{"info", "--image", ""} << false << action::refused
                                             << "an empty file name (see --help)" << 64 << false;
        QTest::newRow("an empty log name") << QStringList{"flash", "--yes", "--log", ""} << false << action::refused
                                           << "an empty file name (see --help)" << 64 << false;
        QTest::newRow("report, masked, into a file") << QStringList{"report", "--redact", "-o", "/tmp/r.txt"} << false
                                                     << action::run << "report output=/tmp/r.txt redact" << 0 << false;
        QTest::newRow("--redact outside report")
            << QStringList{"info", "--redact"} << false << action::refused
            << "--output and --redact belong to report (see --help)" << 64 << false;
        QTest::newRow("report as JSON") << QStringList{"report", "--json"} << false << action::refused
                                        << "report writes a file, not JSON (see --help)" << 64 << true;
        QTest::newRow("an empty report name") << QStringList{"report", "-o", ""} << false << action::refused
                                              << "an empty file name (see --help)" << 64 << false;
        QTest::newRow("a short digest") << QStringList{"info", "--sha256", "abc"} << false << action::refused
                                        << "--sha256 takes 64 hex digits (see --help)" << 64 << false;
        // Usage comes before the terminal: a wrong line is said as such.
        QTest::newRow("usage before the missing terminal")
            << QStringList{"flash", "--watch"} << false << action::refused << "--watch belongs to status (see --help)"
            << 64 << false;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, terminal);
        QFETCH(parsed_command_line::action, what);
        QFETCH(QString, expected);
        QFETCH(int, code);
        QFETCH(bool, json);
        // The parser expects the program's name first, as in QCoreApplication::arguments(), so it
        // is put in front here and the rows list only what follows it.
        const parsed_command_line parsed =
            parse_command_line(QStringList{QStringLiteral("vyrn-update")} + arguments, terminal);
        // The action is compared first because it decides what the text means; as ints, both sides
        // are printed when they differ.
        QCOMPARE(int(parsed.what), int(what));
        QCOMPARE(parsed.code, code);
        QCOMPARE(parsed.line.json, json);
        switch (what) {
        case parsed_command_line::action::run:
            QCOMPARE(described(parsed.line), expected);
            break;
        case parsed_command_line::action::refused:
            QCOMPARE(parsed.text, expected);
            break;
        case parsed_command_line::action::help:
            // Only a piece is looked for, so the help may be reworded around it; the whole text is
            // printed if the piece is absent.
            QVERIFY2(parsed.text.contains(expected), qPrintable(parsed.text));
            break;
        case parsed_command_line::action::version:
            break;
        }
    }

    // Events: "stop N" (a request arrives), "change" (a change of the mouse
    // is next). What each did: "-", "warn" (said that it is held off),
    // "stop", "keep plugged in", "go on".
    void stops_during_a_flash_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("did");
        // The signal that the policy names at the end, or 0 if no stop came before the first
        // change.
        QTest::addColumn<int>("stop_signal");

        QTest::newRow("no stop") << QStringList{"change"} << QStringList{"keep plugged in"} << 0;
        // A request does nothing visible by itself. It takes effect when the next change is about
        // to start, which is then refused.
        QTest::newRow("a stop before the change") << QStringList{"stop 2", "change"} << QStringList{"-", "stop"} << 2;
        QTest::newRow("the first stop names the code")
            << QStringList{"stop 2", "stop 15", "change"} << QStringList{"-", "-", "stop"} << 2;
        // The stop signal stays 0 here: a request that comes after the first change is not
        // recorded as the reason for ending.
        QTest::newRow("stops after the change are held off, said once")
            << QStringList{"change", "stop 2", "stop 15"} << QStringList{"keep plugged in", "warn", "-"} << 0;
        QTest::newRow("a later change goes on")
            << QStringList{"change", "change"} << QStringList{"keep plugged in", "go on"} << 0;
        QTest::newRow("a stop after the change never stops a later one")
            << QStringList{"change", "stop 1", "change"} << QStringList{"keep plugged in", "warn", "go on"} << 0;
    }

    // Plays one row's events through a fresh policy and notes one word for each event, so the two
    // lists line up index by index.
    void stops_during_a_flash()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, did);
        QFETCH(int, stop_signal);
        stop_policy policy;
        QStringList done;
        for (const QString &event : events) {
            // For "stop 15" the section after the first space is "15". Whatever does not begin
            // with "stop " is played as a change, so a misspelt event in a row would not be
            // reported as such.
            if (event.startsWith(QLatin1String("stop "))) {
                done << (policy.arrived(event.section(QLatin1Char(' '), 1).toInt()) ? QStringLiteral("warn")
                                                                                    : QStringLiteral("-"));
                continue;
            }
            // A "stop" answer does not end the loop: the policy only answers, and leaving off is
            // up to its caller.
            const stop_policy::step step = policy.before_change();
            done << (step == stop_policy::step::stop              ? QStringLiteral("stop")
                     : step == stop_policy::step::keep_plugged_in ? QStringLiteral("keep plugged in")
                                                                  : QStringLiteral("go on"));
        }
        QCOMPARE(done, did);
        QCOMPARE(policy.stop_signal(), stop_signal);
    }
};

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(test_command_line)
#include "test_command_line.moc"
