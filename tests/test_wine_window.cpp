// The Windows window under Wine on a virtual display, used as a person would:
// it shows, UPDATE ends green, closing mid-flash is refused, a second copy
// brings the first to the front, the title strip drags the window (the native
// hit test), and it looks like the Linux window.
#include "test_support.h"
#include "wine_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {
const QString windows_bin = QStringLiteral(VYRN_WINDOWS_BIN);
const QString wine_prefix = QStringLiteral(VYRN_WINE_PREFIX);
const QString linux_bin = QStringLiteral(VYRN_LINUX_BIN);
// Wine starts a window in a few seconds; a loaded machine takes longer.
constexpr int window_up_ms = 90000;
// A server with no program left ends a few seconds after the last one.
constexpr int server_end_ms = 20000;
// A whole update waits about 17 s.
constexpr int whole_update_ms = 180000;
constexpr int settle_ms = 1500;
// The form's places, in the window's own pixels.
const QSize window_size(500, 250);
const QPoint update_button(230, 189);
const QPoint close_button(453, 29);
const QPoint title_strip(80, 25);
const QRect status_band(0, 214, 500, 21);
// How far the same text may lie from its Linux place, in pixels: the
// platforms draw the same font with their own hinting.
constexpr int place_tolerance = 4;
constexpr int text_brightness = 140;
// Windows' 100 %, and the virtual display's size.
constexpr int base_log_pixels = 96;
const QSize screen_size(1024, 768);
// The caption, the product name and UPDATE's label: a band around each and
// its ink at 100 % (as the Linux window draws it), in the window's units.
const std::pair<QRect, QRect> scaled_texts[] = {
    {QRect(4, 55, 492, 23), QRect(156, 60, 187, 13)},
    {QRect(4, 85, 492, 40), QRect(116, 99, 268, 15)},
    {QRect(180, 166, 150, 26), QRect(216, 172, 79, 14)},
};

QString windows_path(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// A command's standard output, or an empty one when it fails.
QByteArray output_of(const QString &program, const QStringList &arguments, const QString &display)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Where the window's top left corner is on the screen, or none.
struct placed_window {
    QString id;
    QPoint at;
    QSize size;
    bool found() const { return !id.isEmpty(); }
};

// The window of `size` (within a pixel: a scaled size is rounded).
placed_window find_window(const QString &display, qint64 pid, QSize size = window_size)
{
    Q_UNUSED(pid)
    const QList<QByteArray> ids =
        output_of(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^VYRN 303 Firmware Updater$"},
                  display)
            .trimmed()
            .split('\n');
    for (const QByteArray &id : ids) {
        if (id.isEmpty())
            continue;
        const QString geometry = QString::fromLatin1(
            output_of(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(id)}, display));
        const auto field = [&](const char *name) {
            const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption);
            return line.match(geometry).captured(1).toInt();
        };
        placed_window w{QString::fromLatin1(id), QPoint(field("X"), field("Y")),
                        QSize(field("WIDTH"), field("HEIGHT"))};
        if (qAbs(w.size.width() - size.width()) <= 1 && qAbs(w.size.height() - size.height()) <= 1)
            return w;
    }
    return {};
}

void click(const QString &display, QPoint at)
{
    output_of(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"},
              display);
}

QImage screenshot(const QString &display, const placed_window &window, const QString &file)
{
    output_of(QStringLiteral("import"),
              {"-window", "root", "-crop",
               QStringLiteral("%1x%2+%3+%4")
                   .arg(window.size.width())
                   .arg(window.size.height())
                   .arg(window.at.x())
                   .arg(window.at.y()),
               file},
              display);
    return QImage(file);
}

bool is_green(QRgb pixel)
{
    return qGreen(pixel) > 160 && qRed(pixel) < 100 && qBlue(pixel) < 100;
}

int count_pixels(const QImage &image, const QRect &band, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = band.top(); y <= band.bottom() && y < image.height(); ++y)
        for (int x = band.left(); x <= band.right() && x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The box around a band's text: the bright pixels (every text of the window
// is light on the dark background picture, whose grid lines stay dim).
QRect ink_box(const QImage &image, const QRect &band)
{
    QRect box;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qMax(qRed(p), qMax(qGreen(p), qBlue(p))) > text_brightness)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool near(const QRect &a, const QRect &b, int tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.right() - b.right()) <= tolerance
           && qAbs(a.top() - b.top()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

// The newest update log in the Wine prefix (the user's local application data).
QByteArray newest_update_log()
{
    QDirIterator it(wine_prefix + QStringLiteral("/drive_c/users"), {QStringLiteral("update-*.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QFileInfo newest;
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (!newest.exists() || file.lastModified() > newest.lastModified())
            newest = file;
    }
    QFile file(newest.filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString rect_text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class test_wine_window : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QProcess xvfb;
    QString display;

    // A program of the window, started on the virtual display.
    void start(QProcess &program, bool on_windows, const QString &sim_config)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (on_windows) {
            environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
            environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
            environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral("wine"), {windows_bin + QStringLiteral("/vyrn-updater.exe")});
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
            program.setProcessEnvironment(environment);
            program.start(linux_bin + QStringLiteral("/vyrn-updater"), QStringList());
        }
    }

    static void stop(QProcess &program)
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }

    // vyrn-update.exe beside the window, as its user runs it: exit code and output.
    int command_line(const QStringList &arguments, QByteArray *out)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        environment.insert(QStringLiteral("DISPLAY"), display);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral("wine"),
                      QStringList{windows_bin + QStringLiteral("/vyrn-update.exe")} + arguments);
        program.closeWriteChannel();
        if (!program.waitForFinished(window_up_ms)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        *out = program.readAllStandardOutput() + program.readAllStandardError();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    // The screen's scale as Windows' display settings set it (96 dots per
    // inch: 100 %), for the programs started from now on.
    bool set_log_pixels(int dots_per_inch)
    {
        QProcess reg;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // Wine's desktop process starts with the first program's environment.
        environment.insert(QStringLiteral("DISPLAY"), display);
        reg.setProcessEnvironment(environment);
        reg.start(QStringLiteral("wine"), {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                                           "REG_DWORD", "/d", QString::number(dots_per_inch), "/f"});
        return reg.waitForFinished(window_up_ms) && reg.exitStatus() == QProcess::NormalExit && reg.exitCode() == 0;
    }

    placed_window wait_for_window(QProcess &program, QSize size = window_size)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < window_up_ms && program.state() != QProcess::NotRunning) {
            const placed_window w = find_window(display, program.processId(), size);
            if (w.found()) {
                QTest::qWait(settle_ms);
                return find_window(display, program.processId(), size);
            }
            QTest::qWait(250);
        }
        return {};
    }

    QString state_file(const char *name) const { return dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        if (const char *why = wine_tree_not_run())
            QSKIP(why);
        QVERIFY2(
            QFileInfo(windows_bin + QStringLiteral("/vyrn-updater.exe")).isFile(),
            "no Windows build: bash scripts/windows.sh x86_64 makes it (scripts/test.sh does, for the wine label)");
        QVERIFY(dir.isValid());
        // A server the prefix's previous test left running keeps the desktop
        // it started on that test's display, where this test's windows would
        // open: it is let end first (the prefix is this test's alone
        // meanwhile), and ended only if it will not, since ending a server
        // in the middle of a prefix update leaves the prefix broken.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
        QProcess server;
        server.setProcessEnvironment(environment);
        server.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
        if (!server.waitForFinished(server_end_ms)) {
            QProcess end;
            end.setProcessEnvironment(environment);
            end.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
            QVERIFY(end.waitForFinished(window_up_ms));
            QVERIFY(server.waitForFinished(window_up_ms));
        }
        // The display picks its own free number and says it once it listens.
        xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 30000);
        display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
        // A run cut short in the scale rows may have left the shared prefix scaled.
        QVERIFY(set_log_pixels(base_log_pixels));
    }

    void cleanupTestCase()
    {
        // The prefix is shared: it is left at 100 %.
        set_log_pixels(base_log_pixels);
        stop(xvfb);
    }

    // UPDATE ends green, and the window refuses to close while the mouse is
    // written.
    void update_ends_green()
    {
        QProcess window;
        start(window, true, QStringLiteral("state=") + windows_path(state_file("green.state")));
        const placed_window w = wait_for_window(window);
        QVERIFY2(w.found(), window.readAllStandardError().constData());

        click(display, w.at + update_button);
        QTest::qWait(3000);
        click(display, w.at + close_button);
        QTest::qWait(settle_ms);
        QVERIFY2(window.state() == QProcess::Running, "the window closed mid-flash");
        QVERIFY(find_window(display, window.processId()).found());
        // The command line beside it is answered by the window, as on Linux.
        QByteArray during;
        QCOMPARE(command_line({"status", "--json"}, &during), 0);
        QVERIFY2(during.contains("\"updating\":true") && during.contains("\"progress\""), during.constData());

        QElapsedTimer clock;
        clock.start();
        int green = 0;
        while (clock.elapsed() < whole_update_ms && green == 0) {
            QTest::qWait(1000);
            green =
                count_pixels(screenshot(display, w, dir.filePath(QStringLiteral("green.png"))), status_band, is_green);
        }
        QVERIFY2(green > 0, qPrintable(dir.path()));
        qInfo("UPDATE to green under Wine: %.1f s", double(clock.elapsed()) / 1000.0 + 3.0);
        // The computer was kept awake, and let go again, through Windows.
        const QByteArray log = newest_update_log();
        QVERIFY2(log.contains("outcome: success"), log.constData());
        QVERIFY2(log.contains("holding off sleep and shutdown until the end"), log.constData());
        QVERIFY2(log.contains("sleep and shutdown allowed again"), log.constData());

        // Over, it closes.
        click(display, w.at + close_button);
        QVERIFY(window.waitForFinished(30000));
    }

    // status and info beside the window end with 0 and say what the window
    // knows, paths in Windows' own form.
    void command_line_beside_the_window_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("status") << QStringList{"status", "--json"} << QStringLiteral("\"updating\":false");
        QTest::newRow("info") << QStringList{"info", "--json"} << QStringLiteral("\"state\":\"normal\"");
    }
    void command_line_beside_the_window()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        QProcess window;
        start(window, true, QString());
        QVERIFY(wait_for_window(window).found());
        QByteArray out;
        const int code = command_line(arguments, &out);
        stop(window);
        QVERIFY2(code == 0, qPrintable(QStringLiteral("exit %1: %2").arg(code).arg(QString::fromUtf8(out))));
        QVERIFY2(out.contains("\"other_copy\"") && out.contains(shown.toUtf8()), out.constData());
        QVERIFY2(out.contains("\"library\":\"Z:\\\\") && !out.contains("Z:/"), out.constData());
    }

    void scaled_screen_data()
    {
        QTest::addColumn<int>("log_pixels");
        for (const int percent : {100, 125, 150, 175, 200})
            QTest::addRow("%d %%", percent) << base_log_pixels * percent / 100;
    }

    // At every scale Windows offers, the window is 500 x 250 times the scale
    // (not rounded to a whole one), centred on its screen, and its texts lie
    // where they lie at 100 %, none grown on its own.
    void scaled_screen()
    {
        QFETCH(int, log_pixels);
        const qreal scale = qreal(log_pixels) / base_log_pixels;
        QVERIFY(set_log_pixels(log_pixels));
        QProcess window;
        start(window, true, QStringLiteral("mice=0"));
        const placed_window w = wait_for_window(window, window_size * scale);
        const QImage shot = w.found() ? screenshot(display, w, dir.filePath(QStringLiteral("scaled.png"))) : QImage();
        stop(window);
        QVERIFY(set_log_pixels(base_log_pixels));
        QVERIFY(w.found());
        QVERIFY2(qAbs(w.size.width() - window_size.width() * scale) <= 1
                     && qAbs(w.size.height() - window_size.height() * scale) <= 1,
                 qPrintable(rect_text(QRect(w.at, w.size))));
        const QPoint off = QRect(w.at, w.size).center() - QRect(QPoint(0, 0), screen_size).center();
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(rect_text(QRect(w.at, w.size))));
        for (const auto &[band, at_one] : scaled_texts) {
            const QRect ink = ink_box(shot, QRect(band.topLeft() * scale, band.size() * scale));
            const QRect in_units(ink.topLeft() / scale, ink.size() / scale);
            QVERIFY2(near(in_units, at_one, place_tolerance),
                     qPrintable(QStringLiteral("%1: %2 at 100 %, %3 here")
                                    .arg(rect_text(band), rect_text(at_one), rect_text(in_units))));
        }
    }

    // A second copy gives way and brings the first to the front.
    void second_copy_raises_the_first()
    {
        QProcess first;
        start(first, true, QString());
        QVERIFY(wait_for_window(first).found());
        QProcess second;
        start(second, true, QString());
        // It ends at once, without a box, only when the first said it came
        // to the front.
        QVERIFY(second.waitForFinished(window_up_ms));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    // The title strip moves the window: Windows asks the window where a press
    // lies (its hit test) and moves it itself.
    void title_strip_drags_the_window()
    {
        QProcess window;
        start(window, true, QString());
        const placed_window before = wait_for_window(window);
        QVERIFY(before.found());
        const QPoint from = before.at + title_strip;
        const QPoint by(60, 40);
        output_of(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "sleep", "0.3",
                   "mousemove", QString::number(from.x() + by.x() / 2), QString::number(from.y() + by.y() / 2), "sleep",
                   "0.3", "mousemove", QString::number(from.x() + by.x()), QString::number(from.y() + by.y()), "sleep",
                   "0.3", "mouseup", "1"},
                  display);
        QTest::qWait(settle_ms);
        const placed_window after = find_window(display, window.processId());
        QVERIFY(after.found());
        QCOMPARE(after.at - before.at, by);
        stop(window);
    }

    // The same window on both systems: the same size, each text in the same
    // place within a few pixels.
    void looks_like_linux()
    {
        QImage shots[2];
        for (int on_windows = 0; on_windows < 2; ++on_windows) {
            QProcess window;
            start(window, on_windows != 0, QStringLiteral("mice=0"));
            const placed_window w = wait_for_window(window);
            QVERIFY2(w.found(), qPrintable((on_windows ? QStringLiteral("Windows: ") : QStringLiteral("Linux: "))
                                           + QString::fromLocal8Bit(window.readAllStandardError())));
            const QString file = dir.filePath(on_windows ? QStringLiteral("windows.png") : QStringLiteral("linux.png"));
            shots[on_windows] = screenshot(display, w, file);
            stop(window);
            QCOMPARE(shots[on_windows].size(), window_size);
        }
        // The product name, the version, UPDATE's label and the status line;
        // inside the window's border.
        const QRect bands[] = {QRect(4, 90, 492, 28), QRect(4, 118, 492, 35), QRect(154, 172, 152, 32),
                               QRect(4, 214, 492, 21)};
        for (const QRect &band : bands) {
            const QRect on_linux = ink_box(shots[0], band);
            const QRect on_windows = ink_box(shots[1], band);
            qInfo("band %s: Linux %s, Windows %s", qPrintable(rect_text(band)), qPrintable(rect_text(on_linux)),
                  qPrintable(rect_text(on_windows)));
            QVERIFY2(near(on_linux, on_windows, place_tolerance),
                     qPrintable(QStringLiteral("band %1: Linux %2, Windows %3 (%4)")
                                    .arg(rect_text(band), rect_text(on_linux), rect_text(on_windows), dir.path())));
        }
    }
};

QTEST_GUILESS_MAIN(test_wine_window)
#include "test_wine_window.moc"
