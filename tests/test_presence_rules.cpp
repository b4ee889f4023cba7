// When the mouse is looked at again, on a clock the test turns: bursts
// settle, floods are capped, polls only for a silent library, nothing while
// busy. The real-time runs of the window are in test_presence.
#include "presence_rules.h"

#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// One line of a script: at `at` ms, `what` (start, start_poll, event,
// resume, busy, idle, stop).
struct step {
    qint64 at;
    const char *what;
};

// Runs the script up to `until` and returns the times at which an
// inspection was due.
QList<qint64> run(const QVector<step> &script, qint64 until)
{
    presence_rules rules;
    QList<qint64> due;
    int next = 0;
    for (;;) {
        const qint64 rule_at = rules.next_at();
        const qint64 step_at = next < script.size() ? script[next].at : presence_rules::never;
        // The rules' deadline first when both fall together: a timer that is
        // due runs before what arrives at the same moment.
        if (rule_at != presence_rules::never && (step_at == presence_rules::never || rule_at <= step_at)) {
            if (rule_at > until)
                break;
            if (rules.advance(rule_at))
                due << rule_at;
            continue;
        }
        if (step_at == presence_rules::never || step_at > until)
            break;
        const step &s = script[next++];
        const QByteArray what = s.what;
        if (what == "start" || what == "start_poll")
            rules.start(s.at, what == "start_poll");
        else if (what == "event")
            rules.library_event(s.at);
        else if (what == "resume")
            rules.resumed(s.at);
        else if (what == "busy" || what == "idle")
            rules.set_busy(s.at, what == "busy");
        else if (what == "stop")
            rules.stop();
        else
            qFatal("unknown step %s", s.what);
    }
    return due;
}

QVector<step> flood(qint64 from, qint64 to, qint64 every)
{
    QVector<step> steps;
    for (qint64 t = from; t <= to; t += every)
        steps.push_back({t, "event"});
    return steps;
}

} // namespace

Q_DECLARE_METATYPE(step)
Q_DECLARE_METATYPE(QVector<step>)

class test_presence_rules : public QObject {
    Q_OBJECT

private slots:
    void due_times_data()
    {
        QTest::addColumn<QVector<step>>("script");
        QTest::addColumn<qint64>("until");
        QTest::addColumn<QList<qint64>>("due");

        constexpr qint64 gap = presence_rules::min_gap_ms;
        constexpr qint64 poll = presence_rules::poll_ms;
        constexpr qint64 settle = presence_rules::settle_ms;

        QTest::newRow("a silent library is polled")
            << QVector<step>{{0, "start_poll"}} << 2 * poll + 1 << QList<qint64>{0, poll, 2 * poll};
        QTest::newRow("no polling without asking for it")
            << QVector<step>{{0, "start"}} << 3 * poll << QList<qint64>{0};
        QTest::newRow("a burst costs one look, after it settles")
            << QVector<step>{{0, "start_poll"}, {1500, "event"}, {1600, "event"}, {1700, "event"}} << 5 * poll
            << QList<qint64>{0, 1500 + settle};
        QTest::newRow("an event soon after a look waits for the gap")
            << QVector<step>{{0, "start"}, {100, "event"}} << 3 * gap << QList<qint64>{0, gap};
        QVector<step> flooded{{0, "start_poll"}};
        flooded += flood(100, 3000, 10);
        QTest::newRow("a flood: at most one look a second")
            << flooded << 3 * gap + settle << QList<qint64>{0, gap, 2 * gap, 3 * gap};
        QTest::newRow("the first event stops the polls") << QVector<step>{{0, "start_poll"}, {poll + 900, "event"}}
                                                         << 4 * poll << QList<qint64>{0, poll, poll + 900 + settle};
        QTest::newRow("nothing while busy, one look after")
            << QVector<step>{{0, "start_poll"}, {500, "busy"}, {600, "event"}, {3000, "resume"}, {5000, "idle"}}
            << 5000 + gap - 1 << QList<qint64>{0, 5000};
        QTest::newRow("after the update, polls resume for a silent library")
            << QVector<step>{{0, "start_poll"}, {500, "busy"}, {5000, "idle"}} << 5000 + poll
            << QList<qint64>{0, 5000, 5000 + poll};
        QTest::newRow("waking looks at once, within the gap")
            << QVector<step>{{0, "start"}, {200, "resume"}, {5000, "resume"}} << qint64(6000)
            << QList<qint64>{0, gap, 5000};
        QTest::newRow("stopped: nothing more")
            << QVector<step>{{0, "start_poll"}, {1000, "stop"}, {1500, "event"}, {1600, "resume"}} << 3 * poll
            << QList<qint64>{0};
        QTest::newRow("started again: at once, within the gap")
            << QVector<step>{{0, "start_poll"}, {500, "stop"}, {600, "start_poll"}} << qint64(1500)
            << QList<qint64>{0, gap};
    }

    void due_times()
    {
        QFETCH(QVector<step>, script);
        QFETCH(qint64, until);
        QFETCH(QList<qint64>, due);
        QCOMPARE(run(script, until), due);
    }
};

QTEST_GUILESS_MAIN(test_presence_rules)
#include "test_presence_rules.moc"
