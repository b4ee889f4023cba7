// The presence rules on the event loop's clock: emits due() when the mouse is
// to be looked at again.
#pragma once

#include "presence_rules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class presence_watch : public QObject {
    Q_OBJECT

public:
    static constexpr int settle_ms = presence_rules::settle_ms;
    static constexpr int min_gap_ms = presence_rules::min_gap_ms;
    static constexpr int poll_ms = presence_rules::poll_ms;

    explicit presence_watch(QObject *parent = nullptr);

    void start(bool poll);
    void stop();
    bool is_started() const { return rules.is_started(); }
    void library_event();
    void resumed();
    void set_busy(bool on);

signals:
    void due();

private:
    qint64 now() const { return clock.elapsed(); }
    void on_timer();
    void arm();

    presence_rules rules;
    QElapsedTimer clock;
    QTimer timer;
};
