// A run's recording played back through the engine: the simulated library
// answers each call as recorded (VYRN_SIM replay), the engine runs with its
// waits compressed, and what the replay recorded is set beside the original.
#pragma once

#include <QList>
#include <QString>

#include <functional>

// One run's recording as read from its log (docs/recording.md).
struct recording {
    int format = 0;
    QString image_sha256;
    qint64 image_size = -1;
    // The calls, waits and outcome in their order ("call ...", "wait 1000",
    // "outcome success"); events are left out, their moments are the library's.
    QStringList steps;
    QString outcome;
    int calls = 0;
    // The front end looked at the mouse before the run ("look" lines): the
    // run's calls may follow from what that look found.
    bool looked = false;
    // The identity the run wrote (dcIDWrite's field 1 as text), empty if none.
    QString identity_written;
    // Why the file holds no recording that can be read.
    QString problem;
};

// The last run in a log file (a file the command line appended to may hold several).
recording read_recording(const QString &log_path);

struct replay_options {
    // How many times faster than recorded the waits run.
    int speed = 100;
    // The simulated library; empty: the one beside the program.
    QString library_path;
    // The image the recording was made with; empty: update.bin beside the program.
    QString image_path;
    // Every wait of the engine, in the recorded milliseconds; empty: the
    // engine's own, `speed` times shorter.
    std::function<void(int milliseconds)> wait;
};

struct replay_result {
    // The replay could not be made at all (no recording, another image, not
    // the simulated library); nothing else is set.
    QString problem;
    bool same_calls = false;
    bool same_outcome = false;
    QString outcome;          // recorded
    QString replayed_outcome; // what the engine came to now
    int calls = 0;            // recorded
    int replayed_calls = 0;
    // The first step that differs (1-based), what the recording has there and
    // what the replay made; 0 when none.
    int difference_index = 0;
    QString expected;
    QString got;
    // What the library said when a call differed from its recording.
    QString library_said;
    qint64 elapsed_ms = 0;
    bool same() const { return problem.isEmpty() && same_calls && same_outcome; }
};

replay_result replay_recording(const QString &log_path, const replay_options &options);
