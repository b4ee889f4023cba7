// Runs the real executable: only a separate process shows what the
// single-instance guard does across copies and after a killed copy.
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

class test_single_instance : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QProcess>> started;

    QProcess *start(const QStringList &arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-updater"), arguments);
        if (!process->waitForStarted(5000))
            qWarning("could not start the tool");
        started.push_back(std::move(process));
        return started.back().get();
    }

    // A copy that has claimed the guard stays up; give it time to get there.
    static bool stays_up(QProcess *p, int ms = 1500) { return !p->waitForFinished(ms); }

    static void kill_hard(QProcess *p)
    {
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(5000);
    }

private slots:
    void cleanup()
    {
        for (auto &p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    kill_hard(p.get());
            }
        }
        started.clear();
    }

    void second_copy_gives_way_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("arbitrary arguments") << QStringList{"--update", "now", "-x", "update.bin", "--"};
    }

    void second_copy_gives_way()
    {
        QFETCH(QStringList, arguments);
        QProcess *first = start(arguments);
        QVERIFY(stays_up(first));

        QElapsedTimer timer;
        timer.start();
        QProcess *second = start(arguments);
        QVERIFY(second->waitForFinished(5000));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void start_after_killed_copy_succeeds()
    {
        QProcess *first = start();
        QVERIFY(stays_up(first));
        kill_hard(first);

        QProcess *next = start();
        QVERIFY2(stays_up(next), "a killed copy's segment was taken for a running copy");

        // And the new copy guards again.
        QProcess *third = start();
        QVERIFY(third->waitForFinished(5000));
        QCOMPARE(third->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Only "another copy holds it" means giving way quietly; a guard that
    // cannot be made at all is said, and is not a success.
    void guard_failure_is_reported()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The guard's key file lives in the temporary folder; none can be made in /proc.
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/proc"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-updater"), QStringList());
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("vyrn-updater: cannot make sure only one copy runs: ")), qPrintable(error));
    }

    void start_after_copy_ended_succeeds()
    {
        QProcess *first = start();
        QVERIFY(stays_up(first));
        first->terminate();
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(stays_up(start()));
    }
};

QTEST_GUILESS_MAIN(test_single_instance)
#include "test_single_instance.moc"
