// The UPDATE button against the simulated mouse: every way an update can end,
// what the user sees, and which device calls and waits were made up to the end.
#include "image_builder.h"
#include "modal.h"
#include "sim_library.h"
#include "test_support.h"
#include "tools.h"
#include "update_outcomes.h"
#include "update_session.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// What the window showed at one wait of the update.
struct wait_seen {
    int ms;
    QString status;
    QColor colour;
    bool update_enabled;
    bool close_enabled;
    // True when close() returned false and the window is still on the screen. A hidden window is
    // not counted as a refusal.
    bool close_refused;
};
} // namespace

class test_update_sequence : public QObject, image_folder {
    Q_OBJECT

    sim_library sim;

    // The version the window's tests show.
    static QByteArray image_105(int rom_size, quint32 seed = 1)
    {
        // The part after the underscore is what the version label shows: V303_1.05 becomes
        // Ver1.05.
        return valid_image(rom_size, seed, QStringLiteral("V303_1.05"));
    }

    static QColor status_colour(tools &w)
    {
        return child<QLabel>(w, "lb_progress")->palette().color(QPalette::WindowText);
    }

    // Runs one update with the waits recorded instead of slept; returns the
    // device calls made after the click, with the waits where they fell.
    QStringList run(tools &w, std::vector<wait_seen> &waits)
    {
        // Shared: the window keeps the wait after this run.
        const auto trace = std::make_shared<update_outcomes::trace_recorder>(sim);
        // The wait must be replaced before the click. The lambda holds references to the window
        // and to waits, so the vector has to exist for as long as this window can run an update
        // with it.
        w.session()->set_options(session_options::with_wait([&w, &waits, trace](int ms) {
            // The wait enters the trace first, then closing is tried, and the labels and buttons
            // are read last, so the row shows the window as it is after the attempt.
            trace->wait(ms);
            const bool closed = w.close();
            waits.push_back({ms, child<QLabel>(w, "lb_progress")->text(), status_colour(w),
                             child<QPushButton>(w, "pb_update")->isEnabled(),
                             child<QPushButton>(w, "pb_close")->isEnabled(), !closed && w.isVisible()});
        }));
        // The update runs inside the click and calls the lambda above at its waits, so the trace
        // is complete once mouseClick returns.
        QTest::mouseClick(child<QPushButton>(w, "pb_update"), Qt::LeftButton);
        return trace->trace();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(sim.load());
    }

    // The window's own library is the simulated mouse beside it.
    void outcomes_data()
    {
        update_outcomes::add_rows([](const update_outcomes::update_case &c) {
            return c.library == update_outcomes::library_kind::simulated;
        });
    }

    void outcomes()
    {
        QFETCH(int, index);
        // The row carries an index into the whole case table, not a position among the rows the
        // filter kept, so it stays right when cases are left out.
        const update_outcomes::update_case &c = update_outcomes::cases()[std::size_t(index)];
        const QString config = update_outcomes::quick + c.config;
        const QByteArray image = update_outcomes::image_bytes(c.image);
        const QString &text = c.status;
        const QColor colour = c.kind == outcome_kind::success ? QColor(Qt::green) : QColor(Qt::red);

        // A case with an empty image must run with no file at all, so the file left by the row
        // before is removed first.
        QFile::remove(image_path());
        if (!image.isEmpty())
            QVERIFY(write_image(image));
        QVERIFY(sim.configure(config));
        // Image and settings are in place by now because a new window already reports a missing
        // image.
        tools w(nullptr, image_path());
        w.show();
        // The spy must exist before the click, or the signal would be missed.
        QSignalSpy phase(w.session(), &update_session::device_phase_started);

        std::vector<wait_seen> seen;
        const QStringList made = run(w, seen);

        // Calls and waits are compared as one list, so a changed wait or two swapped calls fail
        // here just as a missing call does.
        QCOMPARE(made, c.trace);
        QCOMPARE(child<QLabel>(w, "lb_progress")->text(), text);
        QCOMPARE(status_colour(w), colour);
        QVERIFY(child<QPushButton>(w, "pb_update")->isEnabled());
        QVERIFY(child<QPushButton>(w, "pb_close")->isEnabled());
        QCOMPARE(child<QPushButton>(w, "pb_update")->text(), QStringLiteral("UPDATE"));
        QVERIFY(!w.session()->is_running());
        // An image that cannot be written never gets as far as the buttons.
        QCOMPARE(phase.count(), c.trace.isEmpty() ? 0 : 1);
        // An update that ends before its first wait leaves this list empty, and the loop then
        // checks nothing.
        for (const wait_seen &s : seen) {
            QVERIFY(!s.update_enabled);
            QVERIFY(!s.close_enabled);
            QVERIFY2(s.close_refused, "the window closed in the middle of an update");
            QCOMPARE(s.colour, QColor(Qt::white));
        }
        if (colour == QColor(Qt::green)) {
            // The ROM bytes start at offset 264 of the image; left() limits the simulated ROM to
            // the same number of bytes.
            QCOMPARE(sim.rom().left(update_outcomes::rom_size), image.mid(264, update_outcomes::rom_size));
            QVERIFY(sim.identity().startsWith("KTL-VRN-"));
        }
    }

    void status_line_follows_the_stages()
    {
        QVERIFY(write_image(image_105(2500)));
        QVERIFY(sim.configure(QStringLiteral("boot_after_tests=2;restart_delay_ms=0")));
        tools w(nullptr, image_path());
        std::vector<wait_seen> seen;
        run(w, seen);

        QStringList shown;
        for (const auto &s : seen)
            shown << QStringLiteral("%1:%2").arg(s.ms).arg(s.status);
        // An entry is the wait's length and the status shown during it. With boot_after_tests=2
        // the search status lasts for three waits, and the 2500-byte ROM gives two writing waits
        // of 20 ms.
        QCOMPARE(shown, (QStringList{"1000:Find update device...", "2000:Find update device...",
                                     "2000:Find update device...", "1000:Initializing the device...",
                                     "20:Writing to the device...", "20:Writing to the device...",
                                     "100:Start checking Rom...", "14000:Restarting the device......"}));
    }

    void next_click_turns_the_status_white_first()
    {
        // With no mouse the first update fails and leaves the line red, which the second click has
        // to clear.
        QVERIFY(write_image(image_105(10)));
        QVERIFY(sim.configure(QStringLiteral("mice=0")));
        tools w(nullptr, image_path());
        std::vector<wait_seen> seen;
        run(w, seen);
        QCOMPARE(status_colour(w), QColor(Qt::red));

        // The white must be there before the image is even read.
        QColor at_load;
        // Connected after the first run, so it sees the second click alone. at_load starts as an
        // invalid colour, so a signal that never comes also fails the comparison with white.
        connect(w.session(), &update_session::version_label_changed, this, [&] { at_load = status_colour(w); });
        run(w, seen);
        QCOMPARE(at_load, QColor(Qt::white));
        QCOMPARE(w.session()->device_count(), 0);
    }

    // After a success the hint says what a second UPDATE does, and that
    // UPDATE still is a write: the same file again, with no question.
    void update_again_after_success()
    {
        QVERIFY(write_image(image_105(2500)));
        QVERIFY(sim.configure(update_outcomes::quick));
        tools w(nullptr, image_path());
        w.show();
        std::vector<wait_seen> seen;
        run(w, seen);
        QCOMPARE(child<QLabel>(w, "lb_progress")->text(), success_text);
        auto *hint = child<QLabel>(w, "lb_next_step");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("The mouse now holds this file. UPDATE writes the same file again."));

        int boxes = 0;
        modal::set_test_hook([&boxes](QMessageBox &) {
            ++boxes;
            return int(QMessageBox::Cancel);
        });
        const int erases = sim.log().filter(QStringLiteral("dcEraseRom(")).size();
        run(w, seen);
        modal::set_test_hook(nullptr);
        QCOMPARE(boxes, 0);
        QCOMPARE(sim.log().filter(QStringLiteral("dcEraseRom(")).size(), erases + 1);
        QCOMPARE(child<QLabel>(w, "lb_progress")->text(), success_text);
    }

    void rom_check_gets_the_image_fields()
    {
        const QByteArray image = image_105(3000, 7);
        QVERIFY(write_image(image));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        tools w(nullptr, image_path());
        std::vector<wait_seen> seen;
        run(w, seen);
        QCOMPARE(child<QLabel>(w, "lb_progress")->text(), success_text);

        // memcpy needs no aligned address; the four bytes at 66121 are taken in the machine's own
        // byte order.
        quint32 check = 0;
        std::memcpy(&check, image.constData() + 66121, 4);
        const QStringList check_lines = sim.log().filter(QStringLiteral("dcCheckRom("));
        QCOMPARE(check_lines.size(), 1);
        // The call must carry the ROM size, 3000, and the check as eight hex digits filled with
        // zeros: 0x1a2b would be expected as 0x00001a2b.
        QVERIFY2(check_lines[0].contains(QStringLiteral("4118, 3000, 0x%1)").arg(check, 8, 16, QLatin1Char('0'))),
                 qPrintable(check_lines[0]));
        QCOMPARE(child<QLabel>(w, "lb_fversion")->text(), QStringLiteral("Ver1.05"));
    }
};

// The window needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(test_update_sequence)
#include "test_update_sequence.moc"
