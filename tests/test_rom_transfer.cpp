// Writing the ROM in 2000-byte blocks to a simulated mouse already in its
// bootloader: block count and layout, zero tails, the pause after each block,
// and stopping at the first refused block.

#include "devices_handler.h"
#include "sim_library.h"
#include "update_image_file.h"
#include "update_run.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Room for every length the transfer may send, so only the updater decides.
const QString boot_config = QStringLiteral("mode=boot;rom_size=67170");

QString born_line(int length, int offset, int rc = 0)
{
    return QStringLiteral("dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, %1, %2, tail=zero) = %3")
        .arg(length)
        .arg(offset)
        .arg(rc);
}

} // namespace

class test_rom_transfer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;
    std::unique_ptr<devices_handler> handler;
    QVector<int> waits;

    QString path() const { return dir.filePath(QStringLiteral("update.bin")); }

    // The loader fills the area even for lengths it refuses, which lets the
    // transfer's own limits be tried.
    loaded_image load(const test_image::file &image) const
    {
        return image.write(path()) ? image_source::load(path()) : loaded_image();
    }

    // The block transfer of a run, alone, its waits recorded.
    bool write_blocks(const loaded_image &image, devices_handler *device)
    {
        run_setup setup;
        setup.handler = device;
        setup.image = &image;
        setup.wait = update_wait::plain([this](int ms) { waits.append(ms); });
        waits.clear();
        update_run run(setup, run_events());
        update_run::failure failed;
        return run.write_blocks(failed);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        handler = std::make_unique<devices_handler>();
        QVERIFY(handler->is_bound());
    }

    void blocks_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("ok");
        for (qint64 length : {0, 1, 1999, 2000, 2001, 4000, 4001, 65819, 66906})
            QTest::addRow("%lld", length) << length << true;
        for (qint64 length : {-1, -2000, 66907})
            QTest::addRow("%lld", length) << length << false;
        QTest::newRow("2^31") << (qint64(1) << 31) << false;
    }

    void blocks()
    {
        QFETCH(qint64, length);
        QFETCH(bool, ok);
        // Non-zero bytes run on past the ROM's end, so a block that carries
        // more than its share shows as a dirty tail.
        const test_image::file image(length);
        const loaded_image loaded = load(image);
        QVERIFY(loaded.was_read());
        QVERIFY(sim.configure(boot_config));
        const QByteArray rom_before = sim.rom();

        QCOMPARE(write_blocks(loaded, handler.get()), ok);

        QStringList expected;
        if (ok) {
            for (qint64 offset = 0; offset <= length; offset += 2000)
                expected << born_line(int(qMin<qint64>(2000, length - offset)), int(offset));
        }
        QCOMPARE(sim.log(), expected);
        QCOMPARE(waits, QVector<int>(expected.size(), 20));

        const QByteArray rom = sim.rom();
        QCOMPARE(rom.size(), rom_before.size());
        if (ok) {
            QCOMPARE(rom.left(int(length)), image.bytes.mid(test_image::rom_at, int(length)));
            QCOMPARE(rom.mid(int(length)), rom_before.mid(int(length)));
        } else {
            QCOMPARE(rom, rom_before);
        }
    }

    void refused_block_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("refused_rc");
        // 4001 bytes: blocks at 0, 2000 and 4000.
        QTest::newRow("first block") << boot_config + ";fail=dcBornRom@1" << 1 << 99;
        QTest::newRow("middle block") << boot_config + ";fail=dcBornRom@2" << 2 << 99;
        QTest::newRow("last block") << boot_config + ";fail=dcBornRom@3" << 3 << 99;
        QTest::newRow("mouse not in bootloader") << QStringLiteral("mode=normal") << 1 << 1;
    }

    void refused_block()
    {
        QFETCH(QString, config);
        QFETCH(int, sent);
        QFETCH(int, refused_rc);
        const loaded_image loaded = load(test_image::file(4001));
        QVERIFY(loaded.was_read());
        QVERIFY(sim.configure(config));

        QVERIFY(!write_blocks(loaded, handler.get()));
        const int lengths[] = {2000, 2000, 1};
        QStringList expected;
        for (int i = 0; i < sent; ++i)
            expected << born_line(lengths[i], i * 2000, i + 1 == sent ? refused_rc : 0);
        // Nothing after the refused block: no further call, no pause.
        QCOMPARE(sim.log(), expected);
        QCOMPARE(waits, QVector<int>(sent - 1, 20));
    }

    void no_handler()
    {
        const loaded_image loaded = load(test_image::file(4001));
        QVERIFY(loaded.was_read());
        QVERIFY(sim.configure(boot_config));
        QVERIFY(!write_blocks(loaded, nullptr));
        QVERIFY(waits.isEmpty());
        QVERIFY(sim.log().isEmpty());
    }
};

QTEST_GUILESS_MAIN(test_rom_transfer)
#include "test_rom_transfer.moc"
