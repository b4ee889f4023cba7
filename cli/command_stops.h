// The stop requests of one command through the one stop policy.
#pragma once

#include "cli_output.h"
#include "stop_policy.h"
#include "stop_signals.h"

#include <QCoreApplication>
#include <QObject>

// Every stop request of one command, from its start to its end, through one
// policy: a wait that processes events reports a request while nobody else
// listens, and it must still end the command at the next check.
class command_stops {
public:
    command_stops(stop_signals *watched, cli_output &output) : stops(watched)
    {
        if (!stops)
            return;
        connection = QObject::connect(stops, &stop_signals::arrived, [this, &output](int number) {
            if (policy.arrived(number))
                output.warning(QCoreApplication::translate("cli",
                                                           "the mouse is being written; stopping now could leave it "
                                                           "unusable, so the update goes on to its end"));
        });
    }
    ~command_stops() { QObject::disconnect(connection); }
    command_stops(const command_stops &) = delete;
    command_stops &operator=(const command_stops &) = delete;

    // The request that ends the command here, or 0; requests not yet
    // reported are taken up first.
    int asked()
    {
        if (stops)
            stops->take_pending();
        return policy.stop_signal();
    }
    stop_policy::step before_change()
    {
        if (stops) {
            stops->set_holding(true);
            stops->take_pending();
        }
        return policy.before_change();
    }
    stop_signals *signals_watched() const { return stops; }

private:
    stop_signals *stops;
    stop_policy policy;
    QMetaObject::Connection connection;
};
