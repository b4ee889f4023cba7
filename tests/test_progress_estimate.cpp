// The progress estimate on its own, fed the steps of whole runs as the
// sequence feeds them: what it promises must add up to what is still to come.

#include "progress_estimate.h"

#include <QtTest>

#include <vector>

using namespace update_waits;

namespace {
constexpr int call_ms = progress_estimate::expected_call_ms;
// The identity stamp's calls: a listing, three field writes and a read-back.
constexpr int stamp_ms = 5 * call_ms;

// What is left once the bootloader is there (or the mouse was found in it):
// the erase, the blocks, the check, the restart and the stamp.
qint64 left_from_erase_ms(int blocks)
{
    return call_ms + after_erase_ms + qint64(blocks) * (call_ms + after_block_ms) + call_ms + after_check_ms + call_ms
           + after_restart_ms + stamp_ms;
}

// Feeds an estimate what a run sends it, and keeps every progress it tells.
class run_driver {
public:
    progress_estimate estimate{[this](const update_progress &p) { told.push_back(p); }};
    std::vector<update_progress> told;

    void call() { estimate.called(); }
    void wait(int ms, bool ticks = true)
    {
        estimate.wait_starts(ms);
        if (ticks && ms >= long_wait_ms)
            estimate.waiting(ms, ms / 2);
        estimate.waited(ms);
    }
    // The switch and the tests for the bootloader; it answers at test
    // `answered_at` (1: at once, asked again to be sure).
    void switch_and_search(int answered_at)
    {
        estimate.step(update_phase::switching_to_bootloader, 0);
        call();
        estimate.step(update_phase::waiting_for_bootloader, 0);
        wait(after_switch_ms);
        estimate.bootloader_search_started();
        call();
        if (answered_at > 1) {
            wait(before_second_test_ms);
            wait(before_second_test_ms);
        }
        call();
        if (answered_at > 2) {
            wait(before_third_test_ms);
            call();
        }
        estimate.bootloader_answered();
    }
    void write(int blocks)
    {
        estimate.step(update_phase::erasing, 0);
        call();
        wait(after_erase_ms);
        for (int i = 1; i <= blocks; ++i) {
            estimate.step(update_phase::writing, i);
            call();
            wait(after_block_ms);
        }
        estimate.step(update_phase::checking, 0);
        call();
        wait(after_check_ms);
        estimate.step(update_phase::restarting, 0);
        call();
        wait(after_restart_ms);
        estimate.step(update_phase::stamping_identity, 0);
        for (int i = 0; i < 5; ++i)
            call();
    }
};
} // namespace

class test_progress_estimate : public QObject {
    Q_OBJECT

private slots:
    void whole_runs_data()
    {
        QTest::addColumn<bool>("via_switch");
        QTest::addColumn<int>("answered_at");
        QTest::addColumn<int>("blocks");
        QTest::newRow("bootloader at the first test") << true << 1 << 3;
        QTest::newRow("bootloader at the second test") << true << 2 << 3;
        QTest::newRow("bootloader at the third test") << true << 3 << 33;
        QTest::newRow("found in its bootloader") << false << 0 << 33;
    }

    // Once the bootloader is there the promise is exact; before, it holds
    // the worst case. The bar never goes back, and only success fills it.
    void whole_runs()
    {
        QFETCH(bool, via_switch);
        QFETCH(int, answered_at);
        QFETCH(int, blocks);
        run_driver run;
        run.estimate.route_chosen(via_switch, blocks);
        const qint64 search_worst_ms = call_ms + after_switch_ms + presence_tests * call_ms + bootloader_worst_case_ms;
        if (via_switch) {
            run.switch_and_search(answered_at);
            QVERIFY(!run.told.empty());
            QCOMPARE(qRound64(run.told.front().seconds_left * 1000), left_from_erase_ms(blocks) + search_worst_ms);
        }
        const std::size_t before_erase = run.told.size();
        run.write(blocks);
        QCOMPARE(run.told.at(before_erase).phase, update_phase::erasing);
        QCOMPARE(qRound64(run.told.at(before_erase).seconds_left * 1000), left_from_erase_ms(blocks));
        QCOMPARE(run.told.back().phase, update_phase::stamping_identity);
        QCOMPARE(qRound64(run.told.back().seconds_left * 1000), stamp_ms);

        double last = 0.0;
        for (const update_progress &p : run.told) {
            QVERIFY2(p.fraction >= last && p.fraction < 1.0, qPrintable(QString::number(p.fraction)));
            QCOMPARE(p.block_count, p.phase == update_phase::writing ? blocks : 0);
            last = p.fraction;
        }
        run.estimate.succeeded();
        QCOMPARE(run.told.back().phase, update_phase::finished);
        QCOMPARE(run.told.back().fraction, 1.0);
    }

    // A long wait moves the bar as it goes: half of the restart's wait is
    // half of it off the time left.
    void long_wait_counts_as_it_goes()
    {
        run_driver run;
        run.estimate.route_chosen(false, 1);
        run.estimate.step(update_phase::restarting, 0);
        const double at_start = run.told.back().seconds_left;
        run.estimate.waiting(after_restart_ms, after_restart_ms / 2);
        QCOMPARE(run.told.back().phase, update_phase::restarting);
        QCOMPARE(qRound64((at_start - run.told.back().seconds_left) * 1000), qint64(after_restart_ms / 2));
        // A tick past the wait's end counts no more than the wait.
        run.estimate.waiting(after_restart_ms, 3 * after_restart_ms);
        QCOMPARE(qRound64((at_start - run.told.back().seconds_left) * 1000), qint64(after_restart_ms));
    }

    // Before the mouse is about to be changed nothing is promised.
    void nothing_before_the_route()
    {
        run_driver run;
        run.estimate.step(update_phase::switching_to_bootloader, 0);
        run.estimate.waiting(after_switch_ms, 10);
        QVERIFY(run.told.empty());
    }
};

QTEST_GUILESS_MAIN(test_progress_estimate)
#include "test_progress_estimate.moc"
