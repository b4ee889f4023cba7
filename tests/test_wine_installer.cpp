// The Windows installer under Wine, as a user or a script runs it: silent
// install, the installed programs run, silent uninstall leaves nothing of
// its own and keeps what it did not put there (the vendor's libdc.dll, set
// aside while the simulation is installed).
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString windows_build = QStringLiteral(VYRN_WINDOWS_BUILD);
const QString wine_prefix = QStringLiteral(VYRN_WINE_PREFIX);
const QString setup_name = QStringLiteral("vyrn-updater-%1-setup.exe").arg(QStringLiteral(VYRN_VERSION));
const QString shortcut_name = QStringLiteral("VYRN 303 Firmware Updater.lnk");
const QString uninstall_key =
    QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vyrn-updater");
const QByteArray vendor_library = "the vendor's own libdc.dll\n";
constexpr int run_ms = 120000;
constexpr int uninstall_ms = 60000;

QString windows_path(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

int wine(const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("wine"), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(run_ms)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The Start-menu shortcut, wherever the prefix keeps the user's folder.
bool shortcut_exists()
{
    QDirIterator it(wine_prefix + QStringLiteral("/drive_c/users"), {shortcut_name}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

bool uninstall_entry_exists()
{
    return wine({QStringLiteral("reg"), QStringLiteral("query"), uninstall_key}) == 0;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
} // namespace

class test_wine_installer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(windows_build + QLatin1Char('/') + setup_name),
                 "no installer: bash scripts/windows.sh x86_64 makes it (scripts/test.sh does, for the wine label)");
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
        const QString folder = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        const QString library = folder + QStringLiteral("/libdc.dll");
        if (vendor_library_there) {
            QFile file(library);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(vendor_library);
        }

        QStringList setup = {windows_build + QLatin1Char('/') + setup_name, QStringLiteral("/S")};
        if (simulation)
            setup << QStringLiteral("/SIM");
        // /D= comes last and unquoted, as NSIS wants it.
        setup << QStringLiteral("/D=") + windows_path(folder);
        QCOMPARE(wine(setup), 0);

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
        QByteArray out;
        QCOMPARE(wine({folder + QStringLiteral("/vyrn-update.exe"), QStringLiteral("--version")}, &out), 0);
        QVERIFY2(out.contains(VYRN_VERSION), out.constData());
        if (simulation) {
            QCOMPARE(
                wine({folder + QStringLiteral("/vyrn-update.exe"), QStringLiteral("info"), QStringLiteral("--json")},
                     &out),
                0);
            QVERIFY2(out.contains("\"listed\":1"), out.constData());
        }

        // The uninstaller copies itself away and returns at once: what counts
        // is what is left a little later.
        QCOMPARE(wine({folder + QStringLiteral("/uninstall.exe"), QStringLiteral("/S")}), 0);
        const QStringList left = vendor_library_there ? QStringList{QStringLiteral("libdc.dll")} : QStringList();
        QTRY_COMPARE_WITH_TIMEOUT(files_under(folder), left, uninstall_ms);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder) == vendor_library_there, uninstall_ms);
        if (vendor_library_there)
            QCOMPARE(file_bytes(library), vendor_library);
        QTRY_VERIFY_WITH_TIMEOUT(!shortcut_exists(), uninstall_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!uninstall_entry_exists(), uninstall_ms);
    }
};

QTEST_GUILESS_MAIN(test_wine_installer)
#include "test_wine_installer.moc"
