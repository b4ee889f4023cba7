// Misuses the one-copy guard's abstract socket as another local account
// could, for the tests (run under setpriv as that account):
//
//   guard_abuser hold NAME COUNT  keeps up to COUNT connections open, sending nothing
//   guard_abuser junk NAME        connects again and again, each time sending junk
//   guard_abuser flood NAME       connects and closes as fast as it can
//   guard_abuser listen NAME      takes the name first, listens and never accepts
//   guard_abuser bind NAME        takes the name first without listening
//   guard_abuser answer NAME TEXT takes the name first and answers every
//                                 question as the window does, with TEXT as
//                                 its report of what it is doing
//   guard_abuser ask NAME         asks what the running copy is doing, as a
//                                 second copy does, and prints how many bytes
//                                 came after the greeting ("answered N")
//
// It starts on a line on stdin (so that the test can count its own
// descriptors with the abuser's pipes open but no abuse yet), says "ready" on
// stdout once the abuse is under way (for listen and bind: once the name is
// taken) and runs until it is killed.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr std::size_t junk_size = 65536;
// Between two attempts while the holder's queue is full.
constexpr long retry_ns = 200000;
// The guard's question for a report, and how long an answer may take.
constexpr char report_question = 'S';
constexpr time_t answer_wait_s = 3;

socklen_t make_address(const std::string &name, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

int connected(const std::string &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address;
    const socklen_t length = make_address(name, address);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void ready()
{
    std::puts("ready");
    std::fflush(stdout);
}

void pause_briefly()
{
    const timespec pause{0, retry_ns};
    ::nanosleep(&pause, nullptr);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 64;
    const std::string mode = argv[1];
    const std::string name = argv[2];
    // As many descriptors as this account may have.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
        if (c == EOF)
            return 0;
    }
    if (mode == "ask") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address;
        const socklen_t length = make_address(name, address);
        const timeval limit{answer_wait_s, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char greeting = 0;
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0
            || ::recv(fd, &greeting, 1, 0) != 1)
            return 1;
        ::send(fd, &report_question, 1, MSG_NOSIGNAL);
        std::size_t answered = 0;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answered += std::size_t(got);
        std::printf("answered %zu\n", answered);
        return 0;
    }
    if (mode == "answer" && argc > 3) {
        const std::string report = argv[3];
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address;
        const socklen_t length = make_address(name, address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0 || ::listen(fd, 8) != 0)
            return 1;
        ready();
        for (;;) {
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0)
                continue;
            const timeval limit{answer_wait_s, 0};
            ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            const char role = 'W';
            char question = 0;
            if (::send(peer, &role, 1, MSG_NOSIGNAL) == 1 && ::recv(peer, &question, 1, 0) == 1
                && question == report_question) {
                const char size[2] = {char(report.size() >> 8), char(report.size() & 0xff)};
                ::send(peer, size, 2, MSG_NOSIGNAL);
                ::send(peer, report.data(), report.size(), MSG_NOSIGNAL);
            }
            ::close(peer);
        }
    }
    if (mode == "listen" || mode == "bind") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address;
        const socklen_t length = make_address(name, address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0)
            return 1;
        if (mode == "listen" && ::listen(fd, 1) != 0)
            return 1;
        ready();
        for (;;)
            ::pause();
    }
    bool said = false;
    if (mode == "hold") {
        const std::size_t count = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 3000;
        std::vector<int> held;
        for (;;) {
            if (held.size() < count) {
                const int fd = connected(name);
                if (fd >= 0)
                    held.push_back(fd);
                else
                    pause_briefly();
            } else {
                pause_briefly();
            }
            if (!said && !held.empty()) {
                ready();
                said = true;
            }
        }
    }
    const std::string junk(junk_size, '\xa5');
    for (;;) {
        const int fd = connected(name);
        if (fd < 0) {
            pause_briefly();
            continue;
        }
        if (mode == "junk")
            ::send(fd, junk.data(), junk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
        if (!said) {
            ready();
            said = true;
        }
    }
}
