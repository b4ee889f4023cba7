// An image chosen by the user instead of update.bin beside the program: as
// the tool's first argument or dropped on the window. It is read and shown
// at once and reaches the mouse only on UPDATE.
#include "image_builder.h"
#include "sim_library.h"
#include "tools.h"
#include "update_session.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Drives the updater window with image files and watches both its labels and the simulated
// library's call log. Files are written to a temporary folder, then handed over through
// open_image, the constructor's path, a synthetic drag and drop, or the command line of the real
// program. The in-process tests compare the log's size before and after a choice to show that no
// library call was made, and some then click UPDATE to see what reaches the ROM. The simulation is
// configured before a window is made.
const QString quick = QStringLiteral("boot_delay_ms=0;restart_delay_ms=0");
} // namespace

class test_image_choice : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;

    // Writes a file into the test folder and returns its full path, or an empty string when
    // opening or writing fails. An earlier file of that name is replaced, which lets the rows
    // reuse chosen.bin. The file is closed on return, so its bytes are on disk before the window
    // reads them.
    QString put(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

    // Builds an image from fixed arguments, so that calling it again with the same version gives
    // the bytes to compare with the mouse's ROM.
    static QByteArray image(const QString &version)
    {
        return vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 9), version);
    }

    // Finds a label by its object name, so renaming one in the window needs the same change in
    // these tests. An unknown name gives null.
    static QLabel *label(tools &w, const char *name) { return w.findChild<QLabel *>(QLatin1String(name)); }

    // Drags `urls` over the window and drops them; whether the drag was accepted.
    static bool drop(tools &w, const QList<QUrl> &urls)
    {
        // The events keep only a pointer to this data, so it has to live until both have been
        // delivered.
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint at(250, 120);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        // As in a real drag, a window that refuses the enter event gets no drop. sendEvent returns
        // after the handler has run, so the answer can be read at once.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &dropped);
        return dropped.isAccepted();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        // The image the window starts with in most tests; they expect its version to show as
        // Ver1.05 until another file is chosen.
        QVERIFY(!put(QStringLiteral("update.bin"), image(QStringLiteral("V303_1.05"))).isEmpty());
    }

    void opened_image_is_shown_not_written_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("next_step");

        const QByteArray good = image(QStringLiteral("V303_1.09"));
        QByteArray other_product = good;
        // Byte 0 is the low byte of the product code: 0x17 makes it 0x1017, which is 4119, where
        // this mouse takes 0x1016, which is 4118. The rest of the image stays as it was.
        other_product[0] = 0x17;
        const QString made_for = QStringLiteral("Choose an update.bin made for the VYRN 303.");
        // The label shows the part after the underscore: V303_1.09 becomes Ver1.09.
        QTest::newRow("an image") << good << "Ver1.09"
                                  << "" << QColor(Qt::white) << "";
        // A file that cannot be written is named where the version stood, so
        // the earlier image's version does not stay on screen.
        QTest::newRow("another product's image")
            << other_product << "chosen.bin"
            << "The image is for another product: code 4119, this mouse takes 4118" << QColor(Qt::red) << made_for;
        QTest::newRow("a short file") << QByteArray(100, 'x') << "chosen.bin"
                                      << "The image is too short: 100 bytes, at least 66125" << QColor(Qt::red)
                                      << made_for;
        // Named by its own name, and the window's own way to choose another.
        QTest::newRow("no such file") << QByteArray() << "missing.bin"
                                      << "Not find missing.bin!" << QColor(Qt::red)
                                      << "Check the file's name, or drop another image file on the window.";
    }

    void opened_image_is_shown_not_written()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        QFETCH(QString, status);
        QFETCH(QColor, colour);
        QFETCH(QString, next_step);

        QVERIFY(sim.configure(quick));
        tools w(nullptr, dir.filePath(QStringLiteral("update.bin")));
        QCOMPARE(label(w, "lb_fversion")->text(), QStringLiteral("Ver1.05"));
        // A row without bytes stands for a file that doesn't exist: nothing is written, and the
        // path names missing.bin.
        const QString chosen =
            bytes.isEmpty() ? dir.filePath(QStringLiteral("missing.bin")) : put(QStringLiteral("chosen.bin"), bytes);
        // Making the window may already have logged calls, so only growth from this point on
        // counts against open_image.
        const int before = sim.log().size();
        w.open_image(chosen);

        QCOMPARE(label(w, "lb_fversion")->text(), version);
        QCOMPARE(label(w, "lb_progress")->text(), status);
        QCOMPARE(label(w, "lb_progress")->palette().color(QPalette::WindowText), colour);
        QCOMPARE(sim.log().size(), before);
        // The chosen path is kept even when the image was refused, which is why UPDATE below works
        // on that file and not on the earlier one.
        QCOMPARE(w.session()->image_path(), chosen);
        QCOMPARE(label(w, "lb_next_step")->text(), next_step);
        // isVisibleTo asks whether the label would show if the window did, so the window needn't
        // be on screen. An empty hint must be hidden, not just blank.
        QCOMPARE(label(w, "lb_next_step")->isVisibleTo(&w), !next_step.isEmpty());
        if (next_step.isEmpty())
            return;

        // UPDATE now refuses the chosen file; it never falls back on the
        // image that was shown before.
        const QByteArray rom = sim.rom();
        // Replaces the session's waits with a function that returns at once, so the click doesn't
        // hold up the test.
        w.session()->set_options(session_options::with_wait([](int) {}));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QCOMPARE(w.session()->last_outcome().kind, outcome_kind::image_refused);
        // The refusal has to come before any library call: the log must not have grown since the
        // file was chosen, and the ROM must be unchanged.
        QCOMPARE(sim.log().size(), before);
        QCOMPARE(sim.rom(), rom);
        QCOMPARE(label(w, "lb_fversion")->text(), version);
        QCOMPARE(label(w, "lb_next_step")->text(), next_step);
    }

    void unreadable_image_at_start_data()
    {
        QTest::addColumn<bool>("folder_in_place");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("next_step");
        QTest::newRow("no such file") << false << "Not find missing.bin!"
                                      << "Check the file's name, or drop another image file on the window.";
        // A folder exists under the name but can't be read as a file, so it gets a different
        // message and hint from a missing one.
        QTest::newRow("a folder in its place") << true << "Open updateFile failed!"
                                               << "Drop a readable image file on the window.";
    }

    // Said at once and as firmly as when chosen, with this window's way out.
    void unreadable_image_at_start()
    {
        QFETCH(bool, folder_in_place);
        QFETCH(QString, status);
        QFETCH(QString, next_step);
        const QString path = dir.filePath(QStringLiteral("missing.bin"));
        // The test folder is shared by all tests here, and others rely on missing.bin not being
        // there. The guard clears it even when a check below ends the test early.
        const auto remove = qScopeGuard([&] { QDir(path).removeRecursively(); });
        if (folder_in_place)
            QVERIFY(QDir().mkpath(path));
        QVERIFY(sim.configure(quick));
        tools w(nullptr, path);
        QCOMPARE(label(w, "lb_progress")->text(), status);
        QCOMPARE(label(w, "lb_progress")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label(w, "lb_next_step")->text(), next_step);
        QVERIFY(label(w, "lb_next_step")->isVisibleTo(&w));
        // The status text gives just the file's name; the full path is in the tooltip.
        QVERIFY2(label(w, "lb_progress")->toolTip().contains(path), qPrintable(label(w, "lb_progress")->toolTip()));
        // No image was read before this one, so there is no version to show.
        QCOMPARE(label(w, "lb_fversion")->text(), QString());
    }

    void dropped_image_is_written_on_update()
    {
        QVERIFY(sim.configure(quick));
        tools w(nullptr, dir.filePath(QStringLiteral("update.bin")));
        w.session()->set_options(session_options::with_wait([](int) {}));
        const QByteArray chosen = image(QStringLiteral("V303_2.00"));
        const QString path = put(QStringLiteral("dropped.bin"), chosen);

        // Only one local file is taken.
        QVERIFY(!drop(w, {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        // A web address is refused even when it is the only one and ends in update.bin, as it
        // isn't a local file.
        QVERIFY(!drop(w, {QUrl(QStringLiteral("https://vyrn.example/update.bin"))}));
        // The refused drops must leave the first image in place.
        QCOMPARE(label(w, "lb_fversion")->text(), QStringLiteral("Ver1.05"));

        const int before = sim.log().size();
        QVERIFY(drop(w, {QUrl::fromLocalFile(path)}));
        QCOMPARE(label(w, "lb_fversion")->text(), QStringLiteral("Ver2.00"));
        // The new version is on screen, but the library hasn't been called since the drop.
        QCOMPARE(sim.log().size(), before);

        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QCOMPARE(label(w, "lb_progress")->text(), QStringLiteral("Update Success\u3002\u3002\u3002"));
        // The ROM bytes begin at offset 264 of the image file, so 4001 bytes from there must equal
        // the start of the mouse's ROM.
        QCOMPARE(sim.rom().left(4001), chosen.mid(264, 4001));
    }

    void no_drop_during_an_update()
    {
        QVERIFY(sim.configure(quick));
        tools w(nullptr, dir.filePath(QStringLiteral("update.bin")));
        const QString path = put(QStringLiteral("late.bin"), image(QStringLiteral("V303_3.00")));
        bool taken = true;
        // The session calls this while the update is running, which makes it the moment to try a
        // drop. The flag starts as true and only a refused drop clears it, so the test also fails
        // if the update never waits. After the first refusal no more drops are tried.
        w.session()->set_options(session_options::with_wait([&](int) {
            if (taken)
                taken = drop(w, {QUrl::fromLocalFile(path)});
        }));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QVERIFY(!taken);
        QCOMPARE(label(w, "lb_fversion")->text(), QStringLiteral("Ver1.05"));
        // The update must finish with the image it began with, in spite of the drop tried midway.
        QCOMPARE(sim.rom().left(4001), image(QStringLiteral("V303_1.05")).mid(264, 4001));
    }

    // The executable itself: a file argument is shown and nothing but the
    // callback registration and the look at the mouse at rest (which only
    // reads) reaches the library.
    void argument_reaches_no_device()
    {
        const QString path = put(QStringLiteral("argument.bin"), image(QStringLiteral("V303_4.00")));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tool is a separate process, out of reach of this test's sim object, so its
        // simulation is set through the environment. Tracing makes it report library calls on
        // standard error.
        env.insert(QStringLiteral("VYRN_SIM"), QStringLiteral("trace=1"));
        // A guard of its own, so a copy another test runs cannot make it give way.
        env.insert(QStringLiteral("VYRN_INSTANCE_NAME"),
                   QStringLiteral("image-choice-%1").arg(QCoreApplication::applicationPid()));
        tool.setProcessEnvironment(env);
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-updater"), {path});
        QVERIFY(tool.waitForStarted(5000));
        // Until the look at the mouse at rest has been traced: a loaded
        // machine may take seconds to start a sanitizer build.
        QByteArray trace;
        // Each read empties the pipe, so the pieces are added up; otherwise a line split between
        // two reads would be missed and earlier calls lost.
        QTRY_VERIFY_WITH_TIMEOUT((trace += tool.readAllStandardError()).contains("libdc: dcAsk("), 20000);
        // Output alone isn't enough, as a tool that printed its trace and then quit would also
        // have passed the wait above.
        QVERIFY2(tool.state() == QProcess::Running, "the tool ended instead of showing the window");
        tool.terminate();
        QVERIFY(tool.waitForFinished(5000));
        // Adds what was written up to the tool's end, then keeps only the lines that trace a
        // library call.
        const QStringList calls = QString::fromUtf8(trace + tool.readAllStandardError())
                                      .split(QLatin1Char('\n'))
                                      .filter(QRegularExpression(QStringLiteral("^libdc: dc[A-Za-z]+\\(")));
        // With an empty list the loop below would check nothing and pass.
        QVERIFY2(!calls.isEmpty(), "the simulated library traced nothing");
        // A list of the permitted calls rather than the forbidden ones, so a call not named here
        // fails the test, including one added to the library later.
        const QRegularExpression reading(
            QStringLiteral("^libdc: (dcOnDeviceEvent|dcDevices|dconDeviceData|dcDeviceExist|dcAsk)\\("));
        for (const QString &call : calls)
            QVERIFY2(reading.match(call).hasMatch(), qPrintable(call));
    }
};

// The window is made of widgets, which need the full QApplication that this macro sets up.
QTEST_MAIN(test_image_choice)
#include "test_image_choice.moc"
