#include "terminal.h"

#include "help_text.h"
#include "stop_signals.h"

#include <QByteArray>
#include <QEventLoop>
#include <QIODevice>
#include <QSocketNotifier>

#include <csignal>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <io.h>
#include <windows.h>
#endif

namespace {
// An answer is a word; a longer line is read in pieces of this size.
constexpr int answer_chunk = 256;
#if defined(Q_OS_WIN)
// How often the question looks whether the line or a stop has come, and how
// long a stop may lag behind the read it ended.
constexpr int answer_poll_ms = 20;
constexpr int stop_after_read_ms = 300;
#endif

bool says_yes(const QByteArray &line)
{
    // Trimming also removes the line ending, so "Yes\r\n" becomes "yes"; "yes please" is still a
    // no.
    const QByteArray word = line.trimmed().toLower();
    return word == "y" || word == "yes";
}

constexpr char32_t delete_character = 0x7F;
// Exclusive: the C1 controls are 0x80 to 0x9F.
constexpr char32_t c1_end = 0xA0;
const QChar ellipsis(0x2026);

// Marks that reorder or break the text around them on a terminal.
bool steers_text(char32_t c)
{
    // The Arabic letter mark, the left-to-right and right-to-left marks, the line and paragraph
    // separators with the embeddings and overrides, and the isolates.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

#if defined(Q_OS_UNIX)
constexpr int read_end = 0;
constexpr int write_end = 1;
// Open ends also tell a second terminal_resize that one is already watching.
int resize_pipe[2] = {-1, -1};
struct sigaction previous_resize_action;

void on_resize(int)
{
    const int saved_errno = errno;
    // The value carries nothing; that a byte arrived is the message.
    const char byte = 0;
    if (::write(resize_pipe[write_end], &byte, 1) < 0) {
        // A full pipe already says so.
    }
    errno = saved_errno;
}
#endif
} // namespace

int terminal_columns(int fd)
{
#if defined(Q_OS_UNIX)
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0)
        return size.ws_col;
#else
    Q_UNUSED(fd)
#endif
    return 0;
}

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Whole pairs are copied first, so the surrogate test further down meets only lone halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
            continue;
        }
        const char32_t u = c.unicode();
        // Newline and tab are escaped as well: a newline comes out as "\x0a".
        if (u < 0x20 || u == delete_character || (u > delete_character && u < c1_end))
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (c.isSurrogate() || steers_text(u))
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString elided(const QString &text, int columns)
{
    // Widths are counted in columns, not in characters, since the two can differ.
    if (help_text::columns(text) <= columns)
        return text;
    QString cut;
    int width = 0;
    const int room = columns - 1; // for the ellipsis
    // Going by code points keeps a surrogate pair from being cut in half. With 4 columns the room
    // is 3, so "abcdef" becomes "abc…"; a two-column character after "ab" does not fit and gives
    // "ab…".
    for (const uint c : text.toUcs4()) {
        const int w = help_text::code_point_columns(c);
        if (width + w > room)
            break;
        width += w;
        cut += QString::fromUcs4(&c, 1);
    }
    // With no columns at all even the ellipsis has no room.
    return columns > 0 ? cut + ellipsis : QString();
}

terminal_resize::terminal_resize(QObject *parent) : QObject(parent)
{
#if defined(Q_OS_UNIX) && defined(SIGWINCH)
    // A second object made while one is watching stays without a notifier and never emits.
    if (resize_pipe[read_end] >= 0 || ::pipe(resize_pipe) != 0)
        return;
    for (const int fd : resize_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action {};
    action.sa_handler = on_resize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &action, &previous_resize_action);
    notifier = new QSocketNotifier(resize_pipe[read_end], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads everything waiting, so a burst of size changes gives one resized().
        while (::read(resize_pipe[read_end], bytes, sizeof bytes) > 0) {
        }
        emit resized();
    });
#endif
}

terminal_resize::~terminal_resize()
{
#if defined(Q_OS_UNIX) && defined(SIGWINCH)
    if (!notifier)
        return;
    // Notifier first, then the old action, then the pipe: neither the notifier nor the handler may
    // be left with a closed descriptor.
    delete notifier;
    ::sigaction(SIGWINCH, &previous_resize_action, nullptr);
    for (int &fd : resize_pipe) {
        ::close(fd);
        fd = -1;
    }
#endif
}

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
    prompt_out.write(printable(question).toUtf8());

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
    // The line is read on a thread of its own and the event loop waits, so
    // that Ctrl+C ends the question at once and is said, as on Linux; the
    // console's own handler, which would end the program without a word, is
    // held off meanwhile. A reader still blocked then ends with the program.
    struct reading {
        QByteArray line;
        std::atomic<bool> done{false};
    };
    const auto state = std::make_shared<reading>();
    std::thread([state] {
        const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        char chunk[answer_chunk];
        DWORD n = 0;
        while (ReadFile(in, chunk, sizeof chunk, &n, nullptr) && n > 0) {
            state->line.append(chunk, int(n));
            if (state->line.contains('\n'))
                break;
        }
        state->done.store(true);
    }).detach();
    if (stops)
        stops->set_holding(true);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (state->done.load())
            loop.quit();
    });
    poll.start(answer_poll_ms);
    if (stops)
        QObject::connect(stops, &stop_signals::arrived, &loop, [&](int number) {
            answer.signal_number = number;
            loop.quit();
        });
    loop.exec();
    // Ctrl+C also ends the console's read: its request may come a moment after.
    for (int waited = 0; stops && answer.signal_number == 0 && waited < stop_after_read_ms; waited += answer_poll_ms) {
        answer.signal_number = stops->take_pending();
        if (answer.signal_number != 0 || (state->done.load() && state->line.contains('\n')))
            break;
        QThread::msleep(answer_poll_ms);
    }
    if (stops)
        stops->set_holding(false);
    answer.yes =
        answer.signal_number == 0 && state->done.load() && says_yes(state->line.left(state->line.indexOf('\n')));
#endif
    if (answer.signal_number != 0)
        prompt_out.write("\n");
    return answer;
}
