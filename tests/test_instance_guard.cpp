// The one-copy guard's promise, in-process and quick: one holder per name,
// free again once the holder is gone, and names apart from each other. How
// the real programs use it across processes and users is test_single_instance's.
#include "single_instance.h"

#include <QtTest>

#include <memory>

namespace {
// The test's own name from CTest, so other trees and tests stay apart; a
// suffix names each guard a row takes.
QByteArray name_for(const char *suffix)
{
    return qgetenv(single_instance::name_variable) + '.' + suffix;
}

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
};

QTEST_GUILESS_MAIN(test_instance_guard)
#include "test_instance_guard.moc"
