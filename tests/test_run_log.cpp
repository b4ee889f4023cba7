// A run's log on its own: the lines a run leaves, in both files, written to
// disk before a long wait and never between blocks.

#include "run_log.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// A file that cannot be opened yields a marker text instead of an empty array, so a failed
// comparison tells a missing log from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace

class test_run_log : public QObject {
    Q_OBJECT

private slots:
    void written_before_long_waits_only_data()
    {
        QTest::addColumn<int>("wait_ms");
        QTest::addColumn<bool>("on_disk");
        QTest::newRow("after a block") << update_waits::after_block_ms << false;
        QTest::newRow("after the check") << update_waits::after_check_ms << false;
        // Together with the next row this pins the limit as inclusive: long_wait_ms itself gets
        // the lines onto disk, one millisecond less does not.
        QTest::newRow("just short of long") << update_waits::long_wait_ms - 1 << false;
        QTest::newRow("long") << update_waits::long_wait_ms << true;
        QTest::newRow("after the restart") << update_waits::after_restart_ms << true;
    }

    void written_before_long_waits_only()
    {
        QFETCH(int, wait_ms);
        QFETCH(bool, on_disk);
        QTemporaryDir dir;
        const QString extra = dir.filePath(QStringLiteral("extra.log"));
        run_log log;
        log.start(dir.filePath(QStringLiteral("logs")), extra);
        QVERIFY(!log.file_path().isEmpty());
        log.note(QStringLiteral("Writing to the device..."));
        log.device_line(QStringLiteral("dcBornRom -> 0"));
        log.wait_starts(wait_ms);
        const QByteArray wait_line = QStringLiteral("wait %1 ms").arg(wait_ms).toUtf8();
        // This has to be read before finish(): by then the wait line is in the file for short
        // waits too, and the rows could no longer be told apart.
        for (const QString &file : {log.file_path(), extra})
            QCOMPARE(contents(file).contains(wait_line), on_disk);

        QCOMPARE(log.finish(), QString());
        const QByteArray whole = contents(log.file_path());
        QCOMPARE(contents(extra), whole);
        // Without trimmed() the newline ending the last line would leave an empty extra element
        // after the split, and the count below would be off by one.
        QList<QByteArray> lines = whole.trimmed().split('\n');
        // The recording's lines (its format, the wait) stand apart from these.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QByteArray &line) { return line.contains("\tvyrn.recording\t"); }),
                    lines.end());
        // QCOMPARE returns from the test on a mismatch, so the indexes 0 to 2 below are only
        // reached when they exist.
        QCOMPARE(lines.size(), 3);
        // Only the end of each line is compared, from the tab before the category onwards; what
        // stands ahead of it is left open.
        QVERIFY2(lines[0].endsWith("\tvyrn.update\tWriting to the device..."), lines[0].constData());
        QVERIFY2(lines[1].endsWith("\tvyrn.device\tdcBornRom -> 0"), lines[1].constData());
        QVERIFY2(lines[2].endsWith("\tvyrn.update\t" + wait_line), lines[2].constData());
    }

    // A new run lets the last one's file go; without a folder none is kept.
    void each_run_its_own_file()
    {
        QTemporaryDir dir;
        run_log log;
        log.start(dir.filePath(QStringLiteral("logs")), QString());
        // Kept now because file_path() is empty once the second start() has been given no folder.
        const QString first = log.file_path();
        log.note(QStringLiteral("first run"));
        log.finish();
        log.start(QString(), QString());
        QVERIFY(log.file_path().isEmpty());
        log.note(QStringLiteral("second run"));
        QCOMPARE(log.finish(), QString());
        // Read after the second finish(), so that text held back until the end of a run would show
        // here as well.
        QVERIFY(!contents(first).contains("second run"));
    }
};

QTEST_GUILESS_MAIN(test_run_log)
#include "test_run_log.moc"
