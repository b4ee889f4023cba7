// What the command line needs of a terminal: whether a stream is one, how
// wide it is and when that changes, text that cannot steer it, and a yes/no
// question answered on it.
#pragma once

#include <QObject>
#include <QString>

#include <cstdio>

class QIODevice;
class QSocketNotifier;
class stop_signals;

bool is_terminal(std::FILE *stream);

// The terminal's width in columns, 0 when the descriptor is no terminal or
// does not say.
int terminal_columns(int fd);

// The text with everything that could steer a terminal shown as an escape
// instead: C0 and C1 control characters and DEL ("\x1b"), the marks that
// reorder text and the line separators ("\u202e"), and halves of UTF-16
// surrogate pairs without their other half ("\ud800"). A backslash stays.
QString printable(const QString &text);

// The text cut to at most `columns` columns, ending in "…" when it was cut.
QString elided(const QString &text, int columns);

// A terminal that changed its size (SIGWINCH); never on Windows, whose
// console does not say.
class terminal_resize : public QObject {
    Q_OBJECT

public:
    explicit terminal_resize(QObject *parent = nullptr);
    ~terminal_resize() override;
    terminal_resize(const terminal_resize &) = delete;
    terminal_resize &operator=(const terminal_resize &) = delete;

signals:
    void resized();

private:
    QSocketNotifier *notifier = nullptr;
};

struct terminal_answer {
    bool yes = false;
    // A stop request that came instead of an answer; 0 when none did.
    int signal_number = 0;
};

// Writes `question` (made printable) to `prompt_out` and reads one line from
// standard input. Only "y" and "yes" (any case) say yes; an empty line or the
// end of the input say no. On Unix a stop request from `stops` ends the wait
// at once.
terminal_answer ask_on_terminal(QIODevice &prompt_out, const QString &question, stop_signals *stops);
