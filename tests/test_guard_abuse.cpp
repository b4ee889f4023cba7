// The one-copy guard's socket under attack from another local account (and
// from the same one): a window that holds the guard, with the real socket,
// next to a real abuser process. What must hold: the window's descriptors
// stay few, it uses little of a core, and an UPDATE still succeeds. Another
// account that takes the name first is named to the user, and no copy waits
// on it.
#include "copy_report.h"
#include "delay.h"
#include "image_builder.h"
#include "sim_library.h"
#include "single_instance.h"
#include "test_support.h"
#include "tools.h"
#include "update_session.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr int abuse_ms = 3000;
constexpr int sample_ms = 50;
constexpr int ready_wait_ms = 10000;
// The update's waits, shortened but still running the event loop, so the
// socket is served all through the update as it is in a real one.
constexpr int shortened_wait_ms = 10;
// Connections of its own account the guard keeps open at once, and a few
// more for what the update itself opens meanwhile.
constexpr int guard_peers = 4;
constexpr int update_descriptors = 8;
// Share of one core the window may use while abused; spinning on a
// descriptor shortage took 70 %.
constexpr double most_cpu_share = 0.2;

int open_descriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size();
}

QString program(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

class test_guard_abuse : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;
    std::unique_ptr<QProcess> abuser;
    int abuser_descriptors = 0;

    bool start_abuser(const QStringList &prefix, const QStringList &arguments)
    {
        abuser = std::make_unique<QProcess>();
        abuser->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList command = prefix + QStringList{program("guard_abuser")} + arguments;
        abuser->start(command.first(), command.mid(1));
        if (!abuser->waitForStarted(ready_wait_ms))
            return false;
        // What the test itself holds for the abuser, before any abuse.
        abuser_descriptors = open_descriptors();
        abuser->write("\n");
        QElapsedTimer waited;
        waited.start();
        // Events go on meanwhile: the guard is being abused already.
        while (!abuser->readAllStandardOutput().contains("ready")) {
            if (waited.elapsed() > ready_wait_ms || abuser->state() == QProcess::NotRunning)
                return false;
            QTest::qWait(sample_ms);
        }
        return true;
    }

    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        QFile image(image_path());
        const QByteArray bytes = vyrn_image::build_image(vyrn_image::pseudo_random_rom(6001, 4), "V303_1.05");
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(bytes) == bytes.size());
    }

    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
    }

    void cleanup()
    {
        if (abuser) {
            abuser->kill();
            abuser->waitForFinished(5000);
            abuser.reset();
        }
    }

    void window_holds_out_data()
    {
        QTest::addColumn<QString>("abuse");
        QTest::addColumn<bool>("other_account");
        QTest::addColumn<bool>("few_descriptors"); // the window near its descriptor limit

        QTest::newRow("another account holds 3000 connections") << "hold" << true << false;
        QTest::newRow("another account sends junk") << "junk" << true << false;
        QTest::newRow("another account floods") << "flood" << true << false;
        QTest::newRow("another account floods a window out of descriptors") << "flood" << true << true;
        QTest::newRow("the same account holds 3000 connections") << "hold" << false << false;
        QTest::newRow("the same account sends junk") << "junk" << false << false;
    }

    void window_holds_out()
    {
        QFETCH(QString, abuse);
        QFETCH(bool, other_account);
        QFETCH(bool, few_descriptors);
        QStringList prefix;
        if (other_account) {
            QString why;
            prefix = as_other_account(&why);
            if (prefix.isEmpty())
                QSKIP(qPrintable(why));
        }

        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        update_session session;
        QString why;
        QCOMPARE(session.claim_instance(instance_role::window, &why), instance_claim::claimed);
        session.set_options(session_options::with_wait([](int milliseconds, const update_session::tick_function &tick) {
            delay_ms(std::min(milliseconds, shortened_wait_ms));
            if (tick)
                tick(milliseconds);
        }));
        tools window(nullptr, image_path(), &session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(sample_ms);

        const QString name = single_instance(instance_role::window).guard_name();
        QVERIFY2(start_abuser(prefix, {abuse, name, QStringLiteral("3000")}), "the abuser did not get going");
        const int descriptors_before = abuser_descriptors;
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlimit usual = limit;
        const auto restore = qScopeGuard([&usual] { ::setrlimit(RLIMIT_NOFILE, &usual); });
        if (few_descriptors) {
            // Not one more than it has open (the count opened one of its own).
            limit.rlim_cur = rlim_t(open_descriptors() - 1);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        }

        const double cpu_before = cpu_seconds();
        QElapsedTimer clock;
        clock.start();
        int most_descriptors = 0;
        while (clock.elapsed() < abuse_ms) {
            QTest::qWait(sample_ms);
            most_descriptors = std::max(most_descriptors, open_descriptors());
        }
        const double share = (cpu_seconds() - cpu_before) / (double(clock.elapsed()) / 1000.0);
        ::setrlimit(RLIMIT_NOFILE, &usual);
        QVERIFY2(most_descriptors <= descriptors_before + guard_peers + 1,
                 qPrintable(QStringLiteral("%1 descriptors, %2 before").arg(most_descriptors).arg(descriptors_before)));
        QVERIFY2(share <= most_cpu_share, qPrintable(QStringLiteral("%1 of a core").arg(share)));

        // The abuse goes on through the update.
        QVERIFY(abuser->state() == QProcess::Running);
        QTest::mouseClick(child<QPushButton>(window, "pb_update"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(window, "lb_progress")->text(), QStringLiteral("Update Success\u3002\u3002\u3002"));
        QCOMPARE(session.last_outcome().kind, outcome_kind::success);
        QVERIFY2(open_descriptors() <= descriptors_before + guard_peers + update_descriptors,
                 qPrintable(QString::number(open_descriptors())));
    }

    // Another account that takes the name first keeps every copy out; the
    // copy says who it is and ends at once, whatever the name's holder does.
    void squatter_is_named_data()
    {
        QTest::addColumn<QString>("squat");
        QTest::newRow("listens and never accepts") << "listen";
        QTest::newRow("holds the name without listening") << "bind";
    }

    void squatter_is_named()
    {
        QFETCH(QString, squat);
        QString why;
        const QStringList prefix = as_other_account(&why);
        if (prefix.isEmpty())
            QSKIP(qPrintable(why));
        const QString name = single_instance(instance_role::command_line).guard_name();
        QVERIFY2(start_abuser(prefix, {squat, name}), "the abuser did not take the name");
        // Its queue of one filled, so that a copy that waited for it would wait for ever.
        QProcess filler;
        filler.start(program("guard_abuser"), {QStringLiteral("hold"), name, QStringLiteral("4")});

        QProcess copy;
        copy.start(program("vyrn-update"), {QStringLiteral("info"), QStringLiteral("--image"), image_path()});
        QVERIFY(copy.waitForFinished(ready_wait_ms));
        filler.kill();
        filler.waitForFinished();
        QCOMPARE(copy.exitCode(), 75);
        const QString said = QString::fromLocal8Bit(copy.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("a program that does not answer as this tool: account %1, program "
                                              "guard_abuser, process %2")
                                   .arg(other_account_name)
                                   .arg(abuser->processId())),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("administrator")), qPrintable(said));
    }

    // Another account that takes the name first and answers as the window
    // would, with a report of an update it invents, is not believed: the
    // reader says the name is held and ends with 75, as a flash does.
    void another_accounts_report_is_not_believed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("status") << "status";
        QTest::newRow("info") << "info";
    }

    void another_accounts_report_is_not_believed()
    {
        QFETCH(QString, command);
        QString why;
        const QStringList prefix = as_other_account(&why);
        if (prefix.isEmpty())
            QSKIP(qPrintable(why));
        copy_report invented;
        invented.updating = true;
        invented.has_progress = true;
        invented.progress.fraction = 0.2;
        const QByteArray report = encode_copy_report(invented);
        const QString name = single_instance(instance_role::command_line).guard_name();
        QVERIFY2(start_abuser(prefix, {QStringLiteral("answer"), name, QString::fromUtf8(report)}),
                 "the abuser did not take the name");

        QProcess copy;
        copy.start(program("vyrn-update"),
                   {command, QStringLiteral("--json"), QStringLiteral("--image"), image_path()});
        QVERIFY(copy.waitForFinished(ready_wait_ms));
        const QByteArray out = copy.readAllStandardOutput();
        QVERIFY2(copy.exitCode() == 75, out.constData());
        QVERIFY2(!out.contains("other_copy"), out.constData());
        QVERIFY2(out.contains("another user's window"), out.constData());
    }
};

QTEST_MAIN(test_guard_abuse)
#include "test_guard_abuse.moc"
