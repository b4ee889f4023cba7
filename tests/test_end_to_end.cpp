// Two whole updates through the window and the simulated mouse, as a user
// would run them: the first with every real wait, the second with the image
// replaced in between.
#include "image_builder.h"
#include "sim_library.h"
#include "test_support.h"
#include "tools.h"
#include "update_session.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class test_end_to_end : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;

    bool put_image(const QByteArray &rom, const QString &version)
    {
        QFile file(dir.filePath(QStringLiteral("update.bin")));
        const QByteArray bytes = vyrn_image::build_image(rom, version);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

private slots:
    void update_twice_with_a_replaced_image()
    {
        QVERIFY(dir.isValid());
        QVERIFY(sim.load());
        // A mouse that takes a moment to reach its bootloader and to restart,
        // well inside the waits the update allows for.
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=300;restart_delay_ms=2000")));
        const QByteArray first_rom = vyrn_image::pseudo_random_rom(65536, 11);
        QVERIFY(put_image(first_rom, QStringLiteral("V303_1.05")));

        tools w(nullptr, dir.filePath(QStringLiteral("update.bin")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *status = child<QLabel>(w, "lb_progress");
        auto *version = child<QLabel>(w, "lb_fversion");
        auto *button = child<QPushButton>(w, "pb_update");
        QCOMPARE(version->text(), QStringLiteral("Ver1.05"));

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 first_ms = timer.elapsed();
        QCOMPARE(status->text(), QStringLiteral("Update Success\u3002\u3002\u3002"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::green));
        QVERIFY(button->isEnabled());
        QCOMPARE(sim.rom().left(first_rom.size()), first_rom);
        const QByteArray first_identity = sim.identity().left(40);
        QVERIFY(first_identity.startsWith("KTL-VRN-"));
        QCOMPARE(sim.identity().mid(40, 17), QByteArray("KTL-VRN-V1.0.0.0\0", 17));
        // 1000 + 1000 + 33 blocks x 20 + 100 + 14000 ms at the very least.
        QVERIFY2(first_ms >= 16760, qPrintable(QString::number(first_ms)));

        // The second run only shows that the window reads the replaced image
        // again and stamps a fresh identity: real waits prove nothing more
        // there, so they are recorded, and the mouse answers at once.
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        QStringList waits;
        w.session()->set_options(session_options::with_wait([&waits](int ms) { waits << QString::number(ms); }));
        const QByteArray second_rom = vyrn_image::pseudo_random_rom(40000, 12);
        QVERIFY(put_image(second_rom, QStringLiteral("V303_1.06")));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(waits.contains(QStringLiteral("14000")));
        QCOMPARE(status->text(), QStringLiteral("Update Success\u3002\u3002\u3002"));
        QCOMPARE(version->text(), QStringLiteral("Ver1.06"));
        QCOMPARE(sim.rom().left(second_rom.size()), second_rom);
        QVERIFY(sim.identity().left(40) != first_identity);
    }
};

QTEST_MAIN(test_end_to_end)
#include "test_end_to_end.moc"
