// The record of what this computer wrote: what is found again, what is passed
// over (damaged or foreign lines, another identity), its bound, and that
// writers at once lose nothing.
#include "firmware_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

namespace {
// Only identity, minute and version differ between records, so a test can tell them apart by these
// alone. The minute must stay within 0 to 59, since a QTime with minute 60 is invalid; callers
// that count higher pass i % 60.
firmware_record record_of(const QString &identity, int minute, const QString &version = QStringLiteral("V303_1.05"))
{
    firmware_record record;
    record.identity = identity;
    record.version = version;
    record.rom_length = 65536;
    record.check_value = 0x1234abcdu;
    record.sha256 = QString(64, QLatin1Char('a'));
    record.written_at = QDateTime(QDate(2026, 12, 16), QTime(10, minute), Qt::UTC);
    record.tool_version = QStringLiteral("1.0.0");
    return record;
}

// A file that cannot be opened gives an empty list, so a size check then fails instead of
// crashing. Splitting at the newline leaves an empty piece after the last record, which has to go
// or each count would be one too high.
QList<QByteArray> lines_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}
} // namespace

class test_firmware_records : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The folder is shared by all tests of the class, so each test needs file names of its own.
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void finds_the_newest_record_of_an_identity()
    {
        const QString own = path(QStringLiteral("newest/own.jsonl"));
        const QString system = path(QStringLiteral("newest/system.jsonl"));
        firmware_records system_store(system, {system});
        // The newest record of A (10:03) is written first and into the other file, so neither the
        // order of writing nor a look at the store's own file alone would find it. The folder does
        // not exist yet; add has to make it.
        QVERIFY(system_store.add(record_of(QStringLiteral("KTL-VRN-A"), 3, QStringLiteral("V303_1.07")), nullptr));
        firmware_records store(own, {own, system});
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), &why), qPrintable(why));
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 2, QStringLiteral("V303_1.06")), nullptr));
        // B is newer than every record of A, so a search that took the newest record before
        // matching the identity would miss A.
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-B"), 4), nullptr));

        // The newest write wins, whichever file holds it.
        const auto found = store.find(QStringLiteral("KTL-VRN-A"));
        QVERIFY(found);
        QCOMPARE(found->version, QStringLiteral("V303_1.07"));
        QCOMPARE(found->rom_length, qint64(65536));
        QCOMPARE(found->check_value, 0x1234abcdu);
        QCOMPARE(found->written_at, record_of(QString(), 3).written_at);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-C")));
        QVERIFY(!store.find(QString()));
        // Every write kept, in the files the writers own.
        QCOMPARE(lines_of(own).size(), 3);
        QCOMPARE(lines_of(system).size(), 1);
    }

    void passes_over_damaged_and_foreign_lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("{\"kind\":\"vyrn-firmware-record\",\"identity\":");
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
        QTest::newRow("foreign object") << QByteArray("{\"identity\":\"KTL-VRN-X\",\"rom_length\":1}");
        // All fields are there, so only the format number can cause the rejection.
        QTest::newRow("another format") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":9,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":1,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("no ROM length") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"check_value\":1,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        // 4294967296 is 2^32, one more than 32 bits hold; cut down to 32 bits it would pass as 0.
        QTest::newRow("check value out of range") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":4294967296,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("no time") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":1,\"sha256\":\"\",\"written_at\":\"yesterday\"}");
    }

    // A damaged line costs only itself: the records around it are found and
    // kept when the next one is added.
    void passes_over_damaged_and_foreign_lines()
    {
        QFETCH(QByteArray, line);
        // The row's name goes into the file name, so no row reads lines left by another.
        const QString own = path(QStringLiteral("damaged/%1.jsonl").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
        firmware_records store(own, {own});
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), nullptr));
        {
            // The inner block closes the file, which flushes the line to disk before the store
            // reads it.
            QFile file(own);
            QVERIFY(file.open(QIODevice::Append));
            file.write(line + '\n');
        }
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-X")));
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-B"), 2), &why), qPrintable(why));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-A")));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-B")));
    }

    void keeps_only_the_newest()
    {
        const QString own = path(QStringLiteral("bounded.jsonl"));
        firmware_records store(own, {own});
        const int extra = 3;
        // A full store, as years of updates leave it, then a few more.
        {
            // One line written by add itself serves as the pattern, so the test need not spell out
            // the format. All copies carry the same time, which leaves their place in the file as
            // the only sign of age.
            firmware_records full(path(QStringLiteral("full.jsonl")), {});
            QVERIFY(full.add(record_of(QStringLiteral("KTL-VRN-0"), 0), nullptr));
            const QByteArray first = lines_of(path(QStringLiteral("full.jsonl"))).value(0);
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int i = 0; i < firmware_records::kept_records; ++i)
                file.write(QByteArray(first).replace("KTL-VRN-0", QStringLiteral("KTL-VRN-%1").arg(i).toUtf8()) + '\n');
        }
        // Numbering goes on where the copies stopped. Three more records push out 0, 1 and 2, so 3
        // is the oldest left; the checks below look at both sides of that edge.
        for (int i = firmware_records::kept_records; i < firmware_records::kept_records + extra; ++i)
            QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-%1").arg(i), i % 60), nullptr));
        QCOMPARE(lines_of(own).size(), firmware_records::kept_records);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-0")));
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-%1").arg(extra - 1)));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-%1").arg(extra)));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-%1").arg(firmware_records::kept_records + extra - 1)));
    }

    // A huge file is read from its end only, so a look at the mouse stays quick.
    void reads_only_the_end_of_a_huge_file()
    {
        const QString own = path(QStringLiteral("huge.jsonl"));
        {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One run without a newline, twice the read limit, so the part read back holds no line
            // start at all.
            file.write(QByteArray(int(firmware_records::max_read_bytes) * 2, 'x'));
        }
        firmware_records store(own, {own});
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-END"), 1), &why), qPrintable(why));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-END")));
        // Appending would have left the file above twice the limit; the size shows that add
        // rewrote it without the filler.
        QVERIFY(QFileInfo(own).size() < firmware_records::max_read_bytes);
    }

    void unwritable_store_says_why_data()
    {
        QTest::addColumn<QString>("file");
        // A folder below a plain file cannot be made, not even by root.
        QTest::newRow("below a plain file") << QStringLiteral("plain/records.jsonl");
        QTest::newRow("no folder known") << QString();
    }

    void unwritable_store_says_why()
    {
        QFETCH(QString, file);
        // This puts a file where the first row needs a folder.
        QFile plain(path(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // An empty name must reach the store empty; path() would turn it into a real path.
        const QString own = file.isEmpty() ? QString() : path(file);
        firmware_records store(own, {own});
        QString why;
        QVERIFY(!store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-A")));
    }

    // Two writers at once: each waits for the other's rewrite, so every
    // record written is there afterwards.
    void writers_at_once_lose_nothing()
    {
        const QString own = path(QStringLiteral("together.jsonl"));
        // The final count holds only while both writers' records together, 20, stay within
        // kept_records.
        constexpr int per_writer = 10;
        std::vector<std::thread> writers;
        // A QVERIFY inside the lambda would only leave the lambda, so failures are counted and
        // compared after the join. Each thread has its own element, so no lock is needed.
        std::vector<int> failures(2, 0);
        for (int w = 0; w < 2; ++w) {
            writers.emplace_back([&, w] {
                // Each thread has its own store, so the two share nothing but the file.
                firmware_records store(own, {own});
                for (int i = 0; i < per_writer; ++i) {
                    if (!store.add(record_of(QStringLiteral("KTL-VRN-%1-%2").arg(w).arg(i), i % 60), nullptr))
                        ++failures[std::size_t(w)];
                }
            });
        }
        // The join must come before the checks, and a std::thread destroyed while joinable ends
        // the program.
        for (std::thread &writer : writers)
            writer.join();
        QCOMPARE(failures, std::vector<int>(2, 0));
        QCOMPARE(lines_of(own).size(), 2 * per_writer);
    }
};

QTEST_GUILESS_MAIN(test_firmware_records)
#include "test_firmware_records.moc"
