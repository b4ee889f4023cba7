// The missing-library box offers to choose the vendor's library: a chosen
// file that can be used is copied beside the program and the window works at
// once; one that cannot is said, and nothing is copied.
#include "dc_api.h"
#include "devices_handler.h"
#include "library_check.h"
#include "modal.h"
#include "tools.h"
#include "update_session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
const QString sim_library = QStringLiteral(VYRN_SIM_LIBRARY);

// A function, not a constant like sim_library: applicationDirPath() needs the application object,
// which main() creates only after the namespace's constants are set up.
QString program_library()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(dc::library_file_name);
}

// A file that is not there and an empty one both give no bytes; choice() relies on this to check
// that nothing was copied.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short or failed write counts as failure. The file closes on return, so the bytes are written
// out before the caller goes on.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A shared object of the other bitness, as far as its header tells.
QByteArray other_bitness_header()
{
    char bytes[64] = {};
    std::memcpy(bytes, "\177ELF", 4);
    // Class and machine are both turned against this build: a 64-bit one gets class 1 with machine
    // 3, a 32-bit one class 2 with 62.
    bytes[4] = QT_POINTER_SIZE == 8 ? 1 : 2;
    bytes[5] = 1;                                                        // little-endian
    qToLittleEndian<quint16>(3, bytes + 16);                             // a shared object
    qToLittleEndian<quint16>(QT_POINTER_SIZE == 8 ? 3 : 62, bytes + 18); // i386 or x86_64
    return QByteArray(bytes, sizeof bytes);
}
} // namespace

// The boxes come up while a tools window is being constructed, so each test sets its hooks first,
// constructs the window, then looks at what the hooks recorded and at the program's folder. That
// folder is the test's own, which is why the library is removed before and after each row.
class test_library_choice : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
#if defined(Q_OS_WIN)
        // A skip in initTestCase() skips every test of the class.
        QSKIP("the simulated library here is the Linux one");
#endif
        QVERIFY(QFile::exists(sim_library));
    }

    void init()
    {
        // A run that was broken off may have left a library here, and then no box would appear.
        QFile::remove(program_library());
    }
    void cleanup()
    {
        QFile::remove(program_library());
        // The hooks capture locals of the finished test by reference, so they must be gone before
        // another window could call them.
        modal::set_test_hook({});
        modal::set_file_hook({});
    }

    void choice_data()
    {
        QTest::addColumn<QByteArray>("there");   // in the program's folder at start; empty: nothing
        QTest::addColumn<QStringList>("chosen"); // the files picked, one per box; "-": the box's OK
        QTest::addColumn<bool>("works");
        QTest::addColumn<QStringList>("headlines");

        const QString missing = QStringLiteral("缺少%1，程序无法正常使用").arg(QLatin1String(dc::library_file_name));
        const QString unusable =
            QStringLiteral("无法使用%1，程序无法正常使用").arg(QLatin1String(dc::library_file_name));
        // One headline for each box expected, in order. A refused file adds two: the complaint,
        // then the first box again.
        QTest::newRow("the vendor's, chosen") << QByteArray() << QStringList{"sim"} << true << QStringList{missing};
        QTest::newRow("over one of another bitness")
            << other_bitness_header() << QStringList{"sim"} << true << QStringList{unusable};
        QTest::newRow("another bitness, kept")
            << other_bitness_header() << QStringList{"-"} << false << QStringList{unusable};
        // Said in a box of its own; then the box again, to choose another.
        QTest::newRow("a file that is no library, then the vendor's")
            << QByteArray() << QStringList{"text", "sim"} << true
            << QStringList{missing, "text is not a device library", missing};
        QTest::newRow("a library without the entry points") << QByteArray() << QStringList{"foreign", "-"} << false
                                                            << QStringList{missing, "The device library", missing};
        QTest::newRow("a FIFO") << QByteArray() << QStringList{"fifo", "-"} << false
                                << QStringList{missing, "fifo cannot be read", missing};
        // The empty pick maps to an empty path, as a cancelled chooser returns; the box comes back
        // with no complaint between.
        QTest::newRow("chooser cancelled")
            << QByteArray() << QStringList{"", "-"} << false << QStringList{missing, missing};
    }

    void choice()
    {
        QFETCH(QByteArray, there);
        QFETCH(QStringList, chosen);
        QFETCH(bool, works);
        QFETCH(QStringList, headlines);
        if (!there.isEmpty())
            QVERIFY(write_file(program_library(), there));
        const QString text_file = dir.filePath(QStringLiteral("text"));
        QVERIFY(write_file(text_file, "not a library\n"));
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // The folder is shared by all rows, and mkfifo fails on a path that exists.
        QFile::remove(fifo);
        // Opening a FIFO to read normally waits for a writer, and none ever comes here; the window
        // must refuse it rather than hang.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
        const QMap<QString, QString> files{{QStringLiteral("sim"), sim_library},
                                           {QStringLiteral("text"), text_file},
                                           {QStringLiteral("fifo"), fifo},
                                           {QStringLiteral("foreign"), QStringLiteral(VYRN_FOREIGN_LIBRARY)},
                                           {QString(), QString()}};

        QStringList seen;
        QStringList picks = chosen;
        // Carries the pick from the box's hook to the file chooser's hook, which is asked after
        // the box was answered with Open.
        QString pending;
        modal::set_test_hook([&](QMessageBox &box) {
            seen << box.text();
            // Only the box that offers a choice has an Open button, so its absence tells the
            // complaint box apart.
            const QAbstractButton *choose = box.button(QMessageBox::Open);
            if (!choose)
                return int(QMessageBox::Ok); // what is wrong with the chosen file
            // "-" is left in the list, so any later box is answered with OK too and the window
            // cannot ask without end.
            if (picks.isEmpty() || picks.first() == QLatin1String("-"))
                return int(QMessageBox::Ok);
            pending = files.value(picks.takeFirst());
            return int(QMessageBox::Open);
        });
        modal::set_file_hook([&](const QString &, const QString &) { return pending; });

        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        // Compared before the loop: a failed QCOMPARE returns, so seen.at(i) stays in range.
        QCOMPARE(seen.size(), headlines.size());
        for (int i = 0; i < headlines.size(); ++i)
            QVERIFY2(seen.at(i).startsWith(headlines.at(i)) || seen.at(i).contains(headlines.at(i)),
                     qPrintable(seen.at(i)));
        // Handler and session must agree at once, in the window that showed the box, with no
        // restart.
        QCOMPARE(window.device_handler()->is_bound(), works);
        QCOMPARE(window.session()->check_library().usable(), works);
        if (works)
            QCOMPARE(contents(program_library()), contents(sim_library));
        else
            QCOMPARE(contents(program_library()), there);
    }

    // The box names what it offers, and OK stays what Enter and Escape do.
    void box_buttons()
    {
        QString choose_text;
        bool ok_is_default = false;
        modal::set_test_hook([&](QMessageBox &box) {
            // Without an Open button the text stays empty, so the comparison below fails instead
            // of a null button being used.
            choose_text = box.button(QMessageBox::Open) ? box.button(QMessageBox::Open)->text() : QString();
            ok_is_default =
                box.defaultButton() == box.button(QMessageBox::Ok) && box.escapeButton() == box.button(QMessageBox::Ok);
            return int(QMessageBox::Ok);
        });
        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        QCOMPARE(choose_text, QStringLiteral("选择%1…").arg(QLatin1String(dc::library_file_name)));
        QVERIFY(ok_is_default);
    }

    // A link in the library's place is replaced, not written through.
    void link_in_the_way()
    {
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(write_file(elsewhere, "keep me"));
        // The link stands at the library's path and points to elsewhere. Writing through it would
        // change "keep me" and leave the link, which the last checks would both show.
        QVERIFY(QFile::link(elsewhere, program_library()));
        // An empty result means the copy succeeded.
        QVERIFY(install_library(sim_library, program_library()).isEmpty());
        QVERIFY(!QFileInfo(program_library()).isSymLink());
        QCOMPARE(contents(program_library()), contents(sim_library));
        QCOMPARE(contents(elsewhere), QByteArray("keep me"));
    }
};

int main(int argc, char *argv[])
{
    // The tests open real widgets, so they need a QApplication, created before any window.
    QApplication application(argc, argv);
    test_library_choice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_library_choice.moc"
