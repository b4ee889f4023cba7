// The recordings of tests/recordings/ replayed through the window: UPDATE
// pressed with the simulated library answering each call as recorded (the
// window's own looks at the mouse before and after included), the waits
// shortened, ends in the recorded outcome with its colour.
#include "recording_cases.h"
#include "sim_library.h"
#include "test_support.h"
#include "tools.h"
#include "update_report.h"
#include "update_session.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int speed = 100;

QString sample_image()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin");
}
} // namespace

class test_replay_window : public QObject {
    Q_OBJECT

    sim_library sim;

private slots:
    void initTestCase() { QVERIFY(sim.load()); }
    void cleanup() { QVERIFY(sim.configure()); }

    void window_replays_data() { recording_cases::add_rows(); }

    void window_replays()
    {
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        QTemporaryDir state;
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        // From the window's first look on: what the run does may follow from it.
        QVERIFY(sim.configure(QStringLiteral("replay=%1;speed=%2").arg(recording_cases::path(name)).arg(speed)));
        tools w(nullptr, sample_image());
        w.session()->set_options(session_options::with_wait([](int ms) { QTest::qWait(ms / speed); }));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(child<QPushButton>(w, "pb_update"), Qt::LeftButton);

        QCOMPARE(QString::fromLatin1(outcome_name(w.session()->last_outcome().kind)), outcome);
        const QColor colour = child<QLabel>(w, "lb_progress")->palette().color(QPalette::WindowText);
        QCOMPARE(colour, outcome == QLatin1String("success") ? QColor(Qt::green) : QColor(Qt::red));
        const QStringList differences = sim.log().filter(QRegularExpression(QStringLiteral("^replay: ")));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
        const auto peek = sim.entry<dc_sim::fn_peek>("dcSimPeek");
        QCOMPARE(peek("replay", nullptr, 0), peek("replay_calls", nullptr, 0));
    }
};

QTEST_MAIN(test_replay_window)
#include "test_replay_window.moc"
