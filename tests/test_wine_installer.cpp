// The Windows installer under Wine, as a user or a script runs it: silent
// install, the installed programs run, silent uninstall leaves nothing of
// its own and keeps what it did not put there (the vendor's libdc.dll, set
// aside while the simulation is installed); the library it is pointed at is
// checked before anything changes; a running window or command line stops
// install and uninstall with a reason and a code of their own; what it
// installs is stripped and signed.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "wine_tree.h"

namespace {
const QString windows_build = QStringLiteral(VYRN_WINDOWS_TREE);
const QString wine_prefix = QStringLiteral(VYRN_WINE_PREFIX);
const QString stand_ins = QStringLiteral(VYRN_STAND_INS);
// Qt's display-less platform, which the window takes here (Wine has no
// display in these tests): the tests put it beside an installed window.
const QString offscreen_plugin = QStringLiteral("platforms/qoffscreen.dll");
const QString setup_name = QStringLiteral("vyrn-updater-%1-setup.exe").arg(QStringLiteral(VYRN_VERSION));
const QString shortcut_name = QStringLiteral("VYRN 303 Firmware Updater.lnk");
const QString uninstall_key =
    QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vyrn-updater");
const QByteArray vendor_library = "the vendor's own libdc.dll\n";
constexpr int run_ms = 120000;
constexpr int uninstall_ms = 60000;
// The programs start under Wine in a few seconds; a loaded machine takes longer.
constexpr int program_up_ms = 90000;
// The installer's own exit codes (docs/windows.md).
constexpr int page_ms = 2000;
constexpr int display_tool_ms = 10000;
constexpr int exit_running = 3;
constexpr int exit_file = 4;
constexpr int exit_library = 5;

// The stand-ins of the tree's bitness, and of the other.
const QString own_arch = windows_bits == 32 ? QStringLiteral("i686") : QStringLiteral("x86_64");
const QString other_arch = windows_bits == 32 ? QStringLiteral("x86_64") : QStringLiteral("i686");

QString windows_path(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QProcessEnvironment wine_environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.remove(QStringLiteral("DISPLAY"));
    // The programs take the machine-wide guard, the one the installer looks for.
    environment.remove(QStringLiteral("VYRN_INSTANCE_NAME"));
    return environment;
}

struct wine_run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

wine_run wine_once(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(wine_environment());
    process.start(QStringLiteral("wine"), arguments);
    process.closeWriteChannel();
    wine_run run;
    if (!process.waitForFinished(run_ms)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

wine_run wine(const QStringList &arguments)
{
    wine_run run;
    for (int attempt = 0; attempt < wine_start_attempts; ++attempt) {
        run = wine_once(arguments);
        if (!wine_start_failed(run.out + run.err))
            break;
    }
    return run;
}

wine_run setup(const QString &folder, const QStringList &options = {})
{
    // /D= comes last and unquoted, as NSIS wants it.
    return wine(QStringList{windows_build + QLatin1Char('/') + setup_name, QStringLiteral("/S")} + options
                + QStringList{QStringLiteral("/D=") + windows_path(folder)});
}

// The uninstaller run from a copy outside the folder, told where the folder
// is: so it runs to its end before this returns, with its exit code.
wine_run uninstall_waiting(const QString &folder, const QString &scratch, const QStringList &options = {})
{
    const QString copy = scratch + QStringLiteral("/uninstall-copy.exe");
    QFile::remove(copy);
    if (!QFile::copy(folder + QStringLiteral("/uninstall.exe"), copy))
        return {};
    return wine(QStringList{copy, QStringLiteral("/S")} + options
                + QStringList{QStringLiteral("_?=") + windows_path(folder)});
}

// The Start-menu shortcut, wherever the prefix keeps the user's folder.
bool shortcut_exists()
{
    // Searches all of users, because the user's name and the menu's place below it depend on the
    // prefix. One match is enough.
    QDirIterator it(wine_prefix + QStringLiteral("/drive_c/users"), {shortcut_name}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

// Asked in the 64-bit view, the one Apps & features reads on 64-bit Windows:
// the 32-bit installer's entry must be there too (not only in a 32-bit view).
wine_run uninstall_entry(const QString &value = {})
{
    QStringList query{QStringLiteral("reg"), QStringLiteral("query"), uninstall_key, QStringLiteral("/reg:64")};
    if (!value.isEmpty())
        query << QStringLiteral("/v") << value;
    return wine(query);
}

bool uninstall_entry_exists()
{
    return uninstall_entry().code == 0;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which never equals vendor_library.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList files_under(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

qint64 bytes_under(const QString &folder, const QStringList &files)
{
    qint64 total = 0;
    for (const QString &file : files)
        total += QFileInfo(folder + QLatin1Char('/') + file).size();
    return total;
}

// The user's folder of logs and records in the prefix.
QString data_folder()
{
    QDirIterator it(wine_prefix + QStringLiteral("/drive_c/users"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString local = it.next() + QStringLiteral("/AppData/Local");
        if (QFileInfo(local).isDir() && it.fileName().compare(QStringLiteral("Public"), Qt::CaseInsensitive) != 0)
            return local + QStringLiteral("/vyrn-updater");
    }
    return {};
}

// Whether a program holds the one-copy guard of that name (Qt's name for
// the shared memory: the key's letters, then its SHA-1).
bool guard_held(const QString &key)
{
    const QString object =
        QStringLiteral("qipc_sharedmemory_") + QString(key).remove(QRegularExpression("[^A-Za-z]"))
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    return wine({stand_ins + QLatin1Char('/') + own_arch + QStringLiteral("/wine_guard_held.exe"), object}).code == 0;
}

// Ends every Windows process of the prefix.
bool stop_wine()
{
    QProcess stop;
    stop.setProcessEnvironment(wine_environment());
    stop.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    if (!stop.waitForFinished(run_ms))
        return false;
    QProcess wait;
    wait.setProcessEnvironment(wine_environment());
    wait.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
    return wait.waitForFinished(run_ms);
}

bool add_offscreen_platform(const QString &folder)
{
    return QFile::copy(windows_build + QStringLiteral("/bin/") + offscreen_plugin,
                       folder + QLatin1Char('/') + offscreen_plugin);
}

QByteArray run_tool(const QStringList &arguments)
{
    QProcess process;
    process.start(arguments.first(), arguments.mid(1));
    if (!process.waitForFinished(run_ms) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput() + process.readAllStandardError() + "\nexit "
           + QByteArray::number(process.exitCode());
}
} // namespace

class test_wine_installer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QProcess xvfb;
    QString display;

    QByteArray on_display(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(environment);
        process.start(arguments.first(), arguments.mid(1));
        // xdotool now and then never returns from a search while Wine maps
        // and unmaps its windows: asked again instead.
        if (!process.waitForFinished(display_tool_ms)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
    }

    void press(const QString &key)
    {
        on_display({QStringLiteral("xdotool"), QStringLiteral("key"), key});
        // A page of the wizard appears in well under this under Wine.
        QTest::qWait(page_ms);
    }

    // Whether the wizard's label beginning with text shows all of it (0), or
    // has its last lines cut off (1); what it needs, said.
    wine_run label_fits(const QString &text)
    {
        QProcess fits;
        QProcessEnvironment environment = wine_environment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        fits.setProcessEnvironment(environment);
        fits.start(QStringLiteral("wine"),
                   {stand_ins + QLatin1Char('/') + own_arch + QStringLiteral("/wine_text_fits.exe"),
                    QStringLiteral("VYRN 303 Firmware Updater Setup"), text});
        wine_run run;
        if (fits.waitForFinished(run_ms) && fits.exitStatus() == QProcess::NormalExit) {
            run.code = fits.exitCode();
            run.out = fits.readAllStandardOutput();
        }
        return run;
    }

    QString fresh_folder()
    {
        QString name = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                       + QString::fromLatin1(QTest::currentDataTag());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
        const QString folder = dir.filePath(name);
        QDir(folder).removeRecursively();
        return QDir().mkpath(folder) ? folder : QString();
    }

private slots:
    void initTestCase()
    {
        if (const char *why = wine_tree_not_run())
            QSKIP(why);
        QVERIFY2(QFileInfo::exists(windows_build + QLatin1Char('/') + setup_name),
                 qPrintable(QStringLiteral("no installer: bash scripts/windows.sh %1 makes it (scripts/test.sh does, "
                                           "for the wine label)")
                                .arg(own_arch)));
        QVERIFY(dir.isValid());
    }

    void install_and_uninstall_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("vendor_library_there");
        QTest::newRow("updater alone") << false << false;
        QTest::newRow("beside the vendor's library") << false << true;
        QTest::newRow("with the simulated mouse") << true << false;
        QTest::newRow("simulated mouse over the vendor's library") << true << true;
    }
    void install_and_uninstall()
    {
        QFETCH(bool, simulation);
        QFETCH(bool, vendor_library_there);
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        const QString library = folder + QStringLiteral("/libdc.dll");
        if (vendor_library_there)
            QVERIFY(write_file(library, vendor_library));

        const wine_run installed = setup(folder, simulation ? QStringList{QStringLiteral("/SIM")} : QStringList());
        QCOMPARE(installed.code, 0);

        for (const QString &name :
             QStringList{"vyrn-updater.exe", "vyrn-update.exe", "update.bin", "Qt5Core.dll", "platforms/qwindows.dll",
                         "uninstall.exe", "licenses/qt/LICENSE.LGPL3", "licenses/liberation-fonts.txt"})
            QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/vyrn-sim.exe")), simulation);
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/vyrn-replay.exe")), simulation);
        QVERIFY(shortcut_exists());
        QVERIFY(uninstall_entry_exists());
        // The vendor's library stays in use unless the simulation was chosen.
        if (vendor_library_there)
            QCOMPARE(file_bytes(library) == vendor_library, !simulation);

        // The installed programs run from where they were put.
        wine_run ran = wine({folder + QStringLiteral("/vyrn-update.exe"), QStringLiteral("--version")});
        QCOMPARE(ran.code, 0);
        QVERIFY2(ran.out.contains(VYRN_VERSION), ran.out.constData());
        if (simulation) {
            ran = wine({folder + QStringLiteral("/vyrn-update.exe"), QStringLiteral("info"), QStringLiteral("--json")});
            QCOMPARE(ran.code, 0);
            QVERIFY2(ran.out.contains("\"listed\":1"), ran.out.constData());
        }

        // The uninstaller copies itself away and returns at once: what counts
        // is what is left a little later.
        QCOMPARE(wine({folder + QStringLiteral("/uninstall.exe"), QStringLiteral("/S")}).code, 0);
        const QStringList left = vendor_library_there ? QStringList{QStringLiteral("libdc.dll")} : QStringList();
        QTRY_COMPARE_WITH_TIMEOUT(files_under(folder), left, uninstall_ms);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder) == vendor_library_there, uninstall_ms);
        if (vendor_library_there)
            QCOMPARE(file_bytes(library), vendor_library);
        QTRY_VERIFY_WITH_TIMEOUT(!shortcut_exists(), uninstall_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!uninstall_entry_exists(), uninstall_ms);
    }

    // Without /D= the program goes to the user's own programs folder, not to
    // Program Files (x86), where a 32-bit installer run for the whole machine
    // would put it; its entry names that folder.
    void default_folder()
    {
        // An earlier install's folder would be offered again instead.
        wine({QStringLiteral("reg"), QStringLiteral("delete"), QStringLiteral("HKCU\\Software\\VYRN"),
              QStringLiteral("/f")});
        const QString data = data_folder();
        QVERIFY(!data.isEmpty());
        const QString folder = QFileInfo(data).path() + QStringLiteral("/Programs/VYRN 303 Firmware Updater");
        QVERIFY(!QFileInfo::exists(folder));
        const wine_run installed =
            wine({windows_build + QLatin1Char('/') + setup_name, QStringLiteral("/S"), QStringLiteral("/SIM")});
        QCOMPARE(installed.code, 0);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/vyrn-updater.exe")));
        const QString drive_c = wine_prefix + QStringLiteral("/drive_c/");
        const QString windows_folder =
            QStringLiteral("C:\\") + folder.mid(drive_c.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
        const wine_run entry = uninstall_entry(QStringLiteral("InstallLocation"));
        QCOMPARE(entry.code, 0);
        QVERIFY2(QString::fromUtf8(entry.out).contains(windows_folder, Qt::CaseInsensitive), entry.out.constData());
        for (const QString &machine_wide : {QStringLiteral("Program Files"), QStringLiteral("Program Files (x86)")})
            QVERIFY(!QFileInfo::exists(drive_c + machine_wide + QStringLiteral("/VYRN 303 Firmware Updater")));

        QCOMPARE(wine({folder + QStringLiteral("/uninstall.exe"), QStringLiteral("/S")}).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), uninstall_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!uninstall_entry_exists(), uninstall_ms);
    }

    // An uninstaller told a folder where the program is not would remove
    // nothing of ours and still drop the entry: it refuses, and the install,
    // its entry and its shortcut stay, to be uninstalled properly.
    void uninstaller_elsewhere_changes_nothing()
    {
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        const QString scratch = folder + QStringLiteral("-elsewhere");
        QDir(scratch).removeRecursively();
        QVERIFY(QDir().mkpath(scratch));
        QCOMPARE(setup(folder, {QStringLiteral("/SIM")}).code, 0);
        const QStringList installed = files_under(folder);
        const QString copy = scratch + QStringLiteral("/uninstall.exe");
        QVERIFY(QFile::copy(folder + QStringLiteral("/uninstall.exe"), copy));

        // Told another folder (a mistyped _?=; without it the copy takes its
        // own folder, and returns before it has looked).
        const wine_run refused = wine({copy, QStringLiteral("/S"), QStringLiteral("_?=") + windows_path(scratch)});
        QCOMPARE(refused.code, 6);
        QVERIFY2(refused.err.contains("nothing was changed"), refused.err.constData());
        QCOMPARE(files_under(folder), installed);
        QVERIFY(uninstall_entry_exists());
        QVERIFY(shortcut_exists());

        QCOMPARE(uninstall_waiting(folder, scratch).code, 0);
        QCOMPARE(files_under(folder), QStringList());
        QVERIFY(!uninstall_entry_exists());
    }

    // /LIBRARY= (the library page's choice, for a script): only a vendor
    // library of the programs' bitness is copied in; anything else stops the
    // install before it changes anything, saying why.
    void library_choice_data()
    {
        QTest::addColumn<QString>("library"); // empty: none chosen
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QString own = stand_ins + QLatin1Char('/') + own_arch;
        const QString other = stand_ins + QLatin1Char('/') + other_arch;
        QTest::newRow("none: says where it looks") << QString() << 0 << QStringLiteral("No vendor libdc.dll");
        QTest::newRow("vendor's, copied in") << own + QStringLiteral("/vendor.dll") << 0 << QString();
        QTest::newRow("other bitness")
            << other + QStringLiteral("/vendor.dll") << exit_library
            << QStringLiteral("it is a %1-bit library; the program is %2-bit").arg(other_bits).arg(windows_bits);
        QTest::newRow("lacks an entry point")
            << own + QStringLiteral("/incomplete.dll") << exit_library << QStringLiteral("it lacks dcAsk");
        QTest::newRow("the simulation") << windows_build + QStringLiteral("/bin/libdc.dll") << exit_library
                                        << QStringLiteral("simulated mouse's library");
        QTest::newRow("a program") << windows_build + QStringLiteral("/bin/vyrn-update.exe") << exit_library
                                   << QStringLiteral("a program, not a library");
        QTest::newRow("not a library") << windows_build + QStringLiteral("/bin/update.bin") << exit_library
                                       << QStringLiteral("not a Windows library");
        QTest::newRow("no such file") << dir.filePath(QStringLiteral("nothing-here.dll")) << exit_library
                                      << QStringLiteral("no file there");
    }
    void library_choice()
    {
        QFETCH(QString, library);
        QFETCH(int, code);
        QFETCH(QString, said);
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        const wine_run installed =
            setup(folder, library.isEmpty() ? QStringList() : QStringList{"/LIBRARY=" + windows_path(library)});
        QCOMPARE(installed.code, code);
        QVERIFY2(QString::fromUtf8(installed.out + installed.err).contains(said),
                 (installed.out + installed.err).constData());
        if (code != 0) {
            QCOMPARE(files_under(folder), QStringList());
            QVERIFY(!uninstall_entry_exists());
            return;
        }
        const QString copied = folder + QStringLiteral("/libdc.dll");
        QCOMPARE(QFileInfo::exists(copied), !library.isEmpty());
        if (!library.isEmpty())
            QCOMPARE(file_bytes(copied), file_bytes(library));
        // A library the installer copied in is its own to remove again; the
        // file it came from stays.
        QCOMPARE(uninstall_waiting(folder, dir.path()).code, 0);
        QVERIFY(!QFileInfo::exists(folder));
        if (!library.isEmpty())
            QVERIFY(QFileInfo::exists(library));
    }

    // A library already in the folder is found: the vendor's is kept in
    // use, with no word that one is missing; one that cannot be used is named
    // with the reason, not called missing. The uninstaller leaves either, as
    // it did not put it there.
    void vendor_library_found_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("said"); // empty: nothing
        QTest::newRow("the vendor's: used") << own_arch + QStringLiteral("/vendor.dll") << QString();
        QTest::newRow("other bitness: named")
            << other_arch + QStringLiteral("/vendor.dll")
            << QStringLiteral("cannot be used: it is a %1-bit library; the program is %2-bit. Put the vendor's "
                              "%2-bit libdc.dll there")
                   .arg(other_bits)
                   .arg(windows_bits);
        QTest::newRow("lacks an entry point: named")
            << own_arch + QStringLiteral("/incomplete.dll") << QStringLiteral("cannot be used: it lacks dcAsk");
    }
    void vendor_library_found()
    {
        QFETCH(QString, found);
        QFETCH(QString, said);
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        const QByteArray vendor = file_bytes(stand_ins + QLatin1Char('/') + found);
        QVERIFY(!vendor.isEmpty());
        const QString library = folder + QStringLiteral("/libdc.dll");
        QVERIFY(write_file(library, vendor));
        const wine_run installed = setup(folder);
        QCOMPARE(installed.code, 0);
        QVERIFY2(!installed.out.contains("No vendor libdc.dll"), installed.out.constData());
        QVERIFY2(said.isEmpty() ? installed.out.trimmed().isEmpty() : QString::fromUtf8(installed.out).contains(said),
                 installed.out.constData());
        QCOMPARE(file_bytes(library), vendor);
        QCOMPARE(uninstall_waiting(folder, dir.path()).code, 0);
        QCOMPARE(files_under(folder), QStringList{QStringLiteral("libdc.dll")});
        QCOMPARE(file_bytes(library), vendor);
    }

    // A running window or command line (the one-copy guard held) stops a
    // reinstall and an uninstall before either changes anything, with its
    // own code and the reason; once it has ended both go through.
    void running_program_data()
    {
        QTest::addColumn<QStringList>("program");
        QTest::newRow("window") << QStringList{QStringLiteral("vyrn-updater.exe"), QStringLiteral("-platform"),
                                               QStringLiteral("offscreen")};
        QTest::newRow("command line") << QStringList{QStringLiteral("vyrn-update.exe"), QStringLiteral("flash"),
                                                     QStringLiteral("--yes")};
    }
    void running_program()
    {
        QFETCH(QStringList, program);
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(setup(folder, {QStringLiteral("/SIM")}).code, 0);
        QVERIFY(add_offscreen_platform(folder));
        const QStringList installed = files_under(folder);
        const QByteArray program_bytes = file_bytes(folder + QStringLiteral("/vyrn-updater.exe"));

        QProcess running;
        running.setProcessEnvironment(wine_environment());
        running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        running.start(QStringLiteral("wine"),
                      QStringList{folder + QLatin1Char('/') + program.first()} + program.mid(1));
        QVERIFY(running.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(guard_held(QStringLiteral("tarnwick_tools")), program_up_ms);

        const wine_run reinstall = setup(folder, {QStringLiteral("/SIM")});
        QCOMPARE(reinstall.code, exit_running);
        QVERIFY2(reinstall.err.contains("is running") && reinstall.err.contains("Nothing was changed"),
                 reinstall.err.constData());
        const wine_run removal = uninstall_waiting(folder, dir.path());
        QCOMPARE(removal.code, exit_running);
        QVERIFY2(removal.err.contains("is running"), removal.err.constData());
        QCOMPARE(files_under(folder), installed);
        QCOMPARE(file_bytes(folder + QStringLiteral("/vyrn-updater.exe")), program_bytes);
        QVERIFY(uninstall_entry_exists());

        running.kill();
        QVERIFY(running.waitForFinished(program_up_ms));
        QTRY_VERIFY_WITH_TIMEOUT(!guard_held(QStringLiteral("tarnwick_tools")), program_up_ms);
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + offscreen_plugin));
        QCOMPARE(setup(folder, {QStringLiteral("/SIM")}).code, 0);
        QCOMPARE(uninstall_waiting(folder, dir.path()).code, 0);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!uninstall_entry_exists());
    }

    // A file the uninstaller cannot remove (held open by another program) is
    // named, ends the run with its code, and the uninstaller and its entry
    // stay so that it can be run again.
    void file_in_use_on_uninstall()
    {
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(setup(folder, {QStringLiteral("/SIM")}).code, 0);
        // The window of a test copy (another guard name, as VYRN_INSTANCE_NAME
        // gives it) keeps its own program file open.
        QVERIFY(add_offscreen_platform(folder));
        QProcess window;
        QProcessEnvironment environment = wine_environment();
        environment.insert(QStringLiteral("VYRN_INSTANCE_NAME"), QStringLiteral("held-file"));
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral("wine"), {folder + QStringLiteral("/vyrn-updater.exe"), QStringLiteral("-platform"),
                                              QStringLiteral("offscreen")});
        QVERIFY(window.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(guard_held(QStringLiteral("tarnwick_tools.held-file")), program_up_ms);
        QVERIFY(!guard_held(QStringLiteral("tarnwick_tools")));
        const wine_run removal = uninstall_waiting(folder, dir.path());
        QCOMPARE(removal.code, exit_file);
        QVERIFY2(removal.err.contains("vyrn-updater.exe is in use"), removal.err.constData());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/uninstall.exe")));
        QVERIFY(uninstall_entry_exists());
        window.kill();
        QVERIFY(window.waitForFinished(program_up_ms));
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + offscreen_plugin));
        // The file is free once Wine has seen the program end.
        QElapsedTimer since;
        since.start();
        wine_run again = uninstall_waiting(folder, dir.path());
        while (again.code == exit_file && since.elapsed() < program_up_ms)
            again = uninstall_waiting(folder, dir.path());
        QCOMPARE(again.code, 0);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // The logs and records stay unless asked for; an update.bin the user put
    // beside them is never the uninstaller's.
    void logs_and_records_data()
    {
        QTest::addColumn<bool>("remove_data");
        QTest::newRow("kept, and said where") << false;
        QTest::newRow("removed when asked") << true;
    }
    void logs_and_records()
    {
        QFETCH(bool, remove_data);
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(setup(folder).code, 0);
        const QString data = data_folder();
        QVERIFY(!data.isEmpty());
        QVERIFY(QDir().mkpath(data + QStringLiteral("/logs")));
        QVERIFY(write_file(data + QStringLiteral("/logs/update.log"), "a run\n"));
        QVERIFY(write_file(data + QStringLiteral("/firmware-records.jsonl"), "{}\n"));
        QVERIFY(write_file(data + QStringLiteral("/update.bin"), "the user's own image"));

        const wine_run removal =
            uninstall_waiting(folder, dir.path(), remove_data ? QStringList{"/REMOVEDATA"} : QStringList());
        QCOMPARE(removal.code, 0);
        QCOMPARE(removal.out.contains("logs and records stay in"), !remove_data);
        QCOMPARE(QFileInfo::exists(data + QStringLiteral("/logs/update.log")), !remove_data);
        QCOMPARE(QFileInfo::exists(data + QStringLiteral("/firmware-records.jsonl")), !remove_data);
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/update.bin")));
        QDir(data).removeRecursively();
    }

    // The wizard as a person goes through it, pressing Enter on every page:
    // without a library the Finish page offers no "Run" (so Enter starts
    // nothing) and says in full where to put one; with one typed into the
    // library page it is copied in, and "Run", ticked, starts the updater.
    void wizard_data()
    {
        QTest::addColumn<bool>("with_library");
        QTest::newRow("no library: nothing to run") << false;
        QTest::newRow("a library chosen: copied, and run") << true;
    }
    void wizard()
    {
        QFETCH(bool, with_library);
        if (display.isEmpty()) {
            // The display picks its own free number and says it once it listens.
            xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            QVERIFY(xvfb.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), run_ms);
            display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
        }
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        const QString library = stand_ins + QLatin1Char('/') + own_arch + QStringLiteral("/vendor.dll");
        // Each row starts with no Windows process left in the prefix (an
        // earlier row's desktop process among them).
        QVERIFY(stop_wine());

        QProcess installer;
        QProcessEnvironment environment = wine_environment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        installer.setProcessEnvironment(environment);
        installer.start(QStringLiteral("wine"),
                        {windows_build + QLatin1Char('/') + setup_name, QStringLiteral("/D=") + windows_path(folder)});
        QVERIFY(installer.waitForStarted());
        QByteArray id;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(id = on_display({"xdotool", "search", "--onlyvisible", "--name", "Firmware Updater Setup"}).trimmed())
                 .isEmpty(),
            program_up_ms);
        QTest::qWait(page_ms);
        // Welcome, licence (I Agree), notices, folder, components.
        for (int page = 0; page < 5; ++page)
            press(QStringLiteral("Return"));
        if (with_library) {
            // The library page's file field, where the form puts it.
            const QString geometry =
                QString::fromLatin1(on_display({"xdotool", "getwindowgeometry", "--shell", QString::fromLatin1(id)}));
            const auto field = [&](const char *name) {
                return QRegularExpression(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption)
                    .match(geometry)
                    .captured(1)
                    .toInt();
            };
            const QPoint field_at = QPoint(field("X"), field("Y")) + QPoint(120, 186);
            on_display(
                {"xdotool", "mousemove", QString::number(field_at.x()), QString::number(field_at.y()), "click", "1"});
            on_display({"xdotool", "type", "--delay", "10", windows_path(library)});
        }
        wine_run shown = label_fits(QStringLiteral("Choose the vendor's"));
        QVERIFY2(shown.code == 0, shown.out.trimmed().constData());
        press(QStringLiteral("Return")); // Install
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + QStringLiteral("/uninstall.exe")), program_up_ms);
        QTest::qWait(page_ms);
        // Every word of what to do next is shown, where the folder is long too.
        shown = label_fits(QStringLiteral("VYRN 303 Firmware Updater is installed in"));
        QVERIFY2(shown.code == 0, shown.out.trimmed().constData());
        press(QStringLiteral("Return")); // Finish
        QVERIFY(installer.waitForFinished(program_up_ms));
        QCOMPARE(installer.exitCode(), 0);
        QCOMPARE(file_bytes(folder + QStringLiteral("/libdc.dll")), with_library ? file_bytes(library) : QByteArray());
        if (with_library) {
            QTRY_VERIFY_WITH_TIMEOUT(guard_held(QStringLiteral("tarnwick_tools")), program_up_ms);
            // It was started by the installer: ended with everything in the prefix.
            QVERIFY(stop_wine());
            QTRY_VERIFY_WITH_TIMEOUT(!guard_held(QStringLiteral("tarnwick_tools")), program_up_ms);
        } else {
            QTest::qWait(page_ms);
            QVERIFY(!guard_held(QStringLiteral("tarnwick_tools")));
        }
        QCOMPARE(uninstall_waiting(folder, dir.path()).code, 0);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void cleanupTestCase()
    {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished();
        }
    }

    // What is installed is stripped and carries a signature that verifies
    // against the build's certificate, and a changed byte breaks it.
    void stripped_and_signed()
    {
        const QString folder = fresh_folder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(setup(folder, {QStringLiteral("/SIM")}).code, 0);
        const QString certificate = windows_build + QStringLiteral("/signing/test-certificate.pem");
        const auto verify = [&](const QString &file) {
            return run_tool({QStringLiteral("osslsigncode"), QStringLiteral("verify"), QStringLiteral("-CAfile"),
                             certificate, QStringLiteral("-in"), file});
        };
        for (const QString &file :
             {windows_build + QLatin1Char('/') + setup_name, folder + QStringLiteral("/vyrn-updater.exe"),
              folder + QStringLiteral("/vyrn-update.exe"), folder + QStringLiteral("/uninstall.exe"),
              folder + QStringLiteral("/vyrn-sim.exe"), folder + QStringLiteral("/libdc.dll")}) {
            const QByteArray verdict = verify(file);
            QVERIFY2(verdict.contains("Signature verification: ok") && verdict.endsWith("\nexit 0"),
                     qPrintable(file + QLatin1Char('\n') + QString::fromUtf8(verdict.right(600))));
        }
        QByteArray tampered = file_bytes(folder + QStringLiteral("/vyrn-update.exe"));
        tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 1);
        const QString changed = dir.filePath(QStringLiteral("changed.exe"));
        QVERIFY(write_file(changed, tampered));
        QVERIFY(!verify(changed).endsWith("\nexit 0"));

        const QStringList installed = files_under(folder);
        for (const QString &file : installed) {
            if (!file.endsWith(QLatin1String(".exe")) && !file.endsWith(QLatin1String(".dll")))
                continue;
            const QByteArray sections = run_tool({own_arch + QStringLiteral("-w64-mingw32-objdump"),
                                                  QStringLiteral("-h"), folder + QLatin1Char('/') + file});
            QVERIFY2(sections.endsWith("\nexit 0") && !sections.contains(".debug_"), qPrintable(file));
        }
        // The debug information stays beside the build.
        QVERIFY(QFileInfo(windows_build + QStringLiteral("/debug/vyrn-updater.exe.debug")).size() > 0);
        QStringList shipped = installed;
        shipped.removeAll(QStringLiteral("uninstall.exe"));
        const qint64 as_built = bytes_under(windows_build + QStringLiteral("/bin"), shipped);
        const qint64 stripped = bytes_under(folder, shipped);
        qInfo("installed: %.1f MB stripped, %.1f MB as built (%.2fx)", stripped / 1e6, as_built / 1e6,
              double(stripped) / double(as_built));
        QVERIFY(stripped < as_built);
        QCOMPARE(uninstall_waiting(folder, dir.path()).code, 0);
    }
};

QTEST_GUILESS_MAIN(test_wine_installer)
#include "test_wine_installer.moc"
