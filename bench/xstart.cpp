// SPDX-License-Identifier: MIT
// Times a program's start on an X server: from just before exec to its first top-level
// window being mapped, and to that window's first drawing (the first DAMAGE event), by
// listening to the server's events rather than polling. Then, once the program has drawn,
// it waits for the program to end by itself (or ends it after --kill-after seconds) and
// reports its peak resident memory.
//
//   xstart [--kill-after SECONDS] PROGRAM [ARGUMENTS...]
// prints: map_ms draw_ms peak_rss_kib
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    double killAfter = -1;
    if (argc > 2 && std::strcmp(argv[1], "--kill-after") == 0) {
        killAfter = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc)
        die("usage: xstart [--kill-after SECONDS] PROGRAM [ARGUMENTS...]");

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

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    double mapMs = -1, drawMs = -1;
    while (drawMs < 0) {
        xcb_generic_event_t *event = xcb_wait_for_event(connection);
        if (!event)
            die("lost the X server");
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
            if (mapped.count(drawn->drawable))
                drawMs = millisecondsSince(start);
        }
        std::free(event);
    }

    if (killAfter >= 0) {
        usleep(useconds_t(killAfter * 1e6));
        kill(child, SIGTERM);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %.1f %ld\n", mapMs, drawMs, usage.ru_maxrss);
    xcb_disconnect(connection);
    return 0;
}
