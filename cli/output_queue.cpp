#include "output_queue.h"

#include "terminal.h"

#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <QSocketNotifier>

#if defined(Q_OS_WIN)
#include <QString>

#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// How often a drain asks whether to give up.
constexpr auto drain_poll = std::chrono::milliseconds(50);
constexpr int stream_count = 2;

int index_of(output_queue::stream s)
{
    return s == output_queue::stream::out ? 0 : 1;
}

#if defined(Q_OS_WIN)
// A console shows bytes in its own code page, which is seldom UTF-8: there
// the text goes as UTF-16. Pipes and files keep the UTF-8 bytes.
bool is_console(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

int write_console(HANDLE handle, const char *data, std::size_t size)
{
    // Every item is a whole text in UTF-8, so no character is split here.
    const QString text = QString::fromUtf8(data, int(size));
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    DWORD left = DWORD(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteConsoleW(handle, wide, left, &written, nullptr) || written == 0)
            return EIO;
        wide += written;
        left -= written;
    }
    return 0;
}
#endif

// The descriptor takes all bytes or says why not.
int write_all(int fd, const char *data, std::size_t size)
{
#if defined(Q_OS_WIN)
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (is_console(handle))
        return write_console(handle, data, size);
#endif
    while (size > 0) {
#if defined(Q_OS_WIN)
        const int n = ::_write(fd, data, unsigned(qMin<std::size_t>(size, 1u << 30)));
#else
        const ssize_t n = ::write(fd, data, size);
#endif
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}
// Where Qt's messages go while an output_queue has taken them.
output_queue *message_queue = nullptr;
} // namespace

struct output_queue::shared {
    struct item {
        int stream;
        QByteArray bytes;
        bool latest;
    };

    int fds[stream_count];
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<item> items;
    bool writing = false;
    bool quit = false;
    int error[stream_count] = {0, 0};
    std::function<void()> out_failed;

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return quit || !items.empty(); });
            if (items.empty())
                return;
            const item next = std::move(items.front());
            items.pop_front();
            if (error[next.stream] != 0)
                continue;
            writing = true;
            lock.unlock();
            const int failed = write_all(fds[next.stream], next.bytes.constData(), std::size_t(next.bytes.size()));
            lock.lock();
            writing = false;
            error[next.stream] = failed;
            if (failed != 0 && next.stream == 0 && out_failed)
                out_failed();
            changed.notify_all();
        }
    }

    bool idle() const { return items.empty() && !writing; }
};

output_queue::output_queue(int out_fd, int err_fd) : state(std::make_shared<shared>())
{
    state->fds[0] = out_fd;
    state->fds[1] = err_fd;
    // The thread holds the state too: if a reader never comes back, it may
    // stay blocked in a write after this object is gone.
    std::thread([keep = state] { keep->run(); }).detach();
}

output_queue::~output_queue()
{
    if (messages_taken) {
        qInstallMessageHandler(nullptr);
        message_queue = nullptr;
    }
    std::lock_guard<std::mutex> lock(state->mutex);
    state->quit = true;
    state->changed.notify_all();
}

void output_queue::put(stream s, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(state->mutex);
    state->items.push_back({index_of(s), bytes, false});
    state->changed.notify_all();
}

void output_queue::put_latest(stream s, const QByteArray &bytes)
{
    const int i = index_of(s);
    std::lock_guard<std::mutex> lock(state->mutex);
    // Only the stream's last unwritten item is replaced: one before a kept
    // item of the stream (a status line, the line break under the frozen
    // progress line) belongs to what came before it.
    for (auto it = state->items.rbegin(); it != state->items.rend(); ++it) {
        if (it->stream != i)
            continue;
        if (it->latest) {
            it->bytes = bytes;
            return;
        }
        break;
    }
    state->items.push_back({i, bytes, true});
    state->changed.notify_all();
}

bool output_queue::drain(const std::function<bool()> &give_up)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->idle()) {
        state->changed.wait_for(lock, drain_poll);
        if (state->idle())
            break;
        if (give_up) {
            lock.unlock();
            const bool stop = give_up();
            lock.lock();
            if (stop)
                return state->idle();
        }
    }
    return true;
}

QString output_queue::failure(stream s) const
{
    std::lock_guard<std::mutex> lock(state->mutex);
    const int error = state->error[index_of(s)];
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

bool output_queue::reader_gone(stream s) const
{
    std::lock_guard<std::mutex> lock(state->mutex);
    return state->error[index_of(s)] == EPIPE;
}

void output_queue::on_out_failure(std::function<void()> call)
{
    std::lock_guard<std::mutex> lock(state->mutex);
    state->out_failed = std::move(call);
}

reader_watch::reader_watch(output_queue &output, int out_fd, QObject *parent) : QObject(parent), queue(output)
{
    // Queued: the call comes on the writing thread, and this object may be
    // gone by the time the event loop runs it (its events go with it).
    queue.on_out_failure([this] { QMetaObject::invokeMethod(this, &reader_watch::mark_gone, Qt::QueuedConnection); });
#if defined(Q_OS_UNIX)
    // Only pipes: a terminal or a file never loses its reader this way, and
    // the flag is read without taking any input away from a terminal.
    struct stat info {};
    if (::fstat(out_fd, &info) == 0 && S_ISFIFO(info.st_mode)) {
        auto *hang_up = new QSocketNotifier(out_fd, QSocketNotifier::Exception, this);
        connect(hang_up, &QSocketNotifier::activated, this, [this, hang_up] {
            // Only an error state reaches an exception notifier on a pipe's
            // writing end; ask the kernel which, so nothing else ends us.
            pollfd p{};
            p.fd = int(hang_up->socket());
            if (::poll(&p, 1, 0) == 1 && (p.revents & POLLERR)) {
                hang_up->setEnabled(false);
                mark_gone();
            }
        });
    }
#else
    Q_UNUSED(out_fd)
#endif
}

reader_watch::~reader_watch()
{
    queue.on_out_failure({});
}

void reader_watch::mark_gone()
{
    if (gone_seen)
        return;
    gone_seen = true;
    emit gone();
}

namespace {
void queue_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = qFormatLogMessage(type, context, printable(message));
    if (message_queue)
        message_queue->put(output_queue::stream::err, line.toUtf8() + '\n');
}
} // namespace

void output_queue::take_messages()
{
    message_queue = this;
    messages_taken = true;
    qInstallMessageHandler(queue_message);
}

queued_stream::queued_stream(output_queue &output, output_queue::stream stream) : queue(output), which(stream)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 queued_stream::writeData(const char *data, qint64 size)
{
    queue.put(which, QByteArray(data, int(size)));
    return size;
}

void write_latest(QIODevice &device, const QByteArray &bytes)
{
    if (auto *queued = dynamic_cast<queued_stream *>(&device))
        queued->write_latest(bytes);
    else
        device.write(bytes);
}
