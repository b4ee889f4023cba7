// Start-up benchmark of windows on an X display (scripts/bench.sh gives it a
// virtual one): how long from starting a program until its window shows what
// it settles on (the first paint), and how much memory the program holds once
// idle. Programs are run in turns, so a busy machine weighs on all alike.
//
//   bench-startup RUNS NAME PROGRAM [NAME PROGRAM ...]
//
// The first program is the yardstick: the others are also given as ratios of
// it. Watching from outside needs nothing of the programs: the root window
// reports every new window, and rows of the screen are read until the window
// shows what it finally shows; the first sample that already showed it marks
// the first paint. The window is then closed as a window manager would close
// it, so the program ends its own way.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using steady = std::chrono::steady_clock;

// A window smaller than this is a helper window of the toolkit, not the one measured.
constexpr int least_window_side = 100;
constexpr int map_timeout_ms = 10000;
// A window whose rows have not changed for this long has settled; memory is read then.
constexpr int settled_after_ms = 1000;
constexpr int settle_timeout_ms = 8000;
constexpr int poll_interval_us = 500;
constexpr int sample_rows = 6;
constexpr int sample_columns = 16;
// Of the sampled points, this share must match the settled picture.
constexpr double shown_share = 0.95;
constexpr int close_timeout_ms = 5000;

struct sample {
    double ms;
    std::vector<std::uint32_t> points;
};

struct run_result {
    bool ok = false;
    double first_paint_ms = 0;
    double rss_mb = 0;
    double pss_mb = 0;
    std::string error;
};

double ms_since(steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(steady::now() - start).count();
}

// "VmRSS" of /proc/<pid>/status or "Pss" of smaps_rollup, in MB.
double memory_mb(pid_t pid, const char *file, const char *key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0;
}

class display {
public:
    bool open()
    {
        int screen_number = 0;
        connection = xcb_connect(nullptr, &screen_number);
        if (xcb_connection_has_error(connection))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screen_number; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        protocols = atom("WM_PROTOCOLS");
        delete_window = atom("WM_DELETE_WINDOW");
        xcb_flush(connection);
        return true;
    }
    ~display()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // The next window of a useful size mapped on the root, or 0.
    xcb_window_t wait_for_map(steady::time_point deadline, int &x, int &y, int &width, int &height)
    {
        while (steady::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(connection);
            if (!event) {
                if (xcb_connection_has_error(connection))
                    return 0;
                std::this_thread::sleep_for(std::chrono::microseconds(poll_interval_us));
                continue;
            }
            xcb_window_t mapped = 0;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
            if (!mapped)
                continue;
            xcb_get_geometry_reply_t *geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, mapped), nullptr);
            if (!geometry)
                continue;
            x = geometry->x;
            y = geometry->y;
            width = geometry->width;
            height = geometry->height;
            std::free(geometry);
            if (width >= least_window_side && height >= least_window_side)
                return mapped;
        }
        return 0;
    }

    // The sampled points of the rectangle, as the screen shows them now.
    bool read_points(int x, int y, int width, int height, std::vector<std::uint32_t> &points)
    {
        points.clear();
        for (int r = 0; r < sample_rows; ++r) {
            const int row = y + (2 * r + 1) * height / (2 * sample_rows);
            xcb_get_image_reply_t *image =
                xcb_get_image_reply(connection,
                                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(x),
                                                  std::int16_t(row), std::uint16_t(width), 1, ~0u),
                                    nullptr);
            if (!image)
                return false;
            const int bytes = xcb_get_image_data_length(image);
            const std::uint8_t *data = xcb_get_image_data(image);
            const int bytes_per_pixel = std::max(1, bytes / width);
            for (int c = 0; c < sample_columns; ++c) {
                const int column = (2 * c + 1) * width / (2 * sample_columns);
                std::uint32_t value = 0;
                std::memcpy(&value, data + column * bytes_per_pixel, std::size_t(std::min(bytes_per_pixel, 4)));
                points.push_back(value);
            }
            std::free(image);
        }
        return true;
    }

    void close_window(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = delete_window;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }

    // Drops events left from an earlier run.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return value;
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t delete_window = XCB_ATOM_NONE;
};

double matching_share(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        same += (a[i] & 0xffffff) == (b[i] & 0xffffff);
    return double(same) / double(a.size());
}

bool wait_for_exit(pid_t pid, int timeout_ms)
{
    const steady::time_point deadline = steady::now() + std::chrono::milliseconds(timeout_ms);
    while (steady::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno == ECHILD))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

run_result run_once(display &screen, const std::string &program)
{
    run_result result;
    screen.drain();
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    // What the programs print is theirs; the table is ours.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const steady::time_point start = steady::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        result.error = "cannot start " + program;
        return result;
    }
    int x = 0, y = 0, width = 0, height = 0;
    const xcb_window_t window =
        screen.wait_for_map(start + std::chrono::milliseconds(map_timeout_ms), x, y, width, height);
    if (!window) {
        result.error = program + " showed no window";
        kill(pid, SIGKILL);
        wait_for_exit(pid, close_timeout_ms);
        return result;
    }

    std::vector<sample> samples;
    std::vector<std::uint32_t> points;
    double last_change = ms_since(start);
    while (ms_since(start) < settle_timeout_ms) {
        const double now = ms_since(start);
        if (!screen.read_points(x, y, width, height, points))
            break;
        if (samples.empty() || points != samples.back().points) {
            samples.push_back({now, points});
            last_change = now;
        } else if (now - last_change >= settled_after_ms) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(poll_interval_us));
    }
    if (!samples.empty()) {
        const std::vector<std::uint32_t> &settled = samples.back().points;
        for (const sample &s : samples) {
            if (matching_share(s.points, settled) >= shown_share) {
                result.first_paint_ms = s.ms;
                result.ok = true;
                break;
            }
        }
    }
    result.rss_mb = memory_mb(pid, "status", "VmRSS");
    result.pss_mb = memory_mb(pid, "smaps_rollup", "Pss");
    if (!result.ok)
        result.error = program + ": the window never settled";

    screen.close_window(window);
    if (!wait_for_exit(pid, close_timeout_ms)) {
        kill(pid, SIGKILL);
        wait_for_exit(pid, close_timeout_ms);
        result.ok = false;
        result.error = program + " did not end when its window was closed";
    }
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS NAME PROGRAM [NAME PROGRAM ...]\n", argv[0]);
        return 64;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 2; i + 1 < argc; i += 2)
        programs.emplace_back(argv[i], argv[i + 1]);

    display screen;
    if (!screen.open()) {
        std::fprintf(stderr, "bench-startup: cannot open the display (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 69;
    }
    std::map<std::string, std::vector<double>> paint, rss, pss;
    for (int run = 0; run < runs; ++run) {
        for (const auto &[name, program] : programs) {
            const run_result r = run_once(screen, program);
            if (!r.ok) {
                std::fprintf(stderr, "bench-startup: %s\n", r.error.c_str());
                return 70;
            }
            paint[name].push_back(r.first_paint_ms);
            rss[name].push_back(r.rss_mb);
            pss[name].push_back(r.pss_mb);
        }
    }

    const std::string &yardstick = programs.front().first;
    std::printf("%d runs each, in turns; medians\n", runs);
    std::printf("%-16s %14s %10s %10s %12s %12s\n", "program", "first paint ms", "RSS MB", "PSS MB", "paint ratio",
                "RSS ratio");
    for (const auto &entry : programs) {
        const std::string &name = entry.first;
        std::printf("%-16s %14.1f %10.1f %10.1f %12.2f %12.2f\n", name.c_str(), median(paint[name]), median(rss[name]),
                    median(pss[name]), median(paint[name]) / median(paint[yardstick]),
                    median(rss[name]) / median(rss[yardstick]));
    }
    return 0;
}
