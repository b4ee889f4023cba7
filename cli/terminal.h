// What the command line needs of a terminal: whether a stream is one, and a
// yes/no question answered on it.
#pragma once

#include <QString>

#include <cstdio>

class QIODevice;
class stop_signals;

bool is_terminal(std::FILE *stream);

struct terminal_answer {
    bool yes = false;
    // A stop request that came instead of an answer; 0 when none did.
    int signal_number = 0;
};

// Writes `question` to `prompt_out` and reads one line from standard input.
// Only "y" and "yes" (any case) say yes; an empty line or the end of the
// input say no. On Unix a stop request from `stops` ends the wait at once.
terminal_answer ask_on_terminal(QIODevice &prompt_out, const QString &question, stop_signals *stops);
