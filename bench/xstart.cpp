// SPDX-License-Identifier: MIT
// Times a program's start on an X server: from just before exec to its first top-level
// window being mapped, and to that window's first drawing (the first DAMAGE event), by
// listening to the server's events rather than polling. Then, once the program has drawn,
// it waits for the program to end by itself (or ends it after --kill-after seconds) and
// reports its peak resident memory. With --drop-caches it empties the kernel's page cache
// just before the start, for a start from a cold cache (it needs the right to write
// /proc/sys/vm/drop_caches). With --answers it also tells when the program, having drawn,
// answers its window's pings (_NET_WM_PING) at once: a window on the screen whose program
// is still busy loading is not yet of use. With --cpus the program runs on those CPUs only
// (a comma-separated list of numbers), while xstart itself keeps every CPU it was given, so
// that its timing does not wait for the CPUs it shares out. It fails, saying why, when the
// program ends before its window is drawn or draws none within a minute.
//
//   xstart [--kill-after SECONDS] [--drop-caches] [--answers] [--cpus LIST] PROGRAM
//          [ARGUMENTS...]
// prints: map_ms draw_ms peak_rss_kib, and with --answers answer_ms after them
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "xstart: %s\n", what);
    std::exit(1);
}

// Writes back dirty pages, then drops the clean ones, so that the program and the files
// it reads come from the disk.
void dropCaches()
{
    sync();
    const int file = open("/proc/sys/vm/drop_caches", O_WRONLY);
    if (file < 0 || write(file, "3\n", 2) != 2)
        die("cannot write /proc/sys/vm/drop_caches");
    close(file);
}

// The CPUs of a list such as "2,3"; dies on anything else, or on a CPU beyond the set's room.
cpu_set_t cpusListed(const char *list)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const char *at = list;
    for (;;) {
        char *end = nullptr;
        const long cpu = std::strtol(at, &end, 10);
        if (end == at || cpu < 0 || cpu >= CPU_SETSIZE || (*end != ',' && *end != '\0'))
            die("--cpus takes a comma-separated list of CPU numbers");
        CPU_SET(int(cpu), &cpus);
        if (*end == '\0')
            break;
        at = end + 1;
    }
    // Checked here rather than in the child, whose failure would leave no window to wait for.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        die("cannot read this process's CPUs");
    CPU_AND(&allowed, &allowed, &cpus);
    if (CPU_COUNT(&allowed) != CPU_COUNT(&cpus))
        die("--cpus names a CPU that this process may not use");
    return cpus;
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        die("cannot intern an atom");
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void sendPing(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t protocols,
    xcb_atom_t ping, uint32_t serial)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = serial; // stands in for the timestamp, which comes back as sent
    message.data.data32[2] = window;
    xcb_send_event(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// How long a program may take to draw, or to answer pings steadily once it has drawn.
constexpr double kGiveUpMs = 60'000;

// Whether the child has ended, leaving it to be waited for (or already gone, where
// children are reaped by themselves).
bool hasEnded(pid_t child)
{
    siginfo_t info {};
    if (waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return true;
    return info.si_pid == child;
}

// Pings the window one ping at a time and returns when, in milliseconds from the start, the
// last slow answer (over kSlowMs) came, once a full kSteadyMs of quick answers followed it;
// the first answer's time when none was slow; -1 when the program ends first or no steady
// answers come within kGiveUpMs.
double answeredAt(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, pid_t child,
    std::chrono::steady_clock::time_point start)
{
    // Answers go to the root window as structure notifications.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    constexpr double kSlowMs = 100, kSteadyMs = 1000;
    const xcb_atom_t protocols = atomNamed(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = atomNamed(connection, "_NET_WM_PING");
    uint32_t serial = 1;
    double sentMs = millisecondsSince(start), answeredMs = -1;
    sendPing(connection, window, protocols, ping, serial);
    pollfd connectionFd { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        if (hasEnded(child) || millisecondsSince(start) > kGiveUpMs)
            return -1;
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                die("lost the X server");
            poll(&connectionFd, 1, 50);
            continue;
        }
        auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
        const bool pong = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE
            && message->type == protocols && message->data.data32[0] == ping
            && message->data.data32[1] == serial;
        std::free(event);
        if (!pong)
            continue;
        const double nowMs = millisecondsSince(start);
        if (answeredMs < 0 || nowMs - sentMs > kSlowMs)
            answeredMs = nowMs;
        if (nowMs - answeredMs >= kSteadyMs)
            return answeredMs;
        usleep(10'000);
        sentMs = millisecondsSince(start);
        sendPing(connection, window, protocols, ping, ++serial);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    double killAfter = -1;
    bool coldCache = false, answers = false, pinned = false;
    cpu_set_t cpus;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--kill-after") == 0 && first + 1 < argc)
            killAfter = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--drop-caches") == 0)
            coldCache = true;
        else if (std::strcmp(argv[first], "--answers") == 0)
            answers = true;
        else if (std::strcmp(argv[first], "--cpus") == 0 && first + 1 < argc) {
            cpus = cpusListed(argv[++first]);
            pinned = true;
        } else
            break;
    }
    if (first >= argc)
        die("usage: xstart [--kill-after SECONDS] [--drop-caches] [--answers] [--cpus LIST] "
            "PROGRAM [ARGUMENTS...]");

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        die("cannot connect to the X server");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        die("the X server has no DAMAGE extension");
    xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    if (coldCache)
        dropCaches();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (pinned && sched_setaffinity(0, sizeof cpus, &cpus) != 0)
            _exit(126);
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    double mapMs = -1, drawMs = -1;
    xcb_window_t drawnWindow = XCB_WINDOW_NONE;
    pollfd connectionFd { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (drawMs < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                die("lost the X server");
            if (hasEnded(child))
                die("the program ended before its window was drawn");
            if (millisecondsSince(start) > kGiveUpMs) {
                kill(child, SIGKILL);
                die("the program drew no window within a minute");
            }
            poll(&connectionFd, 1, 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level for drawing before it can draw.
            auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            mapped.insert(map->window);
            if (mapMs < 0)
                mapMs = millisecondsSince(start);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (mapped.count(drawn->drawable)) {
                drawMs = millisecondsSince(start);
                drawnWindow = drawn->drawable;
            }
        }
        std::free(event);
    }

    const double answerMs
        = answers ? answeredAt(connection, screen->root, drawnWindow, child, start) : 0;
    if (killAfter >= 0) {
        usleep(useconds_t(killAfter * 1e6));
        kill(child, SIGTERM);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (answers)
        std::printf("%.1f %.1f %ld %.1f\n", mapMs, drawMs, usage.ru_maxrss, answerMs);
    else
        std::printf("%.1f %.1f %ld\n", mapMs, drawMs, usage.ru_maxrss);
    xcb_disconnect(connection);
    return 0;
}
