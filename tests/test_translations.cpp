// The language the tools speak: which translation a system's languages or
// --lang choose, that every catalogue is complete and built, and that the
// window then speaks it.
#include "help_text.h"
#include "language.h"
#include "modal.h"
#include "test_support.h"
#include "tools.h"
#include "update_report.h"
#include "update_session.h"
#include "window_fonts.h"
#include "wrapped_tooltips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <clocale>
#include <cwchar>
#include <map>
#include <memory>

namespace {
// Checks which language is chosen, that the catalogues are complete, and what the command line,
// the simulation's tools and the window then say. Programs are run as processes and judged by exit
// code and output; the window and the language functions are called in this process. Translations
// are installed on the one qApp that all tests share, so cleanup() removes them after each row. A
// few costly results outlive a row: the runs kept by run_program_once(), the catalogues refreshed
// by lupdate, and fit_window. The language list comes from the build, separated by commas, and has
// no entry for C.
const QStringList all_languages = QStringLiteral(VYRN_LANGUAGES).split(QLatin1Char(','));

// One message of a .ts file. The type is the attribute of its translation element: empty when the
// translation is finished, and "unfinished" or the like otherwise.
struct catalogue_entry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Every message of a .ts file, or an error text.
QVector<catalogue_entry> read_catalogue(const QString &path, QString *error)
{
    // The list is filled until the end or the first error, so a broken file gives a partial list
    // together with an error text. The error is written only on failure: callers have to pass in
    // an empty string and check it.
    QVector<catalogue_entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    catalogue_entry entry;
    // atEnd() also turns true after a parse error, so a malformed file ends the loop and is
    // reported behind it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // An entry is put together piece by piece. A name sets the context for all messages that
        // follow it, a message starts a fresh entry, so no source is left over from the one
        // before, and the translation, which comes last in a message, adds the entry to the list.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entry = catalogue_entry{context, QString(), QString(), QString()};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the end
            // tag, where there are no attributes any more.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // By default readElementText() treats a child element as an error, so a plural message
            // with its numerusform elements would end the reading with an error.
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// The source catalogue of a language: "de" gives vyrn_de.ts in the translations folder. C has no
// catalogue.
QString catalogue_path(const QString &name)
{
    return QStringLiteral(VYRN_TRANSLATIONS_DIR "/vyrn_") + name + QStringLiteral(".ts");
}

// Source texts of a context in the Simplified Chinese catalogue, which holds
// every text.
QStringList sources_of(const QString &context)
{
    // The error is not passed on, and an unreadable catalogue gives an empty list;
    // catalogue_complete_and_built() is the test that reports such an error.
    QString error;
    QStringList sources;
    for (const catalogue_entry &entry : read_catalogue(catalogue_path(QStringLiteral("zh_CN")), &error)) {
        if (entry.context == context)
            sources << entry.source;
    }
    return sources;
}

// The texts as written of the failures outcome_speaks_the_language causes.
const QString english_image_problem = QStringLiteral("The image is too short: 100 bytes, at least 66125");
// This and the other English texts here are compared with written(), with the logs and with the
// JSON output, which must stay the same whatever language is installed.
const QString english_image_next_step = QStringLiteral("Choose an update.bin made for the VYRN 303.");
// The two return values, 0 and 1, are what the simulated library answers when run_cli() starts it
// with no mice.
const QString english_no_mouse_reason =
    QStringLiteral("Device is not connected! No mouse was listed (dcDevices returned 0) and no bootloader answered "
                   "(dcDeviceExist returned 1)");
const QString english_no_mouse_next_step = QStringLiteral("Plug the mouse in and update again.");

// A file that cannot be opened reads as empty, so the caller's search for a text in it fails.
QString read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a program left behind. An exit_code of -1 means that it did not end in time, did not start
// or, from run_program(), that it crashed. Only run_cli() puts both streams into output;
// run_program() puts standard error there alone.
struct run_result {
    int exit_code = -1;
    QByteArray standard_output;
    QString output; // both streams
};

// vyrn-update beside the simulated library, with no mouse plugged in.
run_result run_cli(const QStringList &arguments)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to the inherited environment, so everything else in it reaches the program unchanged.
    env.insert(QStringLiteral("VYRN_SIM"), QStringLiteral("mice=0"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(VYRN_CLI_PATH), arguments);
    run_result result;
    // False after 60 seconds, and also when the program could not be started. The exit code then
    // stays -1, which no test expects, and the QProcess destructor kills a program that is still
    // running.
    if (!cli.waitForFinished(60000))
        return result;
    result.exit_code = cli.exitCode();
    result.standard_output = cli.readAllStandardOutput();
    // Standard error is appended after all of standard output, so the order in which lines of the
    // two streams came is lost. The tests only search this text.
    result.output = QString::fromUtf8(result.standard_output + cli.readAllStandardError());
    return result;
}

// A program beside the simulated library, as a user runs it from a terminal:
// no display, the platform that would need one.
run_result run_program(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With xcb and no display a program that tries to open a window fails, with "could not connect
    // to display". That is how the tests tell a run that only prints from one that starts the
    // window.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    run_result result;
    if (!process.waitForFinished(60000))
        return result;
    // A program that aborts, as Qt does when its platform cannot start, has no exit code worth
    // reading, so it is given -1.
    result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standard_output = process.readAllStandardOutput();
    // Standard error alone, unlike in run_cli(), so that the help test can demand that it is
    // empty.
    result.output = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The same program with the same arguments and settings says the same:
// rows that read one output share one run of it.
const run_result &run_program_once(const QString &program, const QStringList &arguments)
{
    // Kept until the process ends. A std::map does not move its entries when others are added, so
    // the returned references stay valid; help_names_the_schema_it_prints() holds two of them at
    // once.
    static std::map<QStringList, run_result> runs;
    // Program and arguments make up the key, but not the environment, which is good enough because
    // run_program() sets up the same one each time. The arguments must also be in the same order:
    // the help tests share a run only because both write --lang, the language, --help.
    const QStringList key = QStringList{program} + arguments;
    auto found = runs.find(key);
    if (found == runs.end())
        found = runs.emplace(key, run_program(program, arguments)).first;
    return found->second;
}

// Every catalogue refreshed by lupdate over the sources, as copies in one
// folder: lupdate reads the sources once for all of them. Empty with why in
// `error` when lupdate failed.
QString refreshed_catalogues(QString *error)
{
    // The folder is static so that the copies last for the rows of all languages; it is removed
    // when the process ends.
    static QTemporaryDir dir;
    static QString failure;
    static bool done = false;
    if (!done) {
        // Set before the work starts, so a failed lupdate is not run again for each language: the
        // later rows report the same failure.
        done = true;
        // The folder names are relative to the source folder set below. -no-obsolete drops entries
        // whose text has left the sources, which would otherwise be counted, and -ts comes last
        // because the files to refresh follow it.
        QStringList arguments{QStringLiteral("-silent"),      QStringLiteral("-locations"),   QStringLiteral("none"),
                              QStringLiteral("-no-obsolete"), QStringLiteral("app"),          QStringLiteral("cli"),
                              QStringLiteral("device"),       QStringLiteral("system"),       QStringLiteral("ui"),
                              QStringLiteral("update"),       QStringLiteral("translations"), QStringLiteral("-ts")};
        for (const QString &name : all_languages) {
            const QString copy = dir.filePath(QStringLiteral("vyrn_") + name + QStringLiteral(".ts"));
            if (!QFile::copy(catalogue_path(name), copy))
                failure = QStringLiteral("cannot copy the catalogue of ") + name;
            // A copy takes over the permissions of its original. From a read-only source tree
            // lupdate could not write to it without this.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VYRN_SOURCE_DIR));
        lupdate.start(QStringLiteral(VYRN_LUPDATE), arguments);
        if (!lupdate.waitForFinished(120000))
            failure = QStringLiteral("lupdate did not end");
        else if (lupdate.exitCode() != 0)
            failure = QString::fromLocal8Bit(lupdate.readAllStandardError());
    }
    *error = failure;
    // A failure gives an empty path, never a folder with half-refreshed catalogues.
    return failure.isEmpty() ? dir.path() : QString();
}

// Columns on a terminal as the C library counts them (East Asian wide
// characters two), apart from the tool's own count.
int terminal_columns(const QString &line)
{
    // wcswidth() follows the LC_CTYPE locale of the process and returns -1 for a line with a
    // character that it cannot print. The help test therefore sets a UTF-8 locale first and
    // refuses negative widths.
    const std::wstring wide = line.toStdWString();
    return wcswidth(wide.c_str(), wide.size());
}

// A button's text needs room for the button's own margins.
constexpr int button_text_margin = 8;

// Copies of a message box's words, taken while the hook has the box at hand; the checks run later,
// after the window's constructor has returned.
struct shown_box {
    QString title;
    QString text;
    QString button;
};
} // namespace

// Tests of one process that share its application object. Qt Test runs the slots in the order they
// are declared, and cleanup() after every row, also after one that failed.
class test_translations : public QObject {
    Q_OBJECT

private slots:
    // Texts are measured in the typeface the program draws them in.
    void initTestCase() { QVERIFY(window_fonts::install()); }
    // Leaves every row to start with the texts as written. A test that needs a language has to
    // install it itself, even when it goes on using a window built by an earlier row.
    void cleanup() { language::remove(*qApp); }

    // The rows that run the programs come first, while this process is small:
    // each start copies its page tables, and after a window in every language
    // the help's 24 starts took 0.94 s instead of 0.57 s.
    void command_line_speaks_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString english =
            QStringLiteral("unknown command \"bogus\": name one command: info, status, flash or report (see --help)");
        // LANGUAGE is emptied as well, because a value inherited from the developer's own session
        // would count before LC_ALL.
        QTest::newRow("C") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE="} << QStringList{"bogus"} << english;
        QTest::newRow("LANGUAGE German")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << QStringList{"bogus"}
            << "unbekannter Befehl „bogus“: einen Befehl angeben: info, status, flash oder report (siehe --help)";
        // There is no Swedish catalogue, so the second entry of the list is taken, with its
        // region.
        QTest::newRow("LANGUAGE list, second has one")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=sv:pt_BR"} << QStringList{"bogus"}
            << "comando desconhecido \"bogus\": indique um comando: info, status, flash ou report (veja --help)";
        QTest::newRow("LC_ALL Japanese")
            << QStringList{"LC_ALL=ja_JP.UTF-8", "LANGUAGE="} << QStringList{"bogus"}
            << "不明なコマンド「bogus」: コマンドを 1 つ指定してください: info、status、flash、report (--help を参照)";
        // LC_ALL and LC_MESSAGES are emptied because either of them would be asked before LANG.
        QTest::newRow("LANG Traditional Chinese")
            << QStringList{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG=zh_TW.UTF-8"} << QStringList{"bogus"}
            << "未知的命令「bogus」：請指定一個命令：info、status、flash 或 report（參見 --help）";
        QTest::newRow("--lang over LANGUAGE")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << QStringList{"--lang", "pl", "bogus"}
            << "nieznane polecenie „bogus”: podaj jedno polecenie: info, status, flash lub report (zobacz --help)";
        QTest::newRow("--lang=C over LANGUAGE")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << QStringList{"--lang=C", "bogus"} << english;
        // JSON is read by programs, so its messages stay English although the environment asks for
        // German.
        QTest::newRow("--json stays as written")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << QStringList{"--json", "bogus"} << english;
    }

    void command_line_speaks()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Cut at the first equals sign: "LC_ALL=C.UTF-8" sets LC_ALL to C.UTF-8, and "LANGUAGE="
        // sets an empty value rather than removing the variable.
        for (const QString &setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(VYRN_CLI_PATH), arguments);
        QVERIFY(cli.waitForFinished(60000));
        // 64 is the code for a usage error, which the tools also list in their help. The language
        // must not change it.
        QCOMPARE(cli.exitCode(), 64);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("vyrn-update: ") + expected), qPrintable(err));
    }

    void help_fits_a_terminal_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lang");
        // The command line and the window each get a row for C and one for each language, named
        // for example "vyrn-update de".
        for (const QString &program : {QStringLiteral(VYRN_CLI_PATH), QStringLiteral(VYRN_WINDOW_PATH)}) {
            for (const QString &name : QStringList{QStringLiteral("C")} + all_languages)
                QTest::newRow(qPrintable(QFileInfo(program).fileName() + QLatin1Char(' ') + name)) << program << name;
        }
    }

    void help_fits_a_terminal()
    {
        // Wider lines break mid-word in an 80-column terminal; the window's
        // help comes without a display and opens nothing.
        QFETCH(QString, program);
        QFETCH(QString, lang);
        // Needed by terminal_columns(): in the plain C locale, wide characters would have no width
        // and every translated line would fail.
        QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
        const run_result &help = run_program_once(program, {QStringLiteral("--lang"), lang, QStringLiteral("--help")});
        QCOMPARE(help.exit_code, 0);
        QVERIFY2(help.output.isEmpty(), qPrintable(help.output));
        const QString text = QString::fromUtf8(help.standard_output);
        // Option names are not translated, so these two must be in the help of every language.
        QVERIFY(text.contains(QStringLiteral("--lang <code>")));
        QVERIFY(text.contains(QStringLiteral("--version")));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // At most 79 columns, so the last one of an 80-column terminal stays free; -1, for a
            // line that cannot be measured, fails too.
            const int width = terminal_columns(line);
            QVERIFY2(width >= 0 && width < 80, qPrintable(QStringLiteral("%1 columns: %2").arg(width).arg(line)));
        }
        // One English sentence serves as the sign of a missing translation. C and English are left
        // out because they may well contain it.
        if (lang != QLatin1String("C") && lang != QLatin1String("en"))
            QVERIFY2(!text.contains(QStringLiteral("Shows the version.")), "the help is not translated");
    }

    // The simulation's tools speak as vyrn-update does: its help's layout and
    // exit codes, its way of refusing a command line.
    void sim_tools_speak_like_the_command_line_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("vyrn-image") << QStringLiteral(VYRN_IMAGE_TOOL_PATH);
        QTest::newRow("vyrn-sim") << QStringLiteral(VYRN_SIM_TOOL_PATH);
    }

    void sim_tools_speak_like_the_command_line()
    {
        QFETCH(QString, program);
        // The tools have to call themselves by their file name, both in the usage line and in
        // front of an error.
        const QString name = QFileInfo(program).fileName();
        const run_result help = run_program(program, {QStringLiteral("--help")});
        QCOMPARE(help.exit_code, 0);
        const QString text = QString::fromUtf8(help.standard_output);
        QVERIFY2(text.startsWith(QStringLiteral("Usage: ") + name + QLatin1Char(' ')), qPrintable(text));
        // The spaces count: two, then the code padded to six characters, so that the explanations
        // of "0" and "64" start in the same column.
        for (const QString &part :
             {QStringLiteral("\n\nExit codes:\n  0     "), QStringLiteral("\n  64    usage error"),
              QStringLiteral("\n\nOptions:\n"), QStringLiteral("-h, --help")})
            QVERIFY2(text.contains(part), qPrintable(part));
        // The built-in help of QCommandLineParser can offer --help-all by itself; these tools must
        // not show it.
        QVERIFY2(!text.contains(QStringLiteral("--help-all")), qPrintable(text));
        for (const QString &line : text.split(QLatin1Char('\n')))
            QVERIFY2(terminal_columns(line) < 80, qPrintable(line));
        const run_result refused = run_program(program, {QStringLiteral("--bogus")});
        QCOMPARE(refused.exit_code, 64);
        QVERIFY2(refused.output.startsWith(name + QStringLiteral(": ")), qPrintable(refused.output));
        // The pointer to the help has to end the message, so nothing may be printed after it.
        QVERIFY2(refused.output.endsWith(QStringLiteral(" (see --help)\n")), qPrintable(refused.output));
    }

    // The help promises the schema the JSON lines carry, in every language:
    // a translation that kept an old number, or a number written into the
    // text, fails here.
    void help_names_the_schema_it_prints_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString &name : QStringList{QStringLiteral("C")} + all_languages)
            QTest::newRow(qPrintable(name)) << name;
    }

    void help_names_the_schema_it_prints()
    {
        QFETCH(QString, lang);
        // The number that the program really prints, from a JSON line, is the measure; the number
        // in the help is compared with it and not with a constant kept here.
        const run_result &version = run_program_once(QStringLiteral(VYRN_CLI_PATH), {"--json", "--version"});
        QCOMPARE(version.exit_code, 0);
        const QJsonObject line = QJsonDocument::fromJson(version.standard_output).object();
        QVERIFY2(line.contains(QStringLiteral("schema")), version.standard_output.constData());
        const run_result &help = run_program_once(QStringLiteral(VYRN_CLI_PATH), {"--lang", lang, "--help"});
        QCOMPARE(help.exit_code, 0);
        const QString text = QString::fromUtf8(help.standard_output);
        // Finds each example line in the help: "schema": 2, with or without a space, captures 2.
        QRegularExpressionMatchIterator named =
            QRegularExpression(QStringLiteral("\"schema\":\\s*(\\d+)")).globalMatch(text);
        // Without a match the loop below would check nothing and the row would pass.
        QVERIFY2(named.hasNext(), qPrintable(text));
        while (named.hasNext())
            QCOMPARE(named.next().captured(1).toInt(), line.value(QStringLiteral("schema")).toInt());
    }

    void window_options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "vyrn-updater 1.0.0.1\n"
                                 << "";
        // An image named before the option must not open the window: the version is printed and
        // the program ends.
        QTest::newRow("version after an image")
            << QStringList{"update.bin", "--version"} << 0 << "vyrn-updater 1.0.0.1\n"
            << "";
        QTest::newRow("short help in German") << QStringList{"-h", "--lang=de"} << 0 << "Aufruf: vyrn-updater"
                                              << "";
        // Not an option: a file of that name, so the window (which needs a display) starts.
        QTest::newRow("after --") << QStringList{"--", "--help"} << 1 << ""
                                  << "could not connect to display";
        // An option of Qt's own stands before the unknown one, and the usage error is expected all
        // the same.
        QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 64 << ""
                                        << "(see --help)";
    }

    void window_options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit_code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const run_result result = run_program(QStringLiteral(VYRN_WINDOW_PATH), arguments);
        // 1 stands for any failure. The window without a display may abort, which run_program()
        // reports as -1, or end with a code of Qt's choosing.
        if (exit_code == 1)
            QVERIFY(result.exit_code != 0);
        else
            QCOMPARE(result.exit_code, exit_code);
        // An empty out means that nothing at all may be printed; otherwise only the beginning is
        // compared, as the help goes on after it.
        QVERIFY2(out.isEmpty() ? result.standard_output.isEmpty()
                               : QString::fromUtf8(result.standard_output).startsWith(out),
                 result.standard_output.constData());
        QVERIFY2(result.output.contains(err), qPrintable(result.output));
    }

    void every_language_is_embedded()
    {
        // QCOMPARE on lists minds the order, and available() is expected to be sorted. A language
        // listed in the build but not embedded fails, and so does the reverse.
        QStringList expected = all_languages;
        expected.sort();
        QCOMPARE(language::available(), expected);
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        const QStringList available{"de", "en", "pt_BR", "zh_CN", "zh_TW", "fr", "ja"};
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "";
        // C or POSIX ends the search as a choice of its own: the German after it is not
        // considered.
        QTest::newRow("POSIX before German") << QStringList{"POSIX", "de"} << "";
        QTest::newRow("nothing") << QStringList() << "";
        QTest::newRow("region to language") << QStringList{"de-AT"} << "de";
        QTest::newRow("locale name") << QStringList{"de_DE.UTF-8"} << "de";
        QTest::newRow("region kept") << QStringList{"pt-BR"} << "pt_BR";
        // A region is not replaced by another: with only pt_BR there, European Portuguese gets the
        // texts as written.
        QTest::newRow("other region, no language file") << QStringList{"pt-PT"} << "";
        QTest::newRow("language alone, no language file") << QStringList{"pt"} << "";
        // sv-SE and nb have nothing, fr-CA falls back to fr, and de is never reached.
        QTest::newRow("first that exists") << QStringList{"sv-SE", "nb", "fr-CA", "de"} << "fr";
        QTest::newRow("unknown only") << QStringList{"sv", "xx-YY"} << "";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("Chinese, China") << QStringList{"zh-CN"} << "zh_CN";
        // Chinese without a region is the exception to the rule for "pt" above: it means zh_CN.
        QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese, Taiwan") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
        QTest::newRow("Chinese, Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Chinese, traditional script") << QStringList{"zh-Hant"} << "zh_TW";
        // The script decides, not the region: Hans gives zh_CN, just as Hant alone gives zh_TW.
        QTest::newRow("Chinese, simplified script in Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
        // Encoding and modifier are cut off, leaving ja_JP, and that falls back to ja.
        QTest::newRow("modifier") << QStringList{"ja_JP.eucJP@mod"} << "ja";
        QTest::newRow("garbage") << QStringList{"", "-", "x", "toolong-XX"} << "";
    }

    void choose()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // A fixed list and not the build's, so that the rows hold when a language is added.
        const QStringList available{"de", "en", "pt_BR", "zh_CN", "zh_TW", "fr", "ja"};
        QCOMPARE(language::choose(wanted, available), chosen);
    }

    void lang_option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("none") << QStringList{"prog", "update.bin"} << "" << QStringList{"prog", "update.bin"};
        QTest::newRow("separate") << QStringList{"prog", "--lang", "de", "update.bin"} << "de"
                                  << QStringList{"prog", "update.bin"};
        QTest::newRow("joined") << QStringList{"prog", "update.bin", "--lang=pt_BR"} << "pt_BR"
                                << QStringList{"prog", "update.bin"};
        // Both options leave the list although only the last one counts.
        QTest::newRow("last wins") << QStringList{"prog", "--lang=de", "--lang", "ja"} << "ja" << QStringList{"prog"};
        // An option without its value is not taken out, so it is still there for whoever reads the
        // arguments next.
        QTest::newRow("no value") << QStringList{"prog", "--lang"} << "" << QStringList{"prog", "--lang"};
        QTest::newRow("after --") << QStringList{"prog", "--", "--lang=de"} << ""
                                  << QStringList{"prog", "--", "--lang=de"};
        // The first entry is the program's name and is never read as an option.
        QTest::newRow("program name untouched") << QStringList{"--lang=de"} << "" << QStringList{"--lang=de"};
    }

    void lang_option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        QFETCH(QStringList, rest);
        // option_value() has to come first: it only looks, while take_option() also removes the
        // option from the list.
        QCOMPARE(language::option_value(arguments), value);
        QCOMPARE(language::take_option(arguments), value);
        QCOMPARE(arguments, rest);
    }

    void catalogue_complete_and_built_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : all_languages)
            QTest::newRow(qPrintable(name)) << name;
    }

    void catalogue_complete_and_built()
    {
        // An unfinished or empty entry would show the English text, or
        // nothing, in the middle of a translated window.
        QFETCH(QString, name);
        QString error;
        // Read from the source tree, to be compared below with the catalogue that was built into
        // the program.
        const QVector<catalogue_entry> entries =
            read_catalogue(QStringLiteral(VYRN_TRANSLATIONS_DIR "/vyrn_") + name + QStringLiteral(".ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty catalogue would pass the loop below without a single check.
        QVERIFY(!entries.isEmpty());

        QTranslator translator;
        // load() adds the .qm ending by itself.
        QVERIFY2(translator.load(QStringLiteral(":/translations/vyrn_") + name), "no .qm built");
        for (const catalogue_entry &entry : entries) {
            const QString where = QStringLiteral("%1: [%2] \"%3\"").arg(name, entry.context, entry.source);
            QVERIFY2(entry.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + entry.type));
            QVERIFY2(!entry.translation.isEmpty(), qPrintable(where + QStringLiteral(" has no translation")));
            // The embedded .qm is the one built from this very .ts.
            QCOMPARE(translator.translate(entry.context.toUtf8().constData(), entry.source.toUtf8().constData()),
                     entry.translation);
        }
    }

    void english_is_plain_english_data()
    {
        // The rows check one text each in English and as written; the test also goes through the
        // whole English catalogue every time.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("success") << "status"
                                 << "Update Success。。。"
                                 << "Update successful.";
        QTest::newRow("running") << "status"
                                 << "Updating。。。"
                                 << "Updating...";
        // The placeholder must come through the translation, as the file's name is put in
        // afterwards.
        QTest::newRow("no file") << "status"
                                 << "Not find %1!"
                                 << "%1 not found.";
        QTest::newRow("no library") << "status"
                                    << "Device library not found!"
                                    << "The device library was not found.";
        QTest::newRow("no Upgrade button")
            << "reason"
            << "Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one "
               "may be while updating"
            << "More than one mouse is plugged in: %1 mice are connected, and only one may be while updating";
    }

    void english_is_plain_english()
    {
        // The texts as written keep the original's wording for the C locale;
        // English readers get plain English, in ASCII, for every text.
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        // An empty option leaves the choice to the system's list, here en_US, which falls back to
        // en.
        QCOMPARE(language::install(*qApp, QString(), {QStringLiteral("en_US.UTF-8")}), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
        // Installing C takes the English translation out again, so the same lookup now returns its
        // own source text.
        language::install(*qApp, QStringLiteral("C"));
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), source);
        QString error;
        for (const catalogue_entry &entry : read_catalogue(catalogue_path(QStringLiteral("en")), &error)) {
            for (const QChar c : entry.translation)
                QVERIFY2(c.unicode() < 0x80,
                         qPrintable(QStringLiteral("[%1] %2").arg(entry.context, entry.translation)));
        }
        // Checked after the loop because an unreadable catalogue has no entries and would have
        // passed it.
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void window_speaks_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("lang_option");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("update_text");
        QTest::addColumn<QString>("box_title");
        QTest::addColumn<QString>("box_button");

        // The missing-library box is written in Chinese: only a Chinese
        // language (and the C locale) shows it as written.
        const QString zh_title = QStringLiteral("错误");
        const QString zh_button = QStringLiteral("确 定");
        QTest::newRow("C") << QStringList{"C"} << ""
                           << ""
                           << "UPDATE" << zh_title << zh_button;
        QTest::newRow("English") << QStringList{"en-GB", "en"} << ""
                                 << "en"
                                 << "UPDATE"
                                 << "Error"
                                 << "OK";
        QTest::newRow("German from Austria") << QStringList{"de-AT"} << ""
                                             << "de"
                                             << "UPDATE"
                                             << "Fehler"
                                             << "OK";
        QTest::newRow("Brazilian") << QStringList{"pt-BR"} << ""
                                   << "pt_BR"
                                   << "ATUALIZAR"
                                   << "Erro"
                                   << "OK";
        QTest::newRow("Korean after an unknown") << QStringList{"sv", "ko-KR"} << ""
                                                 << "ko"
                                                 << "업데이트"
                                                 << "오류"
                                                 << "확인";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << ""
                                            << "zh_CN"
                                            << "更新" << zh_title << zh_button;
        QTest::newRow("Traditional Chinese") << QStringList{"zh-TW"} << ""
                                             << "zh_TW"
                                             << "更新" << zh_title << zh_button;
        // The option is asked before the system's languages.
        QTest::newRow("--lang over the system") << QStringList{"de"} << "ru"
                                                << "ru"
                                                << "ОБНОВИТЬ"
                                                << "Ошибка"
                                                << "ОК";
        QTest::newRow("--lang C over the system") << QStringList{"ja"} << "C"
                                                  << ""
                                                  << "UPDATE" << zh_title << zh_button;
        // An unknown code does not fall back to the system's Japanese: nothing is installed and
        // the texts appear as written.
        QTest::newRow("--lang unknown") << QStringList{"ja"} << "xx"
                                        << ""
                                        << "UPDATE" << zh_title << zh_button;
    }

    void window_speaks()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, lang_option);
        QFETCH(QString, chosen);
        QFETCH(QString, update_text);
        QFETCH(QString, box_title);
        QFETCH(QString, box_button);

        // Comes before the window is built, because the box opens and the labels get their texts
        // in the constructor.
        QCOMPARE(language::install(*qApp, lang_option, system), chosen);
        shown_box box;
        // The hook stands in for the person at the box and answers OK, so the test does not hang
        // on a modal dialog. It keeps a reference to the local box and is therefore taken out
        // again as soon as the window exists.
        modal::set_test_hook([&box](QMessageBox &b) {
            box.title = b.windowTitle();
            box.text = b.text();
            // A box without an OK button leaves the text empty, which fails the comparison instead
            // of crashing.
            box.button = b.button(QMessageBox::Ok) ? b.button(QMessageBox::Ok)->text() : QString();
            return int(QMessageBox::Ok);
        });
        // Run from a folder without the device library: the box comes.
        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        modal::set_test_hook(nullptr);
        QCOMPARE(child<QPushButton>(window, "pb_update")->text(), update_text);
        QCOMPARE(box.title, box_title);
        QCOMPARE(box.button, box_button);
        // In every language the box has to name the library, which is what the user must look for.
        QVERIFY2(box.text.contains(QStringLiteral("libdc")), qPrintable(box.text));
    }

    void outcome_speaks_the_language_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("image_problem");
        QTest::addColumn<QString>("image_next_step");
        QTest::addColumn<QString>("cli_reason");
        QTest::addColumn<QString>("cli_next_step");
        // A 100-byte file chosen in the window; the command line with no mouse.
        QTest::newRow("C") << "C" << english_image_problem << english_image_next_step
                           << "Reason: " + english_no_mouse_reason << "Next step: " + english_no_mouse_next_step;
        // The translations carry the same facts as the English texts: 100 and 66125 bytes, and the
        // two library calls with the values 0 and 1. The columns for the command line also include
        // its translated "Reason:" and "Next step:" labels.
        QTest::newRow("German")
            << "de"
            << "Datei zu kurz: 100 Bytes, mindestens 66125"
            << "Ein update.bin für die VYRN 303 wählen."
            << "Grund: Gerät ist nicht angeschlossen! Keine Maus gelistet (dcDevices gab 0 zurück) und "
               "kein Bootloader hat geantwortet (dcDeviceExist gab 1 zurück)"
            << "Nächster Schritt: Maus anschließen und erneut aktualisieren.";
        QTest::newRow("Japanese") << "ja"
                                  << "イメージが短すぎます: 100 バイト (最低 66125)"
                                  << "VYRN 303 用の update.bin を選んでください。"
                                  << "理由: デバイスが接続されていません！ マウスが一覧になく (dcDevices の戻り値 0)、"
                                     "ブートローダーも応答しませんでした (dcDeviceExist の戻り値 1)"
                                  << "次の手順: マウスを接続して、もう一度更新してください。";
        QTest::newRow("Traditional Chinese") << "zh_TW"
                                             << "映像檔太短：100 位元組，至少需要 66125"
                                             << "請選擇為 VYRN 303 製作的 update.bin。"
                                             << "原因：裝置未連接！ 未列出任何滑鼠（dcDevices 傳回 0），"
                                                "也沒有開機載入程式回應（dcDeviceExist 傳回 1）"
                                             << "下一步：請插入滑鼠，然後再次更新。";
        QTest::newRow("Polish")
            << "pl"
            << "Obraz za krótki: 100 bajtów, co najmniej 66125"
            << "Wybierz update.bin przeznaczony dla VYRN 303."
            << "Przyczyna: Urządzenie nie jest podłączone! Nie wykryto żadnej myszy (dcDevices zwróciła 0) "
               "i żaden program rozruchowy nie odpowiedział (dcDeviceExist zwróciła 1)"
            << "Następny krok: Podłącz mysz i zaktualizuj ponownie.";
    }

    void outcome_speaks_the_language()
    {
        // What went wrong and what to do next reach people in their
        // language; the outcome as written, the log and --json stay English.
        QFETCH(QString, lang);
        QFETCH(QString, image_problem);
        QFETCH(QString, image_next_step);
        QFETCH(QString, cli_reason);
        QFETCH(QString, cli_next_step);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // The window: a chosen file that is too short, then UPDATE.
        language::install(*qApp, lang);
        const QString short_image = dir.filePath(QStringLiteral("short.bin"));
        {
            QFile file(short_image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 100 zero bytes are below the least length of 66125, so the file is refused for its
            // length.
            file.write(QByteArray(100, '\0'));
        }
        // Only gets past the box about the missing library; what the box says is checked in
        // window_speaks().
        modal::set_test_hook([](QMessageBox &) { return int(QMessageBox::Ok); });
        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        modal::set_test_hook(nullptr);
        auto *status = child<QLabel>(window, "lb_progress");
        auto *next_step = child<QLabel>(window, "lb_next_step");
        window.open_image(short_image);
        QCOMPARE(status->text(), image_problem);
        QCOMPARE(next_step->text(), image_next_step);
        // The refused file is tried all the same, so that the run itself refuses it and produces
        // an outcome and a log. This window has no device library, yet the outcome is
        // image_refused: the image is judged first.
        child<QPushButton>(window, "pb_update")->click();
        const update_outcome &outcome = window.session()->last_outcome();
        QCOMPARE(outcome.kind, outcome_kind::image_refused);
        QCOMPARE(status->toolTip(), image_problem);
        QCOMPARE(next_step->text(), image_next_step);
        // written() gives the text before translation, while the labels above show the same
        // message in the chosen language.
        QCOMPARE(outcome.reason.written(), english_image_problem);
        QCOMPARE(outcome.next_step.written(), english_image_next_step);
        const QString window_log = read_file(window.session()->last_log_file());
        QVERIFY2(window_log.contains(QStringLiteral("reason: ") + english_image_problem), qPrintable(window_log));
        QVERIFY2(window_log.contains(QStringLiteral("next step: ") + english_image_next_step), qPrintable(window_log));

        // The command line: no mouse plugged in.
        const QString log_file = dir.filePath(QStringLiteral("cli.log"));
        // With --yes no question is asked, so the run cannot wait for an answer that nobody gives.
        const run_result human = run_cli({"--lang", lang, "flash", "--yes", "--log", log_file});
        // 69 is the code of a flash that found no mouse, the same for people and for --json.
        QCOMPARE(human.exit_code, 69);
        // The line break is part of the search, so nothing may follow the reason on its line.
        QVERIFY2(human.output.contains(cli_reason + QLatin1Char('\n')), qPrintable(human.output));
        QVERIFY2(human.output.contains(cli_next_step + QLatin1Char('\n')), qPrintable(human.output));
        const QString cli_log = read_file(log_file);
        QVERIFY2(cli_log.contains(QStringLiteral("reason: ") + english_no_mouse_reason), qPrintable(cli_log));
        QVERIFY2(cli_log.contains(QStringLiteral("next step: ") + english_no_mouse_next_step), qPrintable(cli_log));

        const run_result json = run_cli({"--lang", lang, "--json", "flash", "--yes"});
        QCOMPARE(json.exit_code, 69);
        // The output is one JSON object per line and the outcome comes last. Without trimmed(),
        // the final line break would make the last piece of split() empty.
        const QJsonObject last = QJsonDocument::fromJson(json.standard_output.trimmed().split('\n').last()).object();
        QCOMPARE(last.value(QStringLiteral("event")).toString(), QStringLiteral("outcome"));
        QCOMPARE(last.value(QStringLiteral("reason")).toString(), english_no_mouse_reason);
        QCOMPARE(last.value(QStringLiteral("next_step")).toString(), english_no_mouse_next_step);
    }

    void every_source_text_translated_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : all_languages)
            QTest::newRow(qPrintable(name)) << name;
    }

    void every_source_text_translated()
    {
        // lupdate over the sources, into a copy: a text added to the code
        // since the catalogue was last translated comes out unfinished.
        QFETCH(QString, name);
        QString error;
        // The first row does the work for all languages; later rows get the same folder back.
        const QString folder = refreshed_catalogues(&error);
        QVERIFY2(!folder.isEmpty(), qPrintable(error));
        const QString copy = folder + QStringLiteral("/vyrn_") + name + QStringLiteral(".ts");
        QStringList untranslated;
        // The error is empty at this point, since refreshed_catalogues() has just set it, so a
        // text found in it below comes from reading the copy.
        for (const catalogue_entry &entry : read_catalogue(copy, &error)) {
            // All missing texts are gathered before the check, so one run names everything a
            // translator has to add.
            if (!entry.type.isEmpty() || entry.translation.isEmpty())
                untranslated << QStringLiteral("[%1] \"%2\"").arg(entry.context, entry.source);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(name + QStringLiteral(" lacks: ") + untranslated.join(QStringLiteral("; "))));
    }

    void texts_fit_their_widgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("arguments");
        // The width in pixels that the text may take; 0 means the full width of the widget.
        QTest::addColumn<int>("room");
        // The status line at rest, with typical values; it is cut beyond 480 px.
        const QString library_folder = QStringLiteral("/usr/lib/vyrn-updater");
        // Source texts with the values for their placeholders, because a translation can only be
        // judged at the length it has on screen.
        const QVector<QPair<const char *, QStringList>> at_rest{
            {"Plug in the mouse", {}},
            {"%1 mice are plugged in: unplug all but one", {QStringLiteral("2")}},
            {"The mouse is waiting in its bootloader: press UPDATE to repair it", {}},
            {"The device library in %1 cannot be used", {library_folder}},
            {"Put the vendor's device library into %1", {library_folder}},
            {"Mouse connected; it did not say what it holds", {}},
            {"Mouse connected; its firmware is not known to this computer", {}},
            {"The mouse already holds this file (firmware %1)", {QStringLiteral("1.05")}},
            {"Mouse: firmware %1 (written here). This file: %2 — press UPDATE",
             {QStringLiteral("1.05"), QStringLiteral("1.06")}},
        };
        constexpr int at_rest_room = 480;
        // A chosen file that is refused is said on the status line too.
        const QVector<QPair<const char *, QStringList>> image_problems{
            {"The image is too short: %1 bytes, at least %2", {QStringLiteral("66124"), QStringLiteral("66125")}},
            {"The image is too long: %1 bytes, at most %2", {QStringLiteral("167170"), QStringLiteral("67170")}},
            {"The image is for another product: code %1, this mouse takes %2",
             {QStringLiteral("4119"), QStringLiteral("4118")}},
            {"The image is damaged: its reserved word is 0x%1, not 0", {QStringLiteral("0000abcd")}},
            {"The image's ROM length %1 is out of range 1..%2",
             {QStringLiteral("4294967295"), QStringLiteral("65819")}},
        };
        // The empty name stands for C, which all_languages leaves out, and it gives the widths of
        // the texts as written. The language is the outermost loop, so rows of one language follow
        // each other and can share a window.
        for (const QString &name : QStringList{QString()} + all_languages) {
            const QString code = name.isEmpty() ? QStringLiteral("C") : name;
            for (const auto &text : image_problems)
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + QLatin1String(text.first)))
                    << name << "lb_progress"
                    << "image" << QString::fromUtf8(text.first) << text.second << at_rest_room;
            // The small line under UPDATE: what to do next, and why the
            // window does not close.
            for (const QString &source : sources_of(QStringLiteral("next_step")))
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + source))
                    << name << "lb_next_step"
                    << "next_step" << source
                    << (source.contains(QLatin1String("%1")) ? QStringList{QStringLiteral("libdc.so")} : QStringList())
                    << 0;
            const QString refused_close =
                QStringLiteral("The mouse is being written: the window closes only after the update.");
            QTest::newRow(qPrintable(code + QStringLiteral(": ") + refused_close))
                << name << "lb_next_step"
                << "tools" << refused_close << QStringList() << 0;
            // Looked up under "progress", unlike the refusal above, which belongs to "tools". With
            // the wrong context translate() would return the English text and the row would
            // measure that.
            const QString keep_plugged_in = QStringLiteral("Keep the mouse plugged in until the update has finished.");
            QTest::newRow(qPrintable(code + QStringLiteral(": ") + keep_plugged_in))
                << name << "lb_next_step"
                << "progress" << keep_plugged_in << QStringList() << 0;
            for (const QString &hint :
                 {QStringLiteral("Simulated mouse library, not a real mouse"),
                  QStringLiteral("The mouse now holds this file. UPDATE writes the same file again."),
                  QStringLiteral("Put update.bin beside the program, or drop an image file on the window."),
                  QStringLiteral("Check the file's name, or drop another image file on the window."),
                  QStringLiteral("Drop a readable image file on the window.")})
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + hint)) << name << "lb_next_step"
                                                                              << "tools" << hint << QStringList() << 0;
            // Taken from the catalogue, so a new status text gets its rows without a change here.
            for (const QString &source : sources_of(QStringLiteral("status")))
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + source))
                    << name << "lb_progress"
                    << "status" << source << QStringList() << 0;
            for (const auto &text : at_rest)
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + QLatin1String(text.first)))
                    << name << "lb_progress"
                    << "tools" << QString::fromUtf8(text.first) << text.second << at_rest_room;
            // Only two texts of the form are measured, each in its own widget. The caption is
            // recognised by the word SOFTWARE and gets a short row name in place of its long text.
            for (const QString &source : sources_of(QStringLiteral("toolsClass"))) {
                if (source == QLatin1String("UPDATE"))
                    QTest::newRow(qPrintable(code + QStringLiteral(": UPDATE")))
                        << name << "pb_update"
                        << "toolsClass" << source << QStringList() << 0;
                else if (source.contains(QLatin1String("SOFTWARE")))
                    QTest::newRow(qPrintable(code + QStringLiteral(": caption")))
                        << name << "updateSoftText"
                        << "toolsClass" << source << QStringList() << 0;
            }
        }
    }

    void texts_fit_their_widgets()
    {
        // A cut status or button text hides what the tool is doing.
        QFETCH(QString, name);
        QFETCH(QString, widget);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QStringList, arguments);
        QFETCH(int, room);
        // cleanup() takes the translation out after every row.
        language::install(*qApp, name.isEmpty() ? QStringLiteral("C") : name);
        // A window is built only when the language changes, not for every row. The test for a
        // missing window matters for the first rows: fit_language starts empty, which is also the
        // name used for C.
        if (!fit_window || fit_language != name) {
            // The old window goes first, so there are never two of them at once.
            fit_window.reset();
            modal::set_test_hook([](QMessageBox &) { return int(QMessageBox::Ok); });
            fit_window = std::make_unique<tools>(nullptr, QStringLiteral("/nonexistent/update.bin"));
            modal::set_test_hook(nullptr);
            fit_language = name;
        }
        auto *target = fit_window->findChild<QWidget *>(widget);
        QVERIFY(target);
        // The window is never shown here, and fonts from a style sheet are applied only on
        // polishing. Without this the text could be measured in the wrong font.
        target->ensurePolished();
        QString text = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
        // Each arg() fills the lowest placeholder left: "%1 bytes, at least %2" becomes "66124
        // bytes, at least %2" and then "66124 bytes, at least 66125".
        for (const QString &argument : arguments)
            text = text.arg(argument);
        int needed = 0;
        // A limit wider than the widget would be of no use, so the smaller of the two counts.
        if (room == 0 || room > target->contentsRect().width())
            room = target->contentsRect().width();
        // Tags must not be measured as letters, so rich text is laid out as a document. Its margin
        // is set to 0 because the default one would be added to the width.
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setDefaultFont(target->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            needed = int(std::ceil(document.idealWidth()));
        } else {
            needed = target->fontMetrics().horizontalAdvance(text);
        }
        // 8 px are taken off on each side, so a button 100 px wide leaves 84 for its text.
        if (qobject_cast<QPushButton *>(target))
            room -= 2 * button_text_margin;
        QVERIFY2(
            needed <= room,
            qPrintable(
                QStringLiteral("%1: \"%2\" needs %3 px, %4 has %5").arg(name, text).arg(needed).arg(widget).arg(room)));
        // And the label as set: one line, as high as its font.
        if (auto *label = qobject_cast<QLabel *>(target); label && !Qt::mightBeRichText(text))
            QVERIFY(label->fontMetrics().height() <= label->height());
    }

    // Runs once, after the last test, and drops the window that texts_fit_their_widgets() kept.
    void cleanupTestCase() { fit_window.reset(); }

    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("wrapped");
        // "Updates the firmware" has exactly 20 characters and stays on one line, so the width
        // itself is allowed. "of the mouse from" has 17, and " the" would make it 21.
        QTest::newRow("words, the translator's breaks joined")
            << "Updates the firmware\nof the mouse from the command line." << 20
            << "Updates the firmware\nof the mouse from\nthe command line.";
        // The description starts at column 10, and its continuation lines are indented that far. "
        // info    Shows the image" takes 25 of 26 columns, so "and" moves down and joins the words
        // of the next line.
        QTest::newRow("items hang under their description")
            << "Commands:\n  info    Shows the image and\n          the mouse.\n  status  One report." << 26
            << "Commands:\n  info    Shows the image\n          and the mouse.\n  status  One report.";
        // The path is cut into pieces of 12, then 12, then "update.bin" with 10, where " now" no
        // longer fits.
        QTest::newRow("a word wider than the line is cut")
            << "see /usr/share/vyrn-updater/update.bin now" << 12 << "see\n/usr/share/v\nyrn-updater/\nupdate.bin\nnow";
        // Six characters fill the 12 columns. The third line stops at five, because a sixth would
        // leave the full stop alone at the start of the next line.
        QTest::newRow("Japanese between characters, two columns each")
            << QStringLiteral("マウスを接続して更新を押してください。") << 12
            << QStringLiteral("マウスを接続\nして更新を押\nしてくださ\nい。");
        // Five characters would fit, but the full stop would then open the second line, so the
        // character before it moves down as well.
        QTest::newRow("no line starts with a closing mark")
            << QStringLiteral("鼠标的固件。插上鼠标") << 10 << QStringLiteral("鼠标的固\n件。插上鼠\n标");
        // The first two words take 17 columns and the third would make 28. Korean is broken
        // between words, although its characters are two columns wide as well.
        QTest::newRow("Korean at its spaces only") << QStringLiteral("마우스를 연결하고 업데이트를 누르십시오.") << 20
                                                   << QStringLiteral("마우스를 연결하고\n업데이트를\n누르십시오.");
        // A line break between Chinese characters vanishes; a space in its place would show as a
        // gap in the sentence.
        QTest::newRow("Chinese lines joined without a space")
            << QStringLiteral("先在程序旁查找\n再在数据文件夹中查找") << 40
            << QStringLiteral("先在程序旁查找再在数据文件夹中查找");
        QTest::newRow("paragraphs kept") << "One.\n\nTwo." << 79 << "One.\n\nTwo.";
    }

    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, wrapped);
        QCOMPARE(help_text::wrap(text, width), wrapped);
    }

    void at_rest_every_problem_is_named()
    {
        // Beside a program without its device library or update.bin (this
        // test's folder): both are named at once. The missing image keeps
        // the status line, the library is named under UPDATE, and the
        // tooltip gives both, the library first, with every place
        // update.bin was looked for.
        language::install(*qApp, QStringLiteral("C"));
        modal::set_test_hook([](QMessageBox &) { return int(QMessageBox::Ok); });
        // No path is given, so the window looks for update.bin in its usual places, and the
        // tooltip has to list them.
        tools window(nullptr, QString());
        modal::set_test_hook(nullptr);
        auto *status = child<QLabel>(window, "lb_progress");
        auto *next = child<QLabel>(window, "lb_next_step");
        window.show();
        // isVisible() on the hint label is true only once its window is shown too.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asks for the look at the mouse directly, so that the test need not wait for one to come.
        window.session()->inspect_mouse();
        QCOMPARE(status->text(), QStringLiteral("Not find update.bin!"));
        QVERIFY(next->isVisible());
        QVERIFY2(next->text().startsWith(QStringLiteral("Also: Put the vendor's device library into ")),
                 qPrintable(next->text()));
        const QStringList tooltip = status->toolTip().split(QLatin1Char('\n'));
        // One line for each problem; the split also makes sure that neither of them contains a
        // line break.
        QCOMPARE(tooltip.size(), 2);
        QVERIFY2(tooltip[0].contains(QStringLiteral("libdc")), qPrintable(tooltip[0]));
        // The folder of the program must be named first. The comma searched for after its path
        // shows that at least one more place follows.
        QVERIFY2(tooltip[1].startsWith(QStringLiteral("Not find update.bin! No file at ")), qPrintable(tooltip[1]));
        // The first of them, beside the program, then the data folders.
        QVERIFY2(tooltip[1].contains(QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin, ")),
                 qPrintable(tooltip[1]));
    }

    void long_tooltip_wraps_within_the_screen()
    {
        // The reason after a failure can be long; its tooltip must stay on
        // the screen, wherever the pointer is.
        modal::set_test_hook([](QMessageBox &) { return int(QMessageBox::Ok); });
        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        modal::set_test_hook(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *status = child<QLabel>(window, "lb_progress");
        QString reason = QStringLiteral("Device is not connected! No mouse was listed (dcDevices returned 0, "
                                        "0 devices) and no bootloader answered (dcDeviceExist returned 3)");
        // Three times the text, so that it is certain to need several lines.
        reason = reason + QLatin1Char(' ') + reason + QLatin1Char(' ') + reason;
        status->setToolTip(reason);
        // The property keeps the plain text: the wrapping is done when the tooltip is shown, so
        // code that reads toolTip() back gets what it set.
        QCOMPARE(status->toolTip(), reason);
        const QRect screen = window.screen()->geometry();
        // One point near the left edge and one 5 px from the right, where an unwrapped or
        // unshifted tip would run off the screen.
        for (const QPoint at : {QPoint(10, 10), QPoint(screen.width() - 5, 10)}) {
            // Sent directly, so neither a real pointer nor the usual delay before a tooltip is
            // needed.
            QHelpEvent help(QEvent::ToolTip, status->mapFromGlobal(at), at);
            QApplication::sendEvent(status, &help);
            QWidget *tip = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                // QTipLabel is a class inside Qt without a public header, so the tip can only be
                // found by its class name among the top-level widgets.
                if (top->inherits("QTipLabel") && top->isVisible())
                    tip = top;
            }
            QVERIFY(tip);
            QVERIFY2(screen.contains(tip->frameGeometry()), qPrintable(QStringLiteral("tip at %1,%2 %3x%4")
                                                                           .arg(tip->x())
                                                                           .arg(tip->y())
                                                                           .arg(tip->width())
                                                                           .arg(tip->height())));
            // More than two lines high; one long line on a very wide screen would pass the check
            // above.
            QVERIFY2(tip->height() > 2 * tip->fontMetrics().height(), "the long text is not wrapped");
            // The tip is dismissed so that the next point gets one of its own.
            QToolTip::hideText();
        }
    }

    void shown_tooltip_text_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("shown");
        const QString stamp = QStringLiteral("Stamp: identity none, version none");
        const QString firmware = QStringLiteral("Firmware not known to this computer: it was written elsewhere");
        const QString missing = QStringLiteral("Not find update.bin! No file at /usr/share/vyrn-updater/update.bin");
        QTest::newRow("short, as it is") << "Finished"
                                         << "Finished";
        QTest::newRow("short lines, as they are") << "One\nTwo"
                                                  << "One\nTwo";
        // Rich text wraps by itself and must not be escaped, however long it is.
        QTest::newRow("rich text, as it is") << "<b>x</b> " + firmware << "<b>x</b> " + firmware;
        // Putting a long text into a paragraph makes Qt treat it as rich text and wrap it, so its
        // own &, < and > have to be escaped.
        QTest::newRow("long, escaped") << firmware + " a & b <c>"
                                       << "<p>" + firmware + " a &amp; b &lt;c&gt;</p>";
        QTest::newRow("two lines keep their break")
            << stamp + "\n" + firmware << "<p>" + stamp + "<br>" + firmware + "</p>";
        // The order matters: if line breaks became tags before the escaping, those tags would be
        // escaped too and show up as letters. A <br> in the text itself has to stay readable.
        QTest::newRow("escaped before the breaks") << missing + "\n<br>&"
                                                   << "<p>" + missing + "<br>&lt;br&gt;&amp;</p>";
    }

    void shown_tooltip_text()
    {
        QFETCH(QString, tooltip);
        QFETCH(QString, shown);
        QCOMPARE(wrapped_tooltips::shown_text(tooltip), shown);
    }

private:
    // Kept from row to row by texts_fit_their_widgets() and valid only for the language in
    // fit_language; the two must be changed together.
    std::unique_ptr<tools> fit_window;
    QString fit_language;
};

// QTEST_MAIN makes the QApplication that qApp stands for in all the tests. The .moc is included
// because the class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(test_translations)
#include "test_translations.moc"
