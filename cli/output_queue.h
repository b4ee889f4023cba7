// The command line's stdout and stderr, written by a thread of their own so
// that the update never waits for its reader: a terminal stopped with Ctrl+S,
// a full pipe or a paused pager holds up only this thread, never a device
// call or a wait.
//
// Two kinds of bytes: kept ones (status and outcome lines, warnings, the
// trace) are all written in the order they came, once the reader takes them;
// "latest" ones (a progress redraw, a progress event) stand for the state of
// the moment, so a newer one of the same stream replaces one still unwritten
// (the stream's last queued item, when it is such one).
// Both streams share one queue: on a terminal their order is what the user
// sees.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class output_queue {
public:
    enum class stream { out, err };

    // The C runtime's descriptors of the two streams; they stay open.
    output_queue(int out_fd, int err_fd);
    // Waits for nothing: what a stuck reader has not taken by now is given up.
    ~output_queue();
    output_queue(const output_queue &) = delete;
    output_queue &operator=(const output_queue &) = delete;

    void put(stream s, const QByteArray &bytes);
    void put_latest(stream s, const QByteArray &bytes);

    // Returns once everything put so far was written (or failed), or false as
    // soon as `give_up` (asked every few milliseconds) says so.
    bool drain(const std::function<bool()> &give_up = {});
    // Why a write to the stream failed (its later bytes are dropped); empty
    // while every write worked.
    QString failure(stream s) const;
    // Whether the stream's reader went away (a pipe closed by its reader):
    // nobody is left to tell, so that is no failure to report.
    bool reader_gone(stream s) const;
    // Called on the writing thread, under the queue's lock, when a write to
    // stdout fails; empty stops the calls.
    void on_out_failure(std::function<void()> call);

    // Routes Qt's messages (warnings, the -v trace) into the err stream while
    // the object lives, with control characters escaped.
    void take_messages();

private:
    struct shared;
    std::shared_ptr<shared> state;
    bool messages_taken = false;
};

// One stream of an output_queue as a device, for code that writes to a
// QIODevice; write() puts kept bytes.
class queued_stream : public QIODevice {
public:
    queued_stream(output_queue &queue, output_queue::stream which);
    void write_latest(const QByteArray &bytes) { queue.put_latest(which, bytes); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    output_queue &queue;
    const output_queue::stream which;
};

// Writes bytes that only stand for the state of the moment: replaceable on a
// queued_stream, written at once on any other device.
void write_latest(QIODevice &device, const QByteArray &bytes);

// Tells the event loop when stdout has nobody left to read it: a pipe whose
// reader closed it is seen at once, without writing (the kernel flags the
// pipe's error state), anything else at its first failed write.
class reader_watch : public QObject {
    Q_OBJECT

public:
    reader_watch(output_queue &queue, int out_fd, QObject *parent = nullptr);
    ~reader_watch() override;
    reader_watch(const reader_watch &) = delete;
    reader_watch &operator=(const reader_watch &) = delete;
    bool is_gone() const { return gone_seen; }

signals:
    void gone();

private:
    void mark_gone();

    output_queue &queue;
    bool gone_seen = false;
};
