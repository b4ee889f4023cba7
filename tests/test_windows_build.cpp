// Reads the built Windows files back with MinGW-w64's binutils: what a
// Windows user gets is what the build meant to give.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <iterator>

namespace {
// The 32-bit build (the product) and the 64-bit one (run under Wine here).
struct windows_tree {
    // Leads the name of each data row, so a failure says which build it is about.
    const char *name;
    QString bin;
    // Prefix of the cross tools' names: with "-objdump" or "-windres" added it gives the program
    // that reads this build's files.
    QString triple;
    // Must match the text objdump -f prints for a file of this bitness, since library_exports()
    // searches for it literally.
    QByteArray file_format;
};
// Data rows carry an index into this array, so the order here is also the order in which the rows
// run.
const windows_tree trees[] = {
    {"32-bit", QStringLiteral(VYRN_WINDOWS_SOURCE_DIR "/build-windows/bin"), QStringLiteral("i686-w64-mingw32"),
     "file format pei-i386"},
    {"64-bit", QStringLiteral(VYRN_WINDOWS_SOURCE_DIR "/build-windows64/bin"), QStringLiteral("x86_64-w64-mingw32"),
     "file format pei-x86-64"},
};
constexpr int tool_ms = 60000;

// Failure and empty output look the same to the caller, so a check that something is absent needs
// a second check that something is there. The last check of shipped_files() uses this the other
// way round: it expects verification to fail and so to return nothing.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(tool_ms) || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << "failed:" << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// The names in a DLL's export table.
QStringList pe_exports(const QString &objdump, const QString &dll)
{
    const QByteArray dump = run(objdump, {QStringLiteral("-p"), dll});
    // The dump holds much more than exports, so reading starts at this heading. Without it the
    // list stays empty, which library_exports() rejects.
    const int table = dump.indexOf("[Ordinal/Name Pointer] Table");
    QStringList names;
    if (table < 0)
        return names;
    // A line such as "[   4] dcAsk" yields "dcAsk". The name has to be the last thing on the line.
    static const QRegularExpression entry(QStringLiteral("^\\s*\\[\\s*\\d+\\]\\s+(\\S+)$"));
    // The text begins at the heading itself, so mid(1) drops that line. The first line that isn't
    // an entry ends the table and keeps later parts of the dump out.
    for (const QByteArray &line : dump.mid(table).split('\n').mid(1)) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            break;
        names << match.captured(1);
    }
    // Sorted here and in elf_exports(), so that comparing the two lists compares the names and not
    // the order each linker chose.
    names.sort();
    return names;
}

// The names an ELF library exports.
QStringList elf_exports(const QString &library)
{
    QStringList names;
    for (const QByteArray &line : run(QStringLiteral("nm"), {"-D", "--defined-only", library}).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A defined symbol has an address, a type letter and a name, as in "0000000000001139 T
        // dcAsk". Blank lines have fewer fields and drop out.
        if (fields.size() == 3)
            names << QString::fromLatin1(fields[2]);
    }
    names.sort();
    return names;
}

// The DLLs a program or library imports.
QStringList pe_imports(const QString &objdump, const QString &file)
{
    // Names keep the spelling of the import table, so a caller that compares them with a fixed
    // list has to settle the case itself. A failed objdump gives an empty list.
    QStringList names;
    static const QRegularExpression entry(QStringLiteral("DLL Name: (\\S+)"));
    auto matches = entry.globalMatch(QString::fromLatin1(run(objdump, {QStringLiteral("-p"), file})));
    while (matches.hasNext())
        names << matches.next().captured(1);
    return names;
}
} // namespace

// The built programs are never started here. Each check runs a tool on a file and searches what it
// prints, so an exact text in a check depends on that tool's output format.
class test_windows_build : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One program stands for the whole build of each bitness. Without it the run fails rather
        // than skips, and the message tells how to make the build.
        for (const windows_tree &tree : trees)
            QVERIFY2(QFileInfo(tree.bin + QStringLiteral("/vyrn-update.exe")).isFile(),
                     qPrintable(tree.bin
                                + QStringLiteral(": no Windows build; bash scripts/windows.sh [x86_64] makes it "
                                                 "(scripts/test.sh does, for the wine label)")));
    }

    // The simulated libdc.dll offers exactly the names the Linux library does,
    // undecorated as a vendor's DLL has them (no dcAsk@20), in each bitness.
    void library_exports_data()
    {
        // The row holds an index because an int needs no metatype registration, as the struct
        // would.
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("dll");
        QTest::addColumn<QString>("linux_library");
        for (int t = 0; t < int(std::size(trees)); ++t) {
            QTest::addRow("%s libdc", trees[t].name)
                << t << QStringLiteral("libdc.dll") << QStringLiteral(VYRN_LINUX_DC);
            // The variant in nocb/ has a Linux counterpart of its own, so each DLL is held against
            // the library built the same way.
            QTest::addRow("%s libdc without callbacks", trees[t].name)
                << t << QStringLiteral("nocb/libdc.dll") << QStringLiteral(VYRN_LINUX_DC_NOCB);
        }
    }
    void library_exports()
    {
        QFETCH(int, tree);
        QFETCH(QString, dll);
        QFETCH(QString, linux_library);
        const windows_tree &t = trees[tree];
        const QString objdump = t.triple + QStringLiteral("-objdump");
        const QString path = t.bin + QLatin1Char('/') + dll;
        const QStringList names = pe_exports(objdump, path);
        // Must come before the comparison: if both listings failed, two empty lists would be equal
        // and the test would pass on nothing.
        QVERIFY2(!names.isEmpty(), qPrintable(path));
        QCOMPARE(names, elf_exports(linux_library));
        // The same names could come from a DLL of the wrong bitness, so the file format is checked
        // as well.
        QVERIFY(run(objdump, {QStringLiteral("-f"), path}).contains(t.file_format));
    }

    // Icon group, version record and asInvoker manifest on both programs.
    void executable_resources_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("program");
        for (int t = 0; t < int(std::size(trees)); ++t) {
            QTest::addRow("%s window", trees[t].name) << t << QStringLiteral("vyrn-updater.exe");
            QTest::addRow("%s command line", trees[t].name) << t << QStringLiteral("vyrn-update.exe");
        }
    }
    void executable_resources()
    {
        QFETCH(int, tree);
        QFETCH(QString, program);
        const windows_tree &t = trees[tree];
        const QString windres = t.triple + QStringLiteral("-windres");
        const QString file = t.bin + QLatin1Char('/') + program;
        // windres turns the compiled resources back into resource script text, which the checks
        // below search. A failed run gives an empty text and fails at the first of them.
        const QString rc = QString::fromLatin1(run(windres, {QStringLiteral("-i"), file, "-O", "rc"}));
        // The resource type may be listed by name or as 14, the number Windows gives to icon
        // groups, and the identifier with or without quotes.
        QVERIFY2(rc.contains(QRegularExpression(QStringLiteral("\"?IDI_ICON1\"? (14|GROUP_ICON)\\b"))),
                 qPrintable(rc.left(600)));
        // The space after each comma is optional, so both ways of printing 1,0,0,1 are accepted.
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("FILEVERSION 1, ?0, ?0, ?1"))));
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("PRODUCTVERSION 1, ?0, ?0, ?1"))));
        // No string table, as written.
        QVERIFY(!rc.contains(QStringLiteral("StringFileInfo")));
        // The manifest is a string in the listing, its quotes doubled.
        QVERIFY(rc.contains(QStringLiteral("requestedExecutionLevel level=\"\"asInvoker\"\" uiAccess=\"\"false\"\"")));
    }

    // The folder runs on a Windows without anything installed: every DLL a
    // program imports is either beside it or one of the system's.
    void folder_is_complete_data()
    {
        QTest::addColumn<int>("tree");
        for (int t = 0; t < int(std::size(trees)); ++t)
            QTest::addRow("%s", trees[t].name) << t;
    }
    void folder_is_complete()
    {
        QFETCH(int, tree);
        const windows_tree &t = trees[tree];
        // Kept in lower case because the lookup lowers the imported name first: "KERNEL32.dll" is
        // found as "kernel32.dll". A new entry with a capital letter would never match.
        const QStringList system_dlls = {"kernel32.dll", "user32.dll",   "gdi32.dll",    "advapi32.dll", "shell32.dll",
                                         "ole32.dll",    "oleaut32.dll", "comdlg32.dll", "winmm.dll",    "imm32.dll",
                                         "ws2_32.dll",   "uxtheme.dll",  "dwmapi.dll",   "version.dll",  "netapi32.dll",
                                         "userenv.dll",  "wtsapi32.dll", "msvcrt.dll",   "mpr.dll",      "shlwapi.dll",
                                         "setupapi.dll", "cfgmgr32.dll", "comctl32.dll", "d3d11.dll",    "dxgi.dll"};
        QDir bin(t.bin);
        QStringList files = bin.entryList({"*.exe", "*.dll"}, QDir::Files);
        // Qt loads plugins at run time, so they are in no program's import table. They are listed
        // by folder, and their own imports are then checked like those of the rest.
        for (const QString &folder : QStringList{"platforms", "styles", "imageformats"}) {
            for (const QString &plugin : QDir(bin.filePath(folder)).entryList({"*.dll"}, QDir::Files))
                files << folder + QLatin1Char('/') + plugin;
        }
        // A Qt program with windows can't start on Windows without this plugin. Its presence also
        // shows that the listing found files, so the loop below has something to check.
        QVERIFY(files.contains(QStringLiteral("platforms/qwindows.dll")));
        for (const QString &file : files) {
            for (const QString &dll : pe_imports(t.triple + QStringLiteral("-objdump"), bin.filePath(file))) {
                // Looked up in bin/ even for a plugin in a subfolder, since Windows searches the
                // folder of the running program. On a case-sensitive file system the spelling has
                // to match exactly.
                const bool beside = bin.exists(dll);
                const bool system = system_dlls.contains(dll.toLower()) || dll.startsWith(QStringLiteral("api-ms-win"));
                QVERIFY2(beside || system, qPrintable(file + QStringLiteral(" imports ") + dll));
            }
        }
    }

    // What the installer packs (setup-files/ beside bin/) is stripped, its
    // debug information kept beside the build; our own files and the
    // installer verify against the build's certificate.
    void shipped_files_data()
    {
        QTest::addColumn<int>("tree");
        for (int t = 0; t < int(std::size(trees)); ++t)
            QTest::addRow("%s", trees[t].name) << t;
    }
    void shipped_files()
    {
        QFETCH(int, tree);
        const windows_tree &t = trees[tree];
        // The parent of bin/: for build-windows/bin this is build-windows, where the installer's
        // inputs and the certificate are.
        const QDir build = QFileInfo(t.bin).dir();
        const QDir shipped(build.filePath(QStringLiteral("setup-files")));
        const QString certificate = build.filePath(QStringLiteral("signing/test-certificate.pem"));
        QVERIFY2(shipped.exists(QStringLiteral("vyrn-updater.exe")), qPrintable(shipped.path()));
        QStringList binaries = shipped.entryList({"*.exe", "*.dll"}, QDir::Files);
        for (const QString &folder : QStringList{"platforms", "styles", "imageformats"}) {
            for (const QString &plugin : QDir(shipped.filePath(folder)).entryList({"*.dll"}, QDir::Files))
                binaries << folder + QLatin1Char('/') + plugin;
        }
        const QString objdump = t.triple + QStringLiteral("-objdump");
        for (const QString &file : binaries) {
            const QByteArray sections = run(objdump, {QStringLiteral("-h"), shipped.filePath(file)});
            // The .text section proves that objdump could read the file. Without that half, a
            // failed run's empty output would pass as having no debug sections.
            QVERIFY2(sections.contains(".text") && !sections.contains(".debug_"), qPrintable(file));
        }
        // A missing file has size 0, so this also fails when the debug file was never made.
        QVERIFY(QFileInfo(build.filePath(QStringLiteral("debug/libstdc++-6.dll.debug"))).size()
                > QFileInfo(shipped.filePath(QStringLiteral("libstdc++-6.dll"))).size());
        const QStringList setups = build.entryList({"vyrn-updater-*-setup.exe"}, QDir::Files);
        // The loop below takes the first name as the installer, so there must be just one. A setup
        // file of another version left in the folder fails here.
        QCOMPARE(setups.size(), 1);
        for (const QString &file :
             {shipped.filePath(QStringLiteral("vyrn-updater.exe")), shipped.filePath(QStringLiteral("vyrn-update.exe")),
              shipped.filePath(QStringLiteral("libdc.dll")), build.filePath(setups.first())}) {
            // The build's certificate is given as the trusted root, so a file signed with a
            // different one does not verify.
            const QByteArray verdict = run(QStringLiteral("osslsigncode"),
                                           {QStringLiteral("verify"), QStringLiteral("-CAfile"), certificate, file});
            QVERIFY2(verdict.contains("Signature verification: ok"), qPrintable(file));
        }
        // Unsigned, as its makers built it.
        QVERIFY(run(QStringLiteral("osslsigncode"),
                    {QStringLiteral("verify"), shipped.filePath(QStringLiteral("Qt5Core.dll"))})
                    .isEmpty());
    }
};

// Files are only read and tools run, so an application object without a display is enough.
QTEST_GUILESS_MAIN(test_windows_build)
#include "test_windows_build.moc"
