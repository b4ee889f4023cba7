#include "terminal.h"

#include "stop_signals.h"

#include <QByteArray>
#include <QEventLoop>
#include <QIODevice>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {
// An answer is a word; a longer line is read in pieces of this size.
constexpr int answer_chunk = 256;

bool says_yes(const QByteArray &line)
{
    const QByteArray word = line.trimmed().toLower();
    return word == "y" || word == "yes";
}
} // namespace

bool is_terminal(std::FILE *stream)
{
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(fileno(stream)) == 1;
#endif
}

terminal_answer ask_on_terminal(QIODevice &prompt_out, const QString &question, stop_signals *stops)
{
    terminal_answer answer;
    if (stops && (answer.signal_number = stops->take_pending()) != 0)
        return answer;
    prompt_out.write(question.toUtf8());

#if defined(Q_OS_UNIX)
    // Waiting in the event loop rather than in read() lets a stop request
    // end the question at once.
    QByteArray line;
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char chunk[answer_chunk];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            return;
        if (n <= 0) {
            input.setEnabled(false);
            loop.quit();
            return;
        }
        line.append(chunk, int(n));
        if (line.contains('\n'))
            loop.quit();
    });
    if (stops)
        QObject::connect(stops, &stop_signals::arrived, &loop, [&](int number) {
            answer.signal_number = number;
            loop.quit();
        });
    loop.exec();
    if (answer.signal_number == 0 && stops)
        answer.signal_number = stops->take_pending();
    answer.yes = answer.signal_number == 0 && says_yes(line.left(line.indexOf('\n')));
#else
    // The console ends the program on Ctrl+C before the device phase.
    char line[answer_chunk];
    answer.yes = std::fgets(line, sizeof line, stdin) && says_yes(QByteArray(line));
#endif
    if (answer.signal_number != 0)
        prompt_out.write("\n");
    return answer;
}
