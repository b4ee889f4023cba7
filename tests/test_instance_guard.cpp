// The one-copy guard's promise, in-process and quick: one holder per name,
// free again once the holder is gone, and names apart from each other; and
// whom its socket serves: its own account (or root), a few at a time, each for
// a short while. How the real programs use it across processes and users is
// test_single_instance's.
#include "single_instance.h"
#include "test_support.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
// The test's own name from CTest, so other trees and tests stay apart; a
// suffix names each guard a row takes.
QByteArray name_for(const char *suffix)
{
    return qgetenv(single_instance::name_variable) + '.' + suffix;
}

#if !defined(Q_OS_WIN)
// The guard serves this many connections of its own account at once, each
// for at most about a second.
constexpr int served_at_once = 4;
constexpr int connection_limit_ms = 1000;
// Room for a loaded machine past that limit.
constexpr int late_ms = 500;
const QByteArray report = QByteArrayLiteral("{\"state\":\"idle\"}");

// A connection to the guard's socket that says nothing; -1 when refused.
int silent_connection(const QString &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8();
    const std::size_t length = std::min<std::size_t>(std::size_t(bytes.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, bytes.constData(), length);
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), size) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Whether the guard closed `fd` within `within_ms` (its greeting read on the way).
bool closed_within(int fd, int within_ms)
{
    const timeval limit{0, within_ms * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    QElapsedTimer clock;
    clock.start();
    char byte = 0;
    while (clock.elapsed() < within_ms) {
        const ssize_t got = ::recv(fd, &byte, 1, 0);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
    }
    return false;
}
#endif

instance_claim claim_as(single_instance &guard, const QByteArray &name)
{
    qputenv(single_instance::name_variable, name);
    QString why;
    const instance_claim claim = guard.claim(&why);
    if (claim == instance_claim::failed)
        qWarning("the guard %s could not be made: %s", name.constData(), qPrintable(why));
    return claim;
}
} // namespace

Q_DECLARE_METATYPE(instance_claim)

class test_instance_guard : public QObject {
    Q_OBJECT

    QByteArray own_name;

private slots:
    void initTestCase() { own_name = qgetenv(single_instance::name_variable); }
    void cleanup() { qputenv(single_instance::name_variable, own_name); }

    void second_claim_data()
    {
        QTest::addColumn<QByteArray>("second_name");
        QTest::addColumn<bool>("first_gone");
        QTest::addColumn<instance_claim>("second");

        QTest::newRow("same name, first held") << name_for("a") << false << instance_claim::other_copy_running;
        QTest::newRow("same name, first gone") << name_for("a") << true << instance_claim::claimed;
        QTest::newRow("another name") << name_for("b") << false << instance_claim::claimed;
    }

    void second_claim()
    {
        QFETCH(QByteArray, second_name);
        QFETCH(bool, first_gone);
        QFETCH(instance_claim, second);

        auto first = std::make_unique<single_instance>(instance_role::window);
        QCOMPARE(claim_as(*first, name_for("a")), instance_claim::claimed);
        QVERIFY(first->is_claimed());
        if (first_gone)
            first.reset();

        single_instance other(instance_role::command_line);
        QCOMPARE(claim_as(other, second_name), second);
        QCOMPARE(other.is_claimed(), second == instance_claim::claimed);
        // A refusal takes nothing from the holder.
        if (first)
            QVERIFY(first->is_claimed());
    }

#if !defined(Q_OS_WIN)
    void whom_the_guard_answers_data()
    {
        QTest::addColumn<int>("silent");         // connections of this account that never ask, made first
        QTest::addColumn<int>("wait_ms");        // before the question
        QTest::addColumn<bool>("other_account"); // the question comes from vyrn-test-other
        QTest::addColumn<bool>("answered");

        QTest::newRow("its own account") << 0 << 0 << false << true;
        // A stuck local client holds a place only for a while.
        QTest::newRow("its own account, after silent ones took every place")
            << served_at_once << connection_limit_ms + late_ms << false << true;
        // Another account learns only that the tool runs.
        QTest::newRow("another account") << 0 << 0 << true << false;
    }

    // What a second copy's `report` question gets from the running copy.
    void whom_the_guard_answers()
    {
        QFETCH(int, silent);
        QFETCH(int, wait_ms);
        QFETCH(bool, other_account);
        QFETCH(bool, answered);
        QStringList prefix;
        if (other_account) {
            QString why;
            prefix = as_other_account(&why);
            if (prefix.isEmpty())
                QSKIP(qPrintable(why));
        }
        single_instance holder(instance_role::window);
        holder.set_report([] { return report; });
        QCOMPARE(claim_as(holder, name_for("answers")), instance_claim::claimed);
        std::vector<int> held;
        for (int i = 0; i < silent; ++i)
            held.push_back(silent_connection(holder.guard_name()));
        const auto close_held = qScopeGuard([&held] {
            for (const int fd : held)
                ::close(fd);
        });
        QVERIFY(std::find(held.begin(), held.end(), -1) == held.end());
        QTest::qWait(wait_ms);

        bool got_report = false;
        if (other_account) {
            QProcess asker;
            const QStringList command =
                prefix
                + QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/guard_abuser"),
                              QStringLiteral("ask"), holder.guard_name()};
            asker.start(command.first(), command.mid(1));
            QVERIFY(asker.waitForStarted());
            asker.write("\n");
            // The holder answers on this thread's events.
            QTRY_VERIFY_WITH_TIMEOUT(asker.state() == QProcess::NotRunning, 5000);
            const QByteArray said = asker.readAllStandardOutput();
            QVERIFY2(said.startsWith("answered "), said.constData());
            got_report = said.trimmed() != "answered 0";
        } else {
            // A second copy asks from its own thread while this one serves.
            std::future<running_copy> asked = std::async(std::launch::async, [] {
                single_instance second(instance_role::command_line);
                return second.ask_running_copy(instance_question::report);
            });
            QTRY_VERIFY_WITH_TIMEOUT(asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 5000);
            const running_copy copy = asked.get();
            QVERIFY(copy.answered);
            got_report = copy.report == report;
        }
        QCOMPARE(got_report, answered);
    }

    // One more connection of its own account than it serves is closed at
    // once, not kept waiting for its question.
    void connections_past_the_few_are_closed_at_once()
    {
        single_instance holder(instance_role::window);
        QCOMPARE(claim_as(holder, name_for("few")), instance_claim::claimed);
        std::vector<int> held;
        const auto close_held = qScopeGuard([&held] {
            for (const int fd : held)
                ::close(fd);
        });
        for (int i = 0; i < served_at_once; ++i) {
            held.push_back(silent_connection(holder.guard_name()));
            QVERIFY(held.back() >= 0);
            // Taken and served before the next one comes.
            QTest::qWait(20);
        }
        held.push_back(silent_connection(holder.guard_name()));
        QVERIFY(held.back() >= 0);
        std::future<bool> closed =
            std::async(std::launch::async, [fd = held.back()] { return closed_within(fd, connection_limit_ms / 2); });
        QTRY_VERIFY_WITH_TIMEOUT(closed.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
                                 connection_limit_ms);
        QVERIFY(closed.get());
        // The served ones are still open.
        QVERIFY(!closed_within(held.front(), 50));
    }
#endif
};

QTEST_GUILESS_MAIN(test_instance_guard)
#include "test_instance_guard.moc"
